#include "Render/PrimitiveMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Render/Jitter.h"

namespace Render {
namespace {

// Few facets: each face catches the sun on its own, which is the look.
constexpr int kSegments = 12;  // around the vertical axis
constexpr int kRings = 8;      // pole to pole (even, so the equator is a ring)
// The shadow disc relies on this value too: the vertex shader doubles a corner's distance from the
// centre, so a rim at 0.5 gives exactly 1, where the shadow has faded out.
constexpr float kRadius = 0.5f;

// The index that the next pushed vertex will get, so it has to be read before pushing. Indices
// have 16 bits, which limits a mesh to 65536 vertices; the ground, the largest here, uses 24 * 24
// * 6 = 3456.
std::uint16_t Index(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertices.size()); }

void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Four corners in counter-clockwise order seen from the side the normal points to.
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // Only the first three corners decide the normal, so the four must lie in one plane and a, b,
    // c must not be in line. Nothing here corrects the winding: corners listed clockwise would
    // give a face pointing inwards.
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
    // The last column repeats the first one's direction to close the seam, hence one more vertex
    // than cells in a row. With 12 columns the stride is 13, so row 1, column 2 is vertex first +
    // 15.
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
    // Sine is negated because, with y up in a right-handed frame, turning counter-clockwise seen
    // from above goes from +x towards -z: column 3 of 12 is 90 degrees and points along -z.
    return {std::cos(angle), 0.0f, -std::sin(angle)};
}

// A fan of kSegments triangles around a centre vertex. The rim runs counter-clockwise seen from
// above, so a disc facing down swaps the last two corners of each triangle to keep its front on
// the outside.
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

// One triangle wound counter-clockwise around the side facing away from `inside`.
void AddOutward(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    // The cross product is the face's direction for the order given; if it points against the line
    // from `inside` to the triangle's middle, swapping two corners reverses it. Callers can
    // therefore pass corners in either order, but the triangle must have an area, or normalize
    // would divide by zero, and its plane must not pass through `inside`.
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c);
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const std::uint16_t first = Index(mesh);
    for (const glm::vec3& p : {a, b, c}) mesh.vertices.push_back({p, normal});
    AddTriangle(mesh, first, first + 1, first + 2);
}

glm::vec3 Ring(float angle, float radius, float y) { return {std::cos(angle) * radius, y, -std::sin(angle) * radius}; }

}  // namespace

MeshData PrimitiveMeshBuilder::Build(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box: return Box();
        case MeshKind::Sphere: return Faceted(Sphere());
        case MeshKind::Capsule: return Faceted(Capsule());
        case MeshKind::Cylinder: return Faceted(Cylinder());
        case MeshKind::Plane: return Plane();
        case MeshKind::Gem: return Gem();
        case MeshKind::Rock: return Rock();
        case MeshKind::Torus: return Faceted(Torus());
        case MeshKind::Crown: return Faceted(Crown());
        case MeshKind::Crystal: return Crystal();
        case MeshKind::Pickaxe:
        case MeshKind::Character: return {};  // drawn as their parts
        case MeshKind::Blob: return Blob();
        case MeshKind::Ground: return Ground();
    }
    return Box();
}

MeshData PrimitiveMeshBuilder::Faceted(const MeshData& smooth) {
    MeshData mesh;
    mesh.vertices.reserve(smooth.indices.size());
    mesh.indices.reserve(smooth.indices.size());
    // Comparing i + 2 with the size, instead of i with the size minus 2, keeps an empty index list
    // from wrapping the unsigned subtraction.
    for (std::size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
        const glm::vec3 a = smooth.vertices[smooth.indices[i]].position;
        const glm::vec3 b = smooth.vertices[smooth.indices[i + 1]].position;
        const glm::vec3 c = smooth.vertices[smooth.indices[i + 2]].position;
        const glm::vec3 cross = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area. Grid cells at a pole have one
        // triangle collapsed to a line, and the plain sphere's equator band has no height at all;
        // they are dropped before normalize can divide by zero.
        if (glm::length(cross) < 1e-7f) continue;
        const glm::vec3 normal = glm::normalize(cross);
        const std::uint16_t first = Index(mesh);
        for (const glm::vec3& p : {a, b, c}) mesh.vertices.push_back({p, normal});
        AddTriangle(mesh, first, first + 1, first + 2);
    }
    return mesh;
}

// A brilliant cut seen from the side: a flat table on top, a crown down to the widest
// ring, and a pointed pavilion below.
MeshData PrimitiveMeshBuilder::Gem() {
    constexpr int kSides = 8;
    constexpr float kTableY = 0.3f, kTableRadius = 0.28f, kGirdleY = 0.08f;
    const glm::vec3 culet(0.0f, -0.5f, 0.0f);
    const glm::vec3 tableCentre(0.0f, kTableY, 0.0f);
    const glm::vec3 inside(0.0f);
    const float step = glm::two_pi<float>() / kSides;
    MeshData mesh;
    for (int i = 0; i < kSides; ++i) {
        const glm::vec3 girdle0 = Ring(step * static_cast<float>(i), kRadius, kGirdleY);
        const glm::vec3 girdle1 = Ring(step * static_cast<float>(i + 1), kRadius, kGirdleY);
        // The table's corners sit half a step round from the girdle's: girdle at 0 and 45 degrees,
        // table at 22.5 and 67.5. The crown between them is thus a zigzag of alternating
        // triangles, and each of the 8 sides adds four: table, two crown, pavilion.
        const glm::vec3 table0 = Ring(step * (static_cast<float>(i) + 0.5f), kTableRadius, kTableY);
        const glm::vec3 table1 = Ring(step * (static_cast<float>(i) + 1.5f), kTableRadius, kTableY);
        AddOutward(mesh, tableCentre, table0, table1, inside);
        AddOutward(mesh, girdle0, girdle1, table0, inside);
        AddOutward(mesh, table0, girdle1, table1, inside);
        AddOutward(mesh, girdle0, girdle1, culet, inside);
    }
    return mesh;
}

// A lumpy boulder: a coarse sphere whose points sit at fixed random depths, its bottom
// cut flat so that it rests on the ground.
MeshData PrimitiveMeshBuilder::Rock() {
    constexpr int kColumns = 7, kRows = 5;
    constexpr float kFloor = -0.38f;
    auto point = [&](int row, int column) {
        if (row == 0) return glm::vec3(0.0f, kRadius * 0.85f, 0.0f);
        if (row == kRows) return glm::vec3(0.0f, kFloor, 0.0f);
        const float polar = glm::pi<float>() * static_cast<float>(row) / kRows;
        const float angle = glm::two_pi<float>() *
                            (static_cast<float>(column % kColumns) + 0.35f * static_cast<float>(row)) / kColumns;
        const float radius = kRadius * (0.78f + 0.22f * Jitter::Of(row, column % kColumns));
        glm::vec3 p = Ring(angle, radius * std::sin(polar), radius * std::cos(polar));
        p.y = std::max(p.y, kFloor);
        return p;
    };
    MeshData mesh;
    const glm::vec3 inside(0.0f, -0.05f, 0.0f);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const glm::vec3 a = point(row, column), b = point(row, column + 1);
            const glm::vec3 c = point(row + 1, column), d = point(row + 1, column + 1);
            if (row > 0) AddOutward(mesh, a, b, d, inside);
            if (row + 1 < kRows) AddOutward(mesh, a, d, c, inside);
        }
    }
    return mesh;
}

// A ring lying flat: a tube of few sides swept round the vertical axis, so it reads as a
// band of gold with a hole, not a coin.
MeshData PrimitiveMeshBuilder::Torus() {
    constexpr int kTube = 6;
    constexpr float kMajor = 0.35f, kMinor = 0.15f;
    MeshData mesh;
    AddGrid(mesh, kTube, kSegments, [&](int row, int column) {
        // Rows go round the tube from its outer equator downwards; columns round the ring.
        const float tube = -glm::two_pi<float>() * static_cast<float>(row) / kTube;
        const glm::vec3 out = Around(column);
        const glm::vec3 normal = out * std::cos(tube) + glm::vec3(0.0f, std::sin(tube), 0.0f);
        return MeshVertex{out * kMajor + normal * kMinor, normal};
    });
    return mesh;
}

// A crown: a thin band whose top rises to a point over every other column, the front
// point highest, closed by its inner wall, its top edge and its bottom ring.
MeshData PrimitiveMeshBuilder::Crown() {
    constexpr float kOuter = 0.5f, kInner = 0.4f, kBottom = -0.3f, kValley = 0.0f, kPeak = 0.3f, kFront = 0.5f;
    auto top = [](int column) {
        const int c = column % kSegments;
        if (c % 2 == 1) return kValley;
        return c == kSegments / 4 * 3 ? kFront : kPeak;  // the column facing -Z, towards a viewer
    };
    MeshData mesh;
    // Rows go down the outside: outer top, outer bottom, inner bottom, inner top, outer top.
    AddGrid(mesh, 4, kSegments, [&](int row, int column) {
        const glm::vec3 out = Around(column);
        const float radius = row == 0 || row == 1 || row == 4 ? kOuter : kInner;
        const float y = row == 0 || row == 3 || row == 4 ? top(column) : kBottom;
        return MeshVertex{out * radius + glm::vec3(0.0f, y, 0.0f), out};
    });
    return mesh;
}

// A ruby's crystal: six sides standing up, a point at the top and at the bottom, lit
// face by face; long and narrow beside the round cut of an emerald.
MeshData PrimitiveMeshBuilder::Crystal() {
    constexpr int kSides = 6;
    constexpr float kWidth = 0.3f, kShoulder = 0.2f;
    const glm::vec3 tip(0.0f, 0.5f, 0.0f), foot(0.0f, -0.5f, 0.0f), inside(0.0f);
    const float step = glm::two_pi<float>() / kSides;
    MeshData mesh;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const glm::vec3 up0 = Ring(a0, kWidth, kShoulder), up1 = Ring(a1, kWidth, kShoulder);
        const glm::vec3 down0 = Ring(a0, kWidth, -kShoulder), down1 = Ring(a1, kWidth, -kShoulder);
        AddOutward(mesh, up0, up1, tip, inside);
        AddOutward(mesh, down0, up1, up0, inside);
        AddOutward(mesh, down0, down1, up1, inside);
        AddOutward(mesh, down0, down1, foot, inside);
    }
    return mesh;
}

// Rings of points whose distance from the centre gives the shadow's softness.
MeshData PrimitiveMeshBuilder::Blob() {
    constexpr int kSides = 16;
    // The shader's fade, 1 - (2r)^2, is computed only at corners, so these radii sample its curve:
    // opacity 1, 0.81, 0.42 and 0, with straight blends between.
    const float radii[] = {0.0f, 0.22f, 0.38f, kRadius};
    const glm::vec3 below(0.0f, -1.0f, 0.0f);
    const float step = glm::two_pi<float>() / kSides;
    MeshData mesh;
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < kSides; ++i) {
            const glm::vec3 in0 = Ring(step * static_cast<float>(i), radii[ring], 0.0f);
            const glm::vec3 in1 = Ring(step * static_cast<float>(i + 1), radii[ring], 0.0f);
            const glm::vec3 out0 = Ring(step * static_cast<float>(i), radii[ring + 1], 0.0f);
            const glm::vec3 out1 = Ring(step * static_cast<float>(i + 1), radii[ring + 1], 0.0f);
            // The innermost ring starts at radius 0, where in0 and in1 coincide, so its cells have
            // only the other triangle.
            if (ring > 0) AddOutward(mesh, in0, in1, out1, below);
            AddOutward(mesh, in0, out1, out0, below);
        }
    }
    return mesh;
}

// Enough cells that the haze, worked out per corner, fades smoothly into the distance.
MeshData PrimitiveMeshBuilder::Ground() {
    constexpr int kCells = 24;
    const glm::vec3 below(0.0f, -1.0f, 0.0f);
    // Maps 0, 12 and 24 to -1, 0 and 1. Neighbouring cells compute a shared corner with the same
    // expression, so no cracks open between them.
    auto at = [](int i) { return -1.0f + 2.0f * static_cast<float>(i) / kCells; };
    MeshData mesh;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const glm::vec3 a(at(column), 0.0f, at(row)), b(at(column + 1), 0.0f, at(row));
            const glm::vec3 c(at(column), 0.0f, at(row + 1)), d(at(column + 1), 0.0f, at(row + 1));
            AddOutward(mesh, a, b, d, below);
            AddOutward(mesh, a, d, c, below);
        }
    }
    return mesh;
}

MeshData PrimitiveMeshBuilder::Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // +X
    AddQuad(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // -X
    AddQuad(mesh, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // +Y
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // -Y
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // +Z
    AddQuad(mesh, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // -Z
    return mesh;
}

MeshData PrimitiveMeshBuilder::Sphere() { return StretchedSphere(0.0f); }

MeshData PrimitiveMeshBuilder::Capsule() { return StretchedSphere(0.5f); }

MeshData PrimitiveMeshBuilder::StretchedSphere(float halfGap) {
    MeshData mesh;
    // One extra row duplicates the equator so the upper and lower halves can part.
    AddGrid(mesh, kRings + 1, kSegments, [&](int row, int column) {
        // Rows 4 and 5 both map to ring 4, the equator, and later rows run one behind, so row 9 is
        // ring 8, the lower pole.
        const int ring = row <= kRings / 2 ? row : row - 1;
        const float polar = glm::pi<float>() * static_cast<float>(ring) / kRings;
        const glm::vec3 normal = Around(column) * std::sin(polar) + glm::vec3(0.0f, std::cos(polar), 0.0f);
        // With a gap of 0.5 the poles land at y = 1 and -1, and rows 4 and 5 part to 0.5 and -0.5,
        // leaving a straight band of height 1.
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
    // The caps bring their own rim vertices, since their normals differ from the side's.
    AddDisc(mesh, 1.0f, true);
    AddDisc(mesh, -1.0f, false);
    return mesh;
}

MeshData PrimitiveMeshBuilder::Plane() {
    MeshData mesh;
    const float h = 5.0f;
    // A single face pointing up, 10 by 10 units; seen from below it is culled.
    AddQuad(mesh, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}, {-h, 0.0f, -h});
    return mesh;
}

}  // namespace Render
