#pragma once
// The display properties of one variant of a product (its colour), kept by a product kind
// per variant number.

#include <glm/vec4.hpp>

namespace Sandforge {

struct ProductProperty {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Sandforge
