#pragma once
// The ears of the world: sounds played at a point and spatial sources are as loud as their
// distance from the most recently enabled listener allows (the player carries one).
/// Lists itself with its world's AudioSystem while enabled.

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class AudioListener final : public Component {
public:
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioListener>& b);

private:
    bool listed_ = false;
};

}  // namespace Platform
