#pragma once
// Objects that grow in or shrink away as their animator plays a clip: "Appear", "Create",
// "Open" or "Show" scale the object and everything below it up from nothing with a small
// overshoot (a bought station rising, a popup opening); "Close" or "Hide" scale it down
// to nothing. Collected once per frame from the enabled animators, usually none.
/// A frame allocates nothing once the list has grown to the most animators seen at once.

#include <vector>

#include <glm/mat4x4.hpp>

namespace Platform {
class Transform;
class World;
}  // namespace Platform

namespace Render {

class ScalePoses {
public:
    ScalePoses();

    void Collect(const Platform::World& world);
    bool Empty() const { return entries_.empty(); }
    /// The factor of the innermost scaling object above or at `transform`; 1 when none.
    float FactorOf(const Platform::Transform& transform) const;
    /// `model` (of `transform`) scaled about the origin of the scaling object it belongs to.
    glm::mat4 Apply(const Platform::Transform& transform, const glm::mat4& model) const;

    struct Entry {
        const Platform::Transform* root;
        float factor;
    };
    /// The innermost scaling object above or at `transform`, or null.
    const Entry* Find(const Platform::Transform& transform) const;

    /// The scale of a clip at `normalizedTime`: growing in, or shrinking away.
    static float Grow(float normalizedTime);
    static float Shrink(float normalizedTime);

private:
    std::vector<Entry> entries_;
};

}  // namespace Render
