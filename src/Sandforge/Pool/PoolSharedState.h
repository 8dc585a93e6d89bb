#pragma once
// What the pools need of the shared state: a place to register the scene's pools, so that
// stations can ask for items by type. Implemented by Data, found through the
// ServiceLocator (the shared state sits in a higher folder).

#include "Platform/Core/ServiceLocator.h"

namespace Sandforge {

class PoolInScene;

class PoolSharedState {
public:
    /// The shared state of the current engine, or null when it is missing.
    static PoolSharedState* Get() { return Platform::ServiceLocator<PoolSharedState>::Get(); }

    virtual void AddPool(PoolInScene& pool) = 0;

protected:
    ~PoolSharedState() = default;
};

}  // namespace Sandforge
