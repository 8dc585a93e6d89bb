#pragma once
// The factory asset of every factory in the game: it makes a product by taking an item of
// its product type from the scene's item pool.

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Factories/FactoryGlass.h"

namespace Sandforge {

class Data;

class SimpleFactoryGlass final : public FactoryGlass {
public:
    /// An item of `productType` from the pool; null when the pool gives none.
    GlassProduct* CreateProduct() override;
    /// Clears the sand counter.
    void OnLoaded() override;

    static void Describe(Platform::TypeBuilder<SimpleFactoryGlass>& b);

private:
    Data* _data = nullptr;
};

}  // namespace Sandforge
