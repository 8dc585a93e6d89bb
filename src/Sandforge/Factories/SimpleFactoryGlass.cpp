/*
 * Makes factory products from the item pool and describes the asset's fields and values to the
 * type builder. The product type picks what the pool is asked for, and the result goes back as a
 * GlassProduct.
 */
#include "Sandforge/Factories/SimpleFactoryGlass.h"

#include <cassert>

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/PoolManager.h"
#include "Sandforge/Products/GlassProduct.h"

namespace Sandforge {

void SimpleFactoryGlass::Describe(Platform::TypeBuilder<SimpleFactoryGlass>& b) {
    b.Field("productType", &SimpleFactoryGlass::productType)
        .Field("_levels", &SimpleFactoryGlass::_levels)
        .MaxCount(64)
        .Field("_data", &SimpleFactoryGlass::_data)
        .Value("level", &SimpleFactoryGlass::level)
        .Value("CreateSpeed", [](const SimpleFactoryGlass& f) { return f.CreateSpeed(); })
        .Value("MaxCountSand", &SimpleFactoryGlass::MaxCountSand)
        .Value("CurrentCountSand", &SimpleFactoryGlass::CurrentCountSand)
        .Value("MaxCountProduct", &SimpleFactoryGlass::MaxCountProduct)
        .Value("Price", [](const SimpleFactoryGlass& f) { return f.Price(); });
}

// Null means no product this time, and the factory table then keeps its sand. An item without a
// GlassProduct is a content error: the assert stops a build that has asserts on, and otherwise the
// failed cast returns null as well.
GlassProduct* SimpleFactoryGlass::CreateProduct() {
    if (_data == nullptr) return nullptr;
    PoolObjectBase* item = _data->Pool().GetProduct(productType);
    if (item == nullptr) return nullptr;
    auto* product = dynamic_cast<GlassProduct*>(item);
    assert(product != nullptr && "a factory's product template must carry a GlassProduct");
    return product;
}

// Resets the counter alone; the level and capacities are read by LoadFactory.
void SimpleFactoryGlass::OnLoaded() { CurrentCountSand = 0; }

}  // namespace Sandforge
