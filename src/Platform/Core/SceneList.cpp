/*
 * Remembers the latest valid scene request until LoadPending passes it to the loader; a failed
 * load keeps the active index.
 */
#include "Platform/Core/SceneList.h"

namespace Platform {

void SceneList::Load(int index) {
    if (index < 0 || index >= Count()) return;
    pending_ = index;
}

bool SceneList::LoadPending() {
    if (!pending_) return true;
    const int index = *pending_;
    pending_.reset();
    if (!loader_ || !loader_(Path(index))) return false;
    active_ = index;
    return true;
}

}  // namespace Platform
