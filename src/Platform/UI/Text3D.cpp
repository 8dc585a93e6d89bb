/*
 * Keeps the world's list of enabled 3D labels: enabling adds a label, and disabling or destroying
 * it takes it out.
 */
#include "Platform/UI/Text3D.h"

#include "Platform/Core/World.h"

namespace Platform {

Text3D::~Text3D() { GetWorld().Enabled().Of<Text3D>().Remove(this); }

std::span<const Text3D* const> Text3D::AllEnabled(const World& world) { return world.Enabled().Items<Text3D>(); }

void Text3D::OnEnable() { GetWorld().Enabled().Of<Text3D>().Add(this); }

void Text3D::OnDisable() { GetWorld().Enabled().Of<Text3D>().Remove(this); }

}  // namespace Platform
