#include "Platform/UI/Text3D.h"

#include "Platform/Core/EnabledList.h"

namespace Platform {

Text3D::~Text3D() { EnabledList<Text3D>::Remove(this); }

std::span<const Text3D* const> Text3D::AllEnabled() {
    const std::vector<Text3D*>& items = EnabledList<Text3D>::Items();
    return {items.data(), items.size()};
}

void Text3D::OnEnable() { EnabledList<Text3D>::Add(this); }

void Text3D::OnDisable() { EnabledList<Text3D>::Remove(this); }

}  // namespace Platform
