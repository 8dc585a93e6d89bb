/*
 * Both public creators go through Create, which makes sure the shared container exists before
 * copying an arrow into it. A template that fails to load yields null at every step.
 */
#include "Sandforge/BorderArrows/BorderArrowFactory.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/Resources.h"
#include "Sandforge/BorderArrows/BorderArrow.h"

namespace Sandforge {

BorderArrow* BorderArrowFactory::CreateArrow() { return Create(BorderArrowPath); }

BorderArrow* BorderArrowFactory::CreateTutorArrow() { return Create(BorderTutorArrowPath); }

BorderArrow* BorderArrowFactory::Create(std::string_view path) {
    // Tested on each call, so if the container could not be loaded, the next request tries again.
    if (!parent_) {
        if (Platform::GameObject* container = Instantiate(ArrowsContainerPath))
            parent_.Reset(&container->GetTransform());
    }
    if (!parent_) return nullptr;
    Platform::GameObject* arrow = Instantiate(path, parent_.Get());
    // Null can also mean that the copied template has no BorderArrow on its root object.
    return arrow != nullptr ? arrow->GetComponent<BorderArrow>() : nullptr;
}

Platform::GameObject* BorderArrowFactory::Instantiate(std::string_view path, Platform::Transform* parent) {
    const Platform::GameObject* original = world_.GetResources().LoadTemplate(path);
    return original != nullptr ? &Platform::Instantiate(*original, parent) : nullptr;
}

Platform::GameObject* BorderArrowFactory::Instantiate(std::string_view path) { return Instantiate(path, nullptr); }

}  // namespace Sandforge
