#pragma once
// A word that rises from a place in the world and fades away: the "+N" of a payment over
// the cash desk or the courier. It pops in, rises `_rise` metres in `_duration` seconds,
// fading over the last part, and switches its object off at the end.
/// A new Show() while one is under way starts over from the new place.

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Sandforge {

class FloatingText final : public Platform::Component {
public:
    void Show(std::string_view text, glm::vec3 at);

    static void Describe(Platform::TypeBuilder<FloatingText>& b);

private:
    Platform::Routine Rise(glm::vec3 from);

    Platform::Ref<Platform::Text> _text;
    float _rise = 1.2f;
    float _duration = 1.0f;
    glm::vec3 rest_{1.0f};
    glm::vec4 ink_{1.0f};
    glm::vec4 plate_{0.0f};
    bool measured_ = false;
    Platform::SubscriptionBag rising_;
};

}  // namespace Sandforge
