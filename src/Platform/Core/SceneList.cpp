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
    // The scene wakes up as the active one: its components may ask which one they are in.
    const int previous = active_;
    active_ = index;
    if (loader_ && loader_(Path(index))) return true;
    active_ = previous;
    return false;
}

}  // namespace Platform
