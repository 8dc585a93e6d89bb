/*
 * Turns one landed swing into an effect and a request for sand, using the pickaxe and the carrier
 * set in its fields.
 */
#include "Sandforge/Enviroment/PickaxeHit.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Enviroment/Pickaxe.h"

namespace Sandforge {

void PickaxeHit::Describe(Platform::TypeBuilder<PickaxeHit>& b) {
    b.Field("_pickaxe", &PickaxeHit::_pickaxe).Field("_deliver", &PickaxeHit::_deliver);
    // Registered by name so that the clip's event can reach it; changing the string would break
    // that link.
    b.Method("GetResources", &PickaxeHit::GetResources);
}

void PickaxeHit::GetResources() {
    // Comes before the checks, so a swing with a full backpack or no station still shows its
    // effect.
    if (Pickaxe* pickaxe = _pickaxe.Get()) pickaxe->ShowFx();
    Deliver* deliver = _deliver.Get();
    if (deliver == nullptr || deliver->TablesTo.empty()) return;
    Stackable* backpack = deliver->BackpackStack();
    if (backpack == nullptr || backpack->CurrentCountStack >= backpack->MaxCountStack) return;
    // Always the first station touched, even when a quarry comes later in the list.
    deliver->TablesTo.front()->GetFromStack(ProductType::Sand, backpack, true);
}

}  // namespace Sandforge
