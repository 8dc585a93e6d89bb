#pragma once
// Folder Core/Pool, the lowest game layer: the generic object pool. Uses only Platform.
// A pool of copies of one template: created switched off under a container object,
// handed out by switching them on, and free again once switched off. When every copy is
// in use the pool grows by one; it never shrinks and never destroys its copies.
/// T is a component implementing IPoolingObject with a static kPoolTypeName; a copy frees
/// its slot in the pool's free list when it stops being active in the hierarchy. The copies
/// belong to the active scene; the pool only refers to them.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Core/Ref.h"
#include "Sandforge/Core/Pool/PoolFreeList.h"

namespace Sandforge {

template <class T>
class ObjectPool {
public:
    /// Every object the pool created, in creation order; an object's slot is its index.
    std::vector<Platform::Ref<T>> pooledObjects;
    Platform::Ref<T> objectToPool;
    int amountToPool = 0;

    ObjectPool(T& pooledObject, int amount) : objectToPool(&pooledObject), amountToPool(amount) {
        Platform::GameObject& container = Platform::Engine::Current().ActiveScene().CreateObject(
            "Pooled" + std::string(T::kPoolTypeName) + "Container");
        _pooledObjectsContainer.Reset(&container.GetTransform());
        Initialize();
    }

    /// A copy not in use, switched on; a new copy when all are in use. Constant time: the
    /// copies free their slots when they are switched off.
    T& Get() {
        for (int slot = freeList_->Take(); slot >= 0; slot = freeList_->Take()) {
            T* object = pooledObjects[static_cast<std::size_t>(slot)].Get();
            // A slot whose copy was destroyed, or switched on again by someone else, is no longer free.
            if (object == nullptr || object->ActiveInHierarchy()) continue;
            object->SetActive(true);
            // Switched on under an inactive parent it is still free, as it was.
            if (!object->ActiveInHierarchy()) freeList_->Free(slot);
            return *object;
        }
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

    /// A new copy, switched off under the container, in a slot that is in use.
    T& CreateObject() {
        const T& original = *objectToPool;
        Platform::GameObject& copy = Platform::Instantiate(original.gameObject(), nullptr);
        T& object = *copy.template GetComponent<T>();
        object.SetActive(false);
        object.SetParent(_pooledObjectsContainer.Get());
        object.SetPoolSlot(freeList_, freeList_->AddSlot());
        pooledObjects.emplace_back(&object);
        return object;
    }

    Platform::Ref<Platform::Transform> _pooledObjectsContainer;
    std::shared_ptr<PoolFreeList> freeList_ = std::make_shared<PoolFreeList>();
};

}  // namespace Sandforge
