#pragma once
// Base of every sellable item: what it is worth when sold. A cash item gets the price of
// the product it pays for.

#include <map>

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/PoolObjectBase.h"
#include "Sandforge/Products/ProductProperty.h"

namespace Sandforge {

class GlassProduct : public PoolObjectBase {
public:
    /// Display properties per variant; kept for the look of the item, read by no rule.
    std::map<int, ProductProperty> Properties;
    int price = 0;

    static void Describe(Platform::TypeBuilder<GlassProduct>& b);
};

}  // namespace Sandforge
