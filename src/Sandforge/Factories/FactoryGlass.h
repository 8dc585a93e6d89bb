#pragma once
// A factory's data asset: the product it makes, its table of levels and its upgrade level,
// with the capacities, production interval and upgrade price the level gives. Persisted in the settings store
// under the product type's name followed by "count", "speed", "level" and "price", within
// the current site's key.
/// Owned by the resource cache and shared by reference: factory tables given the same
/// asset share its level and values.

#include <string>
#include <vector>

#include "Platform/Core/ObservableInt.h"
#include "Platform/Scene/Asset.h"
#include "Sandforge/Pool/ProductType.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Sandforge {

class GlassProduct;

class FactoryGlass : public Platform::Asset {
public:
    /// What one level gives: the capacity of the input and of the exit, the seconds per
    /// product, and the price of the next level (unused at the top, the table's last row).
    struct Level {
        int capacity = 0;
        float interval = 0.0f;
        int price = 0;

        static void Describe(Platform::TypeBuilder<Level>& b);
    };
    /// The table an asset that gives none uses.
    static const std::vector<Level>& StandardLevels();

    ProductType productType = ProductType::Emerald;
    int level = 0;
    Platform::ObservableInt MaxCountSand{0};
    /// Cleared whenever the asset is loaded; the work cycle counts the input pile instead.
    Platform::ObservableInt CurrentCountSand{0};
    Platform::ObservableInt MaxCountProduct{0};

    /// Seconds per product; larger is slower.
    float CreateSpeed() const { return createSpeed_; }
    /// Price of the next upgrade; it means nothing at the top level.
    int Price() const { return _price; }
    /// Levels with values of their own; higher ones keep the last one's values.
    int LevelCount() const { return static_cast<int>(Levels().size()); }
    /// At the last level with values of its own (or past it): a higher one would change
    /// nothing, so none is sold.
    bool AtTopLevel() const;

    /// A new product from the pool, or null when it gives none.
    virtual GlassProduct* CreateProduct() = 0;

    /// Reads the stored values; the stored level alone decides what is derived.
    void LoadFactory();
    /// Writes the four stored values.
    void SaveFactory() const;
    /// Derives capacities, interval and price from `level`.
    void UpdateFactory();
    /// Takes one from the sand counter when it is above 0. Nothing calls it.
    bool TryDecSand();

    /// The settings-store key of `suffix` ("count", "speed", "level", "price").
    std::string Key(const char* suffix) const;

protected:
    /// The asset's levels, the lowest first; left out (or empty), the standard ones.
    const std::vector<Level>& Levels() const { return _levels.empty() ? StandardLevels() : _levels; }

    std::vector<Level> _levels;
    float createSpeed_ = 1.5f;
    int _price = 0;
};

}  // namespace Sandforge
