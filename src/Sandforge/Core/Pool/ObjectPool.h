#pragma once
// Folder Core/Pool, the lowest game layer: the generic object pool. Uses only Platform.
// A pool of copies of one template: created switched off under a container object,
// handed out by switching them on, and free again once switched off. When every copy is
// in use the pool grows by one; it never shrinks and never destroys its copies.
/// T is a component implementing IPoolingObject with a static kPoolTypeName. The copies
/// belong to the active scene; the pool only refers to them.

#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Core/Ref.h"

namespace Sandforge {

template <class T>
class ObjectPool {
public:
    /// Every object the pool created, in creation order.
    std::vector<Platform::Ref<T>> pooledObjects;
    Platform::Ref<T> objectToPool;
    int amountToPool = 0;

    ObjectPool(T& pooledObject, int amount) : objectToPool(&pooledObject), amountToPool(amount) {
        Platform::GameObject& container = Platform::Engine::Current().ActiveScene().CreateObject(
            "Pooled" + std::string(T::kPoolTypeName) + "Container");
        _pooledObjectsContainer.Reset(&container.GetTransform());
        Initialize();
    }

    /// The first copy not in use, switched on; a new copy when all are in use.
    T& Get() {
        for (const Platform::Ref<T>& pooled : pooledObjects) {
            T* object = pooled.Get();
            if (object != nullptr && !object->ActiveInHierarchy()) {
                object->SetActive(true);
                return *object;
            }
        }
        T& created = CreateObject();
        pooledObjects.emplace_back(&created);
        created.SetActive(true);
        return created;
    }

private:
    void Initialize() {
        pooledObjects.clear();
        pooledObjects.reserve(static_cast<std::size_t>(amountToPool > 0 ? amountToPool : 0));
        for (int i = 0; i < amountToPool; ++i) pooledObjects.emplace_back(&CreateObject());
    }

    T& CreateObject() {
        const T& original = *objectToPool;
        Platform::GameObject& copy = Platform::Instantiate(original.gameObject(), nullptr);
        T& object = *copy.template GetComponent<T>();
        object.SetActive(false);
        object.SetParent(_pooledObjectsContainer.Get());
        return object;
    }

    Platform::Ref<Platform::Transform> _pooledObjectsContainer;
};

}  // namespace Sandforge
