/*
 * Keeps the world's list of enabled mesh renderers up to date, so that drawing code can walk it,
 * and picks the material each one is drawn with.
 */
#include "Platform/Graphics/MeshRenderer.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

MeshRenderer::~MeshRenderer() { GetWorld().Enabled().Of<MeshRenderer>().Remove(this); }

std::span<const MeshRenderer* const> MeshRenderer::AllEnabled(const World& world) {
    return world.Enabled().Items<MeshRenderer>();
}

const Material& MeshRenderer::MainMaterial() const {
    // Static because a reference is returned: a local white would be gone by the time the caller
    // read it.
    static const Material kWhite{};
    return materials_.empty() ? kWhite : materials_.front();
}

void MeshRenderer::OnEnable() { GetWorld().Enabled().Of<MeshRenderer>().Add(this); }

void MeshRenderer::OnDisable() { GetWorld().Enabled().Of<MeshRenderer>().Remove(this); }

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
    b.Field("shape", &MeshRenderer::shape_).Field("materials", &MeshRenderer::materials_);
}

}  // namespace Platform
