#pragma once
// Gives the engine the game's sound recipes when the level wakes, before anything plays,
// so that an output opened now or later synthesises them all. A level without it is
// silent but still counts every sound its stations start.

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class GameSounds final : public Platform::Component {
public:
    void Awake() override;

    static void Describe(Platform::TypeBuilder<GameSounds>& b);
};

}  // namespace Sandforge
