/*
 * Creates the object that pooled copies are parented to. ObjectPool calls it once per pool, before
 * the first copy, so two pools of one element type get containers of the same name.
 */
#include "Sandforge/Pool/PoolContainer.h"

#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Sandforge {

Platform::Transform& MakePoolContainer(Platform::Component& pooledObject, std::string_view typeName) {
    Platform::GameObject& container = pooledObject.GetWorld().ActiveScene().CreateObject(
        "Pooled" + std::string(typeName) + "Container");
    return container.GetTransform();
}

}  // namespace Sandforge
