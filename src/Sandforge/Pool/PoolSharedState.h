#pragma once
// What the pools need of the shared state: a place to register the scene's pools, so that
// stations can ask for items by type. Implemented by Data, found as the data asset
// at kSharedStatePath in the world's resources (the shared state sits in a higher folder).

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class PoolInScene;

/// Where the shared state is loaded from: every view of it finds it there.
inline constexpr const char* kSharedStatePath = "Data/Database";

class PoolSharedState {
public:
    /// The shared state of `world`, or null when it is missing. Not for the per-frame path.
    static PoolSharedState* Get(const Platform::World& world);

    virtual void AddPool(PoolInScene& pool) = 0;

protected:
    ~PoolSharedState() = default;
};

}  // namespace Sandforge
