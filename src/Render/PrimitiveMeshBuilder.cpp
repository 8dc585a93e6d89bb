#include "Render/PrimitiveMeshBuilder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Render {
namespace {

constexpr int kSegments = 24;  // around the vertical axis
constexpr int kRings = 12;     // pole to pole (even, so the equator is a ring)
constexpr float kRadius = 0.5f;

std::uint16_t Index(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertices.size()); }

void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Four corners in counter-clockwise order seen from the side the normal points to.
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const std::uint16_t first = Index(mesh);
    for (const glm::vec3& p : {a, b, c, d}) mesh.vertices.push_back({p, normal});
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

// A grid of (rows + 1) x (columns + 1) vertices made by `vertexAt(row, column)`, rows
// going down and columns going around counter-clockwise seen from above.
template <class VertexAt>
void AddGrid(MeshData& mesh, int rows, int columns, VertexAt vertexAt) {
    const std::uint16_t first = Index(mesh);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(row, column));
    }
    const int stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto at = [&](int r, int c) { return static_cast<std::uint16_t>(first + r * stride + c); };
            AddTriangle(mesh, at(row, column), at(row + 1, column), at(row + 1, column + 1));
            AddTriangle(mesh, at(row, column), at(row + 1, column + 1), at(row, column + 1));
        }
    }
}

// The unit direction around the vertical axis at a column, counter-clockwise from above.
glm::vec3 Around(int column) {
    const float angle = glm::two_pi<float>() * static_cast<float>(column) / kSegments;
    return {std::cos(angle), 0.0f, -std::sin(angle)};
}

void AddDisc(MeshData& mesh, float y, bool facingUp) {
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    const std::uint16_t centre = Index(mesh);
    mesh.vertices.push_back({glm::vec3(0.0f, y, 0.0f), normal});
    for (int column = 0; column <= kSegments; ++column) {
        mesh.vertices.push_back({Around(column) * kRadius + glm::vec3(0.0f, y, 0.0f), normal});
    }
    for (int column = 0; column < kSegments; ++column) {
        const auto rim = static_cast<std::uint16_t>(centre + 1 + column);
        if (facingUp) {
            AddTriangle(mesh, centre, rim, static_cast<std::uint16_t>(rim + 1));
        } else {
            AddTriangle(mesh, centre, static_cast<std::uint16_t>(rim + 1), rim);
        }
    }
}

}  // namespace

MeshData PrimitiveMeshBuilder::Build(Platform::PrimitiveShape shape) {
    switch (shape) {
        case Platform::PrimitiveShape::Box: return Box();
        case Platform::PrimitiveShape::Sphere: return Sphere();
        case Platform::PrimitiveShape::Capsule: return Capsule();
        case Platform::PrimitiveShape::Cylinder: return Cylinder();
        case Platform::PrimitiveShape::Plane: return Plane();
    }
    return Box();
}

MeshData PrimitiveMeshBuilder::Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});        // +X
    AddQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});    // -X
    AddQuad(mesh, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});        // +Y
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});    // -Y
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});        // +Z
    AddQuad(mesh, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});    // -Z
    return mesh;
}

MeshData PrimitiveMeshBuilder::Sphere() { return StretchedSphere(0.0f); }

MeshData PrimitiveMeshBuilder::Capsule() { return StretchedSphere(0.5f); }

MeshData PrimitiveMeshBuilder::StretchedSphere(float halfGap) {
    MeshData mesh;
    // One extra row duplicates the equator so the upper and lower halves can part.
    AddGrid(mesh, kRings + 1, kSegments, [&](int row, int column) {
        const int ring = row <= kRings / 2 ? row : row - 1;
        const float polar = glm::pi<float>() * static_cast<float>(ring) / kRings;
        const glm::vec3 normal = Around(column) * std::sin(polar) + glm::vec3(0.0f, std::cos(polar), 0.0f);
        const float lift = row <= kRings / 2 ? halfGap : -halfGap;
        return MeshVertex{normal * kRadius + glm::vec3(0.0f, lift, 0.0f), normal};
    });
    return mesh;
}

MeshData PrimitiveMeshBuilder::Cylinder() {
    MeshData mesh;
    AddGrid(mesh, 1, kSegments, [](int row, int column) {
        const glm::vec3 normal = Around(column);
        return MeshVertex{normal * kRadius + glm::vec3(0.0f, row == 0 ? 1.0f : -1.0f, 0.0f), normal};
    });
    AddDisc(mesh, 1.0f, true);
    AddDisc(mesh, -1.0f, false);
    return mesh;
}

MeshData PrimitiveMeshBuilder::Plane() {
    MeshData mesh;
    const float h = 5.0f;
    AddQuad(mesh, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}, {-h, 0.0f, -h});
    return mesh;
}

}  // namespace Render
