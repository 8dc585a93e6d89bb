#pragma once
// A one-off burst of small flying pieces from a point above its object: a station that
// is bought rises in a spray of confetti. Burst() (a clip event of the station's
// appearance) starts one; each piece's path follows from the burst's start and the
// piece's number alone, so the renderer draws them without keeping any state, as
// instances of the box mesh, with no draw call of their own.
/// Enabled bursts are listed for the renderer (AllEnabled).

#include <span>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class ParticleBurst final : public Component {
public:
    ParticleBurst() = default;
    ~ParticleBurst() override;

    static std::span<const ParticleBurst* const> AllEnabled(const World& world);

    /// Starts a burst now; a burst still flying starts over.
    void Burst();
    /// Seconds since the burst started; negative before the first one.
    double Age() const;
    bool IsFlying() const { return Age() >= 0.0 && Age() < lifetime_; }

    int Count() const { return count_; }
    float Lifetime() const { return lifetime_; }
    /// Metres per second at the start, and the pull downwards in metres per second squared.
    float Speed() const { return speed_; }
    float Gravity() const { return gravity_; }
    /// The edge of one piece in metres.
    float Size() const { return size_; }
    glm::vec4 Color() const { return color_; }
    /// Where the pieces fly from: this far above the object along the world's axes.
    glm::vec3 Origin() const;
    /// Differs from burst to burst, so two bursts do not throw the same pieces.
    int Seed() const { return seed_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ParticleBurst>& b);

private:
    int count_ = 32;
    float lifetime_ = 0.9f;
    float speed_ = 5.0f;
    float gravity_ = 9.8f;
    float size_ = 0.24f;
    glm::vec4 color_{1.0f, 0.82f, 0.25f, 1.0f};
    glm::vec3 offset_{0.0f, 1.0f, 0.0f};
    double startedAt_ = -1.0;
    bool started_ = false;
    int seed_ = 0;
};

}  // namespace Platform
