#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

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
// The ring's inside is the circle through its tube; the crown's is the middle of its band.
glm::vec3 OnCircle(glm::vec3 p, float radius, float y) {
    const glm::vec2 flat(p.x, p.z);
    const glm::vec2 at = glm::length(flat) > 0.0f ? glm::normalize(flat) * radius : glm::vec2(radius, 0.0f);
    return {at.x, y, at.y};
}
glm::vec3 InTube(glm::vec3 p) { return OnCircle(p, 0.35f, 0.0f); }
glm::vec3 InBand(glm::vec3 p) { return OnCircle(p, 0.45f, -0.15f); }

const ShapeCase kShapes[] = {
    {MeshKind::Box, "Box", glm::vec3(-0.5f), glm::vec3(0.5f), true, Origin},
    {MeshKind::Sphere, "Sphere", glm::vec3(-0.5f), glm::vec3(0.5f), true, Origin},
    {MeshKind::Capsule, "Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, Origin},
    {MeshKind::Cylinder, "Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, Origin},
    {MeshKind::Plane, "Plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, true, Below},
    {MeshKind::Gem, "Gem", glm::vec3(-0.5f), {0.5f, 0.3f, 0.5f}, false, Origin},
    {MeshKind::Rock, "Rock", glm::vec3(-0.5f), glm::vec3(0.5f), false, Origin},
    {MeshKind::Torus, "Torus", {-0.5f, -0.15f, -0.5f}, {0.5f, 0.15f, 0.5f}, false, InTube},
    {MeshKind::Crown, "Crown", {-0.5f, -0.3f, -0.5f}, {0.5f, 0.5f, 0.5f}, false, InBand},
    {MeshKind::Crystal, "Crystal", {-0.3f, -0.5f, -0.3f}, {0.3f, 0.5f, 0.3f}, false, Origin},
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

// The pieces of jewellery are solids of their own: every edge joins exactly two faces that
// run along it in opposite directions (nothing open, nothing doubled), a ring has a hole
// through its middle and a crown points above its band, which a squashed cylinder has not.
TEST(PrimitiveMeshBuilderTest, TheRingTiaraAndRubyAreClosedShapesOfTheirOwn) {
    struct Jewel {
        MeshKind kind;
        const char* name;
    };
    for (const Jewel j : {Jewel{MeshKind::Torus, "Torus"}, Jewel{MeshKind::Crown, "Crown"},
                          Jewel{MeshKind::Crystal, "Crystal"}, Jewel{MeshKind::Gem, "Gem"}}) {
        SCOPED_TRACE(j.name);
        const MeshData mesh = Render::PrimitiveMeshBuilder::Build(j.kind);
        // Corners are welded by position: each face has vertices of its own.
        std::map<std::array<long, 3>, int> ids;
        auto id = [&](glm::vec3 p) {
            const std::array<long, 3> key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
            return ids.emplace(key, static_cast<int>(ids.size())).first->second;
        };
        std::map<std::pair<int, int>, int> edges;  // directed edge -> uses
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const int corner[3] = {id(mesh.vertices[mesh.indices[i]].position),
                                   id(mesh.vertices[mesh.indices[i + 1]].position),
                                   id(mesh.vertices[mesh.indices[i + 2]].position)};
            for (int k = 0; k < 3; ++k) ++edges[{corner[k], corner[(k + 1) % 3]}];
        }
        for (const auto& [edge, uses] : edges) {
            ASSERT_EQ(uses, 1) << "edge " << edge.first << "-" << edge.second << " is doubled";
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u)
                << "edge " << edge.first << "-" << edge.second << " borders a hole";
        }
    }

    // Straight down through the middle: a ring lets the line pass, a cylinder does not.
    auto hitsAxis = [](const MeshData& mesh) {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                            b = mesh.vertices[mesh.indices[i + 1]].position,
                            c = mesh.vertices[mesh.indices[i + 2]].position;
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            const float u = (-a.x * (c.z - a.z) + (c.x - a.x) * a.z) / area;
            const float v = ((b.x - a.x) * -a.z + a.x * (b.z - a.z)) / area;
            if (std::abs(area) > 1e-9f && u >= 0.0f && v >= 0.0f && u + v <= 1.0f) return true;
        }
        return false;
    };
    EXPECT_FALSE(hitsAxis(Render::PrimitiveMeshBuilder::Build(MeshKind::Torus)));
    EXPECT_TRUE(hitsAxis(Render::PrimitiveMeshBuilder::Build(MeshKind::Cylinder)));
    // The crown's top edge rises and falls round it.
    const MeshData crown = Render::PrimitiveMeshBuilder::Build(MeshKind::Crown);
    float lowTop = 1e9f, highTop = -1e9f;
    for (const Render::MeshVertex& v : crown.vertices) {
        if (v.position.y > -0.2f) {
            lowTop = std::min(lowTop, v.position.y);
            highTop = std::max(highTop, v.position.y);
        }
    }
    EXPECT_GT(highTop - lowTop, 0.25f) << "points above the band";
}

}  // namespace
