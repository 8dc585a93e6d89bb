/*
 * Records when a burst began and under which seed, and leaves the pieces themselves to whoever
 * draws them from these values. Enabling lists the object in its world; Burst restarts the clock,
 * and Age is measured against the same game time.
 */
#include "Platform/Graphics/ParticleBurst.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

ParticleBurst::~ParticleBurst() { GetWorld().Enabled().Of<ParticleBurst>().Remove(this); }

std::span<const ParticleBurst* const> ParticleBurst::AllEnabled(const World& world) {
    return world.Enabled().Items<ParticleBurst>();
}

void ParticleBurst::OnEnable() { GetWorld().Enabled().Of<ParticleBurst>().Add(this); }

void ParticleBurst::OnDisable() { GetWorld().Enabled().Of<ParticleBurst>().Remove(this); }

void ParticleBurst::Burst() {
    startedAt_ = GetWorld().GetTime().TimeSinceStart();
    started_ = true;
    // A new seed for each burst, starting at 1 for the first.
    ++seed_;
}

// The flag tells "never started" from a burst begun at time 0. With a lifetime of 0.9, a burst
// started at 12.0 has age 0.5 at 12.5 and is flying; at 13.0 it is over.
double ParticleBurst::Age() const { return started_ ? GetWorld().GetTime().TimeSinceStart() - startedAt_ : -1.0; }

glm::vec3 ParticleBurst::Origin() const { return transform().Position() + offset_; }

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& b) {
    b.Field("count", &ParticleBurst::count_)
        .Range(0, 64)
        .Field("lifetime", &ParticleBurst::lifetime_)
        .Range(0.05, 10)
        .Field("speed", &ParticleBurst::speed_)
        .Field("gravity", &ParticleBurst::gravity_)
        .Field("size", &ParticleBurst::size_)
        .Field("color", &ParticleBurst::color_)
        .Field("offset", &ParticleBurst::offset_)
        .Method("Burst", &ParticleBurst::Burst);
}

}  // namespace Platform
