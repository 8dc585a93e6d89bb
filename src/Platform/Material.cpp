/*
 * Lists the material's four properties for the TypeBuilder, pairing each text name with a member
 * pointer.
 */
#include "Platform/Material.h"

#include "Platform/TypeBuilder.h"

namespace Platform {

void Material::Describe(TypeBuilder<Material>& b) {
    b.Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("smoothness", &Material::smoothness)
        .Field("metallic", &Material::metallic);
}

}  // namespace Platform
