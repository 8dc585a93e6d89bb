/*
 * Answers typed look-ups from the scene's shared state instead of from a list of its own.
 */
#include "Sandforge/Stack/Piles/QuarryStackPlace.h"

#include <stdexcept>

#include "Platform/Core/GameObject.h"
#include "Sandforge/Pool/PoolObjectBase.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/StackSharedState.h"

namespace Sandforge {

void QuarryStackPlace::Start() {
    Init();
    _data = StackSharedState::Get(GetWorld());
}

bool QuarryStackPlace::PutObject(StackObject*) {
    throw std::logic_error("QuarryStackPlace.PutObject is not implemented");
}

// The state returns the item's pool component, so its StackObject is looked up on the same object;
// null means no state, no item or no such component.
StackObject* QuarryStackPlace::GetProduct(ProductType type) {
    if (_data == nullptr) return nullptr;
    PoolObjectBase* item = _data->GetProduct(type);
    return item != nullptr ? item->gameObject().GetComponent<StackObject>() : nullptr;
}

}  // namespace Sandforge
