#include "Platform/Graphics/MeshRenderer.h"

#include "Platform/Core/EnabledList.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

MeshRenderer::~MeshRenderer() { EnabledList<MeshRenderer>::Remove(this); }

std::span<const MeshRenderer* const> MeshRenderer::AllEnabled() {
    const std::vector<MeshRenderer*>& items = EnabledList<MeshRenderer>::Items();
    return {items.data(), items.size()};
}

const Material& MeshRenderer::MainMaterial() const {
    static const Material kWhite{};
    return materials_.empty() ? kWhite : materials_.front();
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
    b.Field("shape", &MeshRenderer::shape_).Field("materials", &MeshRenderer::materials_);
}

}  // namespace Platform
