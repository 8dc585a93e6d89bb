#pragma once
// Triangles on the CPU: positions with normals and 16-bit indices, wound counter-clockwise
// around the outward normal (right-handed). PrimitiveMeshBuilder makes them, GpuMesh
// uploads them.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

}  // namespace Render
