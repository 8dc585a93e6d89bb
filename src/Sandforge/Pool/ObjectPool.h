#pragma once
// The generic object pool. Uses only Platform and the standard library.
// A pool of copies of one template: created switched off under a container object,
// handed out by switching them on, and free again once switched off. When every copy is
// in use the pool grows by one; it never shrinks and never destroys its copies.
/// T is a component implementing IPoolingObject with a static kPoolTypeName; a copy frees
/// its slot in the pool's free list when it stops being active in the hierarchy (one whose
/// pool component is switched off cannot tell, and the pool looks at it before growing).
/// The copies belong to the active scene; the pool only refers to them.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/Instantiate.h"
#include "Sandforge/Pool/PoolContainer.h"
#include "Sandforge/Pool/PoolFreeList.h"

namespace Sandforge {

template <class T>
class ObjectPool {
public:
    /// Every object the pool created, in creation order; an object's slot is its index.
    std::vector<Platform::Ref<T>> pooledObjects;
    Platform::Ref<T> objectToPool;
    int amountToPool = 0;

    ObjectPool(T& pooledObject, int amount) : objectToPool(&pooledObject), amountToPool(amount) {
        pooledObjectsContainer_.Reset(&MakePoolContainer(pooledObject, T::kPoolTypeName));
        Initialize();
    }

    /// A copy not in use, switched on; a new copy when all are in use. Constant time: the
    /// copies free their slots when they are switched off.
    T& Get() {
        for (int slot = freeList_->Take(); slot >= 0; slot = freeList_->Take()) {
            T* object = pooledObjects[static_cast<std::size_t>(slot)].Get();
            if (object == nullptr) continue;  // destroyed: the slot is gone
            if (object->ActiveInHierarchy()) {
                // In use after all: switched on again by someone else, who gives it back
                // the usual way, or its pool component alone was switched off.
                Watch(slot, *object);
                continue;
            }
            return HandOut(slot, *object);
        }
        if (T* free = TakeWatched()) return *free;
        T& created = CreateObject();
        created.SetActive(true);
        return created;
    }

private:
    void Initialize() {
        pooledObjects.clear();
        pooledObjects.reserve(static_cast<std::size_t>(amountToPool > 0 ? amountToPool : 0));
        for (int i = 0; i < amountToPool; ++i) CreateObject();
        // The first copy is handed out first.
        for (int slot = amountToPool - 1; slot >= 0; --slot) freeList_->Free(slot);
    }

    T& HandOut(int slot, T& object) {
        object.SetActive(true);
        // Switched on under an inactive parent it is still free, as it was.
        if (!object.ActiveInHierarchy()) {
            freeList_->Free(slot);
        } else {
            Watch(slot, object);
        }
        return object;
    }

    /// A copy in use whose pool component is switched off cannot free its slot when the copy
    /// is switched off: the pool looks at it itself, before it grows.
    void Watch(int slot, const T& object) {
        if (!object.Enabled() && std::find(watched_.begin(), watched_.end(), slot) == watched_.end()) {
            watched_.push_back(slot);
        }
    }

    /// A watched copy that is no longer in use, handed out; null when there is none.
    T* TakeWatched() {
        for (std::size_t i = 0; i < watched_.size();) {
            const int slot = watched_[i];
            T* object = pooledObjects[static_cast<std::size_t>(slot)].Get();
            // Destroyed, or its component is on again and frees the slot itself.
            if (object == nullptr || object->Enabled()) {
                watched_.erase(watched_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!object->ActiveInHierarchy()) {
                watched_.erase(watched_.begin() + static_cast<std::ptrdiff_t>(i));
                return &HandOut(slot, *object);
            }
            ++i;
        }
        return nullptr;
    }

    /// A new copy, switched off under the container, in a slot that is in use.
    T& CreateObject() {
        const T& original = *objectToPool;
        Platform::GameObject& copy = Platform::Instantiate(original.gameObject(), nullptr);
        T& object = *copy.template GetComponent<T>();
        object.SetActive(false);
        object.SetParent(pooledObjectsContainer_.Get());
        object.SetPoolSlot(freeList_, freeList_->AddSlot());
        pooledObjects.emplace_back(&object);
        return object;
    }

    Platform::Ref<Platform::Transform> pooledObjectsContainer_;
    std::shared_ptr<PoolFreeList> freeList_ = std::make_shared<PoolFreeList>();
    /// Slots of copies in use whose pool component is switched off.
    std::vector<int> watched_;
};

}  // namespace Sandforge
