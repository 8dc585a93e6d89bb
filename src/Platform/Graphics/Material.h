#pragma once
// How one part of a mesh looks: a colour and a few surface properties. Materials are
// plain values; a MeshRenderer holds an array of them and the game swaps whole arrays
// (a factory turning from idle to working).

#include <glm/vec4.hpp>

#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct Material {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// How much the colour glows by itself: 0 is lit by the sun only, 1 is fully self-lit.
    float emission = 0.0f;
    /// 0 is matte, 1 gives a small sharp highlight.
    float smoothness = 0.2f;
    float metallic = 0.0f;

    bool operator==(const Material&) const = default;

    static void Describe(TypeBuilder<Material>& b);
};

}  // namespace Platform
