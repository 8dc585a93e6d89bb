#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Render/PrimitiveMeshBuilder.h"

namespace {

using Platform::PrimitiveShape;
using Render::MeshData;

struct ShapeCase {
    PrimitiveShape shape;
    const char* name;
    glm::vec3 min;
    glm::vec3 max;
    /// A point inside the shape seen from a surface point: outward points away from it.
    glm::vec3 (*inside)(glm::vec3 surface);
};

// The solids are convex around the origin; the plane's inside is below it.
glm::vec3 Origin(glm::vec3) { return glm::vec3(0.0f); }
glm::vec3 Below(glm::vec3 p) { return {p.x, p.y - 1.0f, p.z}; }

const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, "Box", glm::vec3(-0.5f), glm::vec3(0.5f), Origin},
    {PrimitiveShape::Sphere, "Sphere", glm::vec3(-0.5f), glm::vec3(0.5f), Origin},
    {PrimitiveShape::Capsule, "Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, Origin},
    {PrimitiveShape::Cylinder, "Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, Origin},
    {PrimitiveShape::Plane, "Plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, Below},
};

// Every triangle must wind counter-clockwise around the outward side (the renderer culls
// by winding), and every normal must be unit length and point out of the shape.
TEST(PrimitiveMeshBuilderTest, ShapesHaveTheirSizeAndFaceOutwards) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = Render::PrimitiveMeshBuilder::Build(c.shape);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);

        glm::vec3 low(1e9f), high(-1e9f);
        for (const Render::MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(high[axis], c.max[axis], 1e-4f);
        }

        int faces = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Render::MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
            const Render::MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
            const Render::MeshVertex& d = mesh.vertices.at(mesh.indices[i + 2]);
            const glm::vec3 cross = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(cross) < 1e-7f) continue;  // the sphere's poles and its empty equator band
            ++faces;
            const glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
            const glm::vec3 outward = centre - c.inside(centre);
            ASSERT_GT(glm::dot(cross, outward), 0.0f) << "triangle " << i / 3 << " winds inwards";
            ASSERT_GT(glm::dot(a.normal + b.normal + d.normal, outward), 0.0f) << "triangle " << i / 3;
        }
        EXPECT_GT(faces, 0);
    }
}

}  // namespace
