/*
 * Ties each surface property to the text name it is described under, so renaming a string changes
 * the described name and not the member.
 */
#include "Platform/Graphics/Material.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void Material::Describe(TypeBuilder<Material>& b) {
    b.Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("smoothness", &Material::smoothness)
        .Field("metallic", &Material::metallic);
}

}  // namespace Platform
