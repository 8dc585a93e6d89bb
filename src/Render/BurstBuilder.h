#pragma once
// Turns a flying particle burst into box instances: each piece leaves the burst's origin
// upwards and outwards at its own fixed angle and speed, falls under gravity, tumbles,
// and shrinks away at the end of the burst's life; pieces that reach the ground lie there.
/// Adds to the frame's batches only, so a burst costs no draw call of its own.

#include "Platform/Graphics/ParticleBurst.h"
#include "Render/InstanceBatches.h"

namespace Render {

class BurstBuilder {
public:
    /// The pieces of `burst` `age` seconds after its start; returns how many were added
    /// (none before the start or after its lifetime).
    static int Add(InstanceBatches& batches, const Platform::ParticleBurst& burst, double age);
};

}  // namespace Render
