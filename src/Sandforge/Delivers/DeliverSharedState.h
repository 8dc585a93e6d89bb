#pragma once
// What the carriers need of the shared state: the dispatcher they register with, the
// upgrade records of the three carrier kinds, the player's money (the courier pays) and the
// count of products sold.
// Implemented by Data, found as the data asset at kSharedStatePath in the world's resources
// (the shared state sits in a higher folder).

#include "Sandforge/Delivers/PropertyDeliver.h"

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class Deliver;

class DeliverSharedState {
public:
    /// The shared state of `world`, or null when it is missing. Not for the per-frame path.
    static DeliverSharedState* Get(const Platform::World& world);

    /// Registers a computer-driven carrier with the task dispatcher (once).
    virtual void AddDeliver(Deliver* deliver) = 0;
    virtual const PropertyDeliver& PlayerProperty() const = 0;
    virtual const PropertyDeliver& WorkerProperty() const = 0;
    virtual const PropertyDeliver& SellerProperty() const = 0;
    /// Adds to the player's money, saturating at the top of its range.
    virtual void AddMoney(int amount) = 0;
    /// A buyer took a product from a sell table at game time `gameSeconds`.
    virtual void ProductSold(double gameSeconds) = 0;

protected:
    ~DeliverSharedState() = default;
};

}  // namespace Sandforge
