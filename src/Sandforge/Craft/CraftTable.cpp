/*
 * Supplies the crafter: an item taken without naming a type leaves the pile and is switched off,
 * and a missing or empty pile makes the call do nothing.
 */
#include "Sandforge/Craft/CraftTable.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

void CraftTable::Describe(Platform::TypeBuilder<CraftTable>& b) {
    b.Field("_maxCount", &CraftTable::_maxCount).Range(0, 1000);
}

void CraftTable::Start() {
    Init();
    SetMaxCountStack(_maxCount);
}

void CraftTable::GetFromStack(Stackable* /*toStack*/) {
    Stackable* pile = StackPlace();
    if (pile == nullptr) return;
    StackObject* item = pile->GetProduct();
    if (item == nullptr) return;
    pile->RemoveObject(item, false);
    // Detached from its parent first; switching it off then returns it to its pool.
    item->transform().SetParent(nullptr);
    item->gameObject().SetActive(false);
}

}  // namespace Sandforge
