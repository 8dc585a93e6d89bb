#include "Sandforge/Enviroment/PickaxeHit.h"

#include <algorithm>

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Delivers/RaycastPlayer.h"
#include "Sandforge/Enviroment/Pickaxe.h"

namespace Sandforge {

void PickaxeHit::Describe(Platform::TypeBuilder<PickaxeHit>& b) {
    b.Field("_pickaxe", &PickaxeHit::_pickaxe)
        .Field("_deliver", &PickaxeHit::_deliver)
        .Field("_raycast", &PickaxeHit::_raycast);
    b.Method("GetResources", &PickaxeHit::GetResources);
}

void PickaxeHit::GetResources() {
    if (Pickaxe* pickaxe = _pickaxe.Get()) pickaxe->ShowFx();
    Deliver* deliver = _deliver.Get();
    const RaycastPlayer* look = _raycast.Get();
    Table* faced = look != nullptr ? look->FacedStation() : nullptr;
    if (deliver == nullptr || faced == nullptr) return;
    // Only the rock the swing lands on, and only while the carrier stands at it: the first
    // station touched may be another rock, or one that has run empty.
    const std::vector<Table*>& touched = deliver->TablesTo;
    if (std::find(touched.begin(), touched.end(), faced) == touched.end()) return;
    Stackable* backpack = deliver->BackpackStack();
    if (backpack == nullptr || backpack->CurrentCountStack >= backpack->MaxCountStack) return;
    faced->GetFromStack(ProductType::Sand, backpack, true);
}

}  // namespace Sandforge
