#pragma once
// Copying a template or a live object tree: every object, component and serialised field
// is copied, and references that pointed inside the original point inside the copy.
// The copy goes into the engine's active scene and wakes at once if it is active.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform {

class Component;
class GameObject;
class Scene;
class Transform;

/// A copy at a world position and rotation, under `parent` (null: a root object).
GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
/// A copy under `parent` that keeps the original's local position, rotation and scale.
GameObject& Instantiate(const GameObject& original, Transform* parent);
/// The same into `scene` (a root of it when `parent` is null), for loaders: a copy into a
/// scene that is not live wakes nothing.
GameObject& Instantiate(const GameObject& original, Scene& scene, Transform* parent);

}  // namespace Platform
