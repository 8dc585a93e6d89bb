#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Render/PrimitiveMeshBuilder.h"

namespace {

using Render::MeshData;
using Render::MeshKind;

struct ShapeCase {
    MeshKind kind;
    const char* name;
    glm::vec3 min;
    glm::vec3 max;
    /// The mesh reaches its bounds exactly; otherwise it stays within them.
    bool exact;
    /// A point inside the shape seen from a surface point: outward points away from it.
    glm::vec3 (*inside)(glm::vec3 surface);
};

// The solids are convex around the origin; the plane's inside is below it.
glm::vec3 Origin(glm::vec3) { return glm::vec3(0.0f); }
glm::vec3 Below(glm::vec3 p) { return {p.x, p.y - 1.0f, p.z}; }

const ShapeCase kShapes[] = {
    {MeshKind::Box, "Box", glm::vec3(-0.5f), glm::vec3(0.5f), true, Origin},
    {MeshKind::Sphere, "Sphere", glm::vec3(-0.5f), glm::vec3(0.5f), true, Origin},
    {MeshKind::Capsule, "Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, Origin},
    {MeshKind::Cylinder, "Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, Origin},
    {MeshKind::Plane, "Plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, true, Below},
    {MeshKind::Gem, "Gem", glm::vec3(-0.5f), {0.5f, 0.3f, 0.5f}, false, Origin},
    {MeshKind::Rock, "Rock", glm::vec3(-0.5f), glm::vec3(0.5f), false, Origin},
    {MeshKind::Blob, "Blob", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, true, Below},
    {MeshKind::Ground, "Ground", {-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 1.0f}, true, Below},
};

// Every triangle must wind counter-clockwise around the outward side (the renderer culls
// by winding), and its corners carry its own unit normal pointing out of the shape: the
// faces are flat.
TEST(PrimitiveMeshBuilderTest, ShapesHaveTheirSizeAndFaceOutwards) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = Render::PrimitiveMeshBuilder::Build(c.kind);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);

        glm::vec3 low(1e9f), high(-1e9f);
        for (const Render::MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (c.exact) {
                EXPECT_NEAR(low[axis], c.min[axis], 1e-4f);
                EXPECT_NEAR(high[axis], c.max[axis], 1e-4f);
            } else {
                EXPECT_GE(low[axis], c.min[axis] - 1e-4f);
                EXPECT_LE(high[axis], c.max[axis] + 1e-4f);
                EXPECT_GT(high[axis] - low[axis], 0.5f * (c.max[axis] - c.min[axis])) << "axis " << axis;
            }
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
            ASSERT_GT(glm::dot(a.normal, outward), 0.0f) << "triangle " << i / 3;
            const glm::vec3 face = glm::normalize(cross);
            for (const Render::MeshVertex* v : {&a, &b, &d}) {
                ASSERT_NEAR(glm::dot(v->normal, face), 1.0f, 1e-4f) << "triangle " << i / 3 << " is not flat";
            }
        }
        EXPECT_GT(faces, 0);
    }
}

}  // namespace
