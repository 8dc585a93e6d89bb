#pragma once
// The object a pool keeps its copies under: made in the active scene of the world the
// pooled template belongs to, named after the pooled type ("PooledSandContainer").

#include <string_view>

namespace Platform {
class Component;
class Transform;
}  // namespace Platform

namespace Sandforge {

/// A new root object of the active scene of `pooledObject`'s world; its transform.
Platform::Transform& MakePoolContainer(Platform::Component& pooledObject, std::string_view typeName);

}  // namespace Sandforge
