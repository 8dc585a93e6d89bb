#include "Platform/UI/Text3D.h"

#include "Platform/Core/EnabledList.h"

namespace Platform {

Text3D::~Text3D() { EnabledList<Text3D>::Remove(this); }

const std::vector<Text3D*>& Text3D::AllEnabled() { return EnabledList<Text3D>::Items(); }

void Text3D::OnEnable() { EnabledList<Text3D>::Add(this); }

void Text3D::OnDisable() { EnabledList<Text3D>::Remove(this); }

}  // namespace Platform
