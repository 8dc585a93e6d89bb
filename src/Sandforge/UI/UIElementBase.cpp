/*
 * Shows and hides a screen through the active state of its own object, and gives unsupported slots
 * a shared way to throw.
 */
#include "Sandforge/UI/UIElementBase.h"

#include <stdexcept>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Scene/TypeInfo.h"

namespace Sandforge {

void UIElementBase::Describe(Platform::TypeBuilder<UIElementBase>& b) {
    b.Method("Show", &UIElementBase::Show);
    b.Method("Hide", &UIElementBase::Hide);
}

void UIElementBase::Show() { gameObject().SetActive(true); }

void UIElementBase::Hide() { gameObject().SetActive(false); }

void UIElementBase::NotImplemented(const char* operation) const {
    // Falls back to the base name when there is no type info.
    const std::string type = Type() != nullptr ? Type()->Name() : "UIElementBase";
    throw std::logic_error(type + "::" + operation + " is not implemented");
}

}  // namespace Sandforge
