/*
 * Describes price, ranged from 0 to a billion; the Properties map is not described.
 */
#include "Sandforge/Products/GlassProduct.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void GlassProduct::Describe(Platform::TypeBuilder<GlassProduct>& b) {
    b.Field("price", &GlassProduct::price).Range(0, 1000000000);
}

}  // namespace Sandforge
