#pragma once
// What the piles and stations need of the shared state: the dispatcher they register with,
// the player's money, the progress level, the item pools and the keys the site saves under.
// Implemented by Data, found as the data asset at kSharedStatePath in the world's resources
// (the shared state sits in a higher folder).

#include <string>
#include <string_view>

#include "Sandforge/Pool/ProductType.h"

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class PoolObjectBase;
class Table;

class StackSharedState {
public:
    /// The shared state of `world`, or null when it is missing. Not for the per-frame path.
    static StackSharedState* Get(const Platform::World& world);

    /// Registers a station with the task dispatcher (once).
    virtual void AddTable(Table* table) = 0;
    /// Adds to the player's money, saturating at the top of its range.
    virtual void AddMoney(int amount) = 0;
    /// The progress level: how many stations have been bought.
    virtual int ProgressLevel() const = 0;
    /// A free item of the type from the scene pool, switched on; or null.
    virtual PoolObjectBase* GetProduct(ProductType product) = 0;
    /// The settings-store key of the purchase flag of the current site's station `station`.
    virtual std::string PurchaseKey(std::string_view station) const = 0;
    /// The settings-store key of the current site's own value `name` (a factory's level).
    virtual std::string SiteValueKey(std::string_view name) const = 0;

protected:
    ~StackSharedState() = default;
};

}  // namespace Sandforge
