#pragma once
// Behind the title screen the camera drifts slowly round the player, pulled back so more
// of the site shows; when the game starts it glides in to where it follows from in play.
// The drift sets in after a couple of seconds on the title, so a game started at once
// plays from the very camera it would have without it.
/// Works on the FollowCamera of its own object by its offset; once settled it switches
/// itself off and leaves the offset as the scene gave it.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Graphics/FollowCamera.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class TitleCameraDrift final : public Platform::Component {
public:
    void Start() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<TitleCameraDrift>& b);

private:
    /// The offset of the drift `age_` seconds in.
    glm::vec3 Drifted() const;

    float _swing = 25.0f;     // degrees either way round the player
    float _period = 30.0f;    // seconds for one sway there and back
    float _pullBack = 1.35f;  // times the play offset
    float _settle = 1.0f;     // seconds to glide in once the game starts
    Platform::Ref<Platform::FollowCamera> follow_;
    glm::vec3 play_{0.0f};
    double age_ = 0.0;
    float settling_ = -1.0f;  // seconds since the start; below 0 before it
    glm::vec3 from_{0.0f};
};

}  // namespace Sandforge
