/*
 * Registers the product base and the four kinds derived from it, each under its own name.
 */
#include "Sandforge/Products/RegisterProductTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Products/Apple.h"
#include "Sandforge/Products/AppleVase.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Products/Money.h"
#include "Sandforge/Products/SimpleVase.h"

namespace Sandforge {

void RegisterProductTypes(Platform::TypeRegistry& registry) {
    // Comes first because the kinds below name it as their base; PoolObjectBase must already have
    // been registered by the Pool folder.
    registry.RegisterComponent<GlassProduct, PoolObjectBase>("GlassProduct");
    registry.RegisterComponent<Apple, GlassProduct>("Apple");
    registry.RegisterComponent<AppleVase, GlassProduct>("AppleVase");
    registry.RegisterComponent<SimpleVase, GlassProduct>("SimpleVase");
    registry.RegisterComponent<Money, GlassProduct>("Money");
}

}  // namespace Sandforge
