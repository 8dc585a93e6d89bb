/*
 * Supplies products on demand from the item pool and refuses to take any in. Nothing is looked up
 * on the pile itself, so its count plays no part in what GetProduct returns.
 */
#include "Sandforge/Stack/QuarryStackPlace.h"

#include <stdexcept>

#include "Platform/Core/GameObject.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/PoolManager.h"
#include "Sandforge/Pool/PoolObjectBase.h"

namespace Sandforge {

void QuarryStackPlace::Start() {
    Init();
    _data = DataController().GetData();
}

bool QuarryStackPlace::PutObject(StackObject*) {
    throw std::logic_error("QuarryStackPlace.PutObject is not implemented");
}

// Null comes back in three cases: no data, no item from the pool, or a pooled object without a
// StackObject. SandTable::Swap gives up on null, and switches the item off again when the
// receiving stack refuses it.
StackObject* QuarryStackPlace::GetProduct(ProductType type) {
    if (_data == nullptr) return nullptr;
    PoolObjectBase* item = _data->Pool().GetProduct(type);
    return item != nullptr ? item->gameObject().GetComponent<StackObject>() : nullptr;
}

}  // namespace Sandforge
