/*
 * Reduces an obstacle's box to the footprint that the bake carves out. Footprint takes the eight
 * corners to world space, keeps their lowest and highest y, and passes them to ConvexHull for the
 * outline on the xz plane. It is computed from the current transform on each call, with nothing
 * cached. Enabling registers the obstacle with the navigation world; disabling and destruction
 * remove it if a world holds it.
 */
#include "Platform/Navigation/NavMeshObstacle.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& b) {
    b.Field("center", &NavMeshObstacle::center_).Field("size", &NavMeshObstacle::size_).Range(0, 200);
}
namespace {

// Positive when o, a, b turn counter-clockwise with x as the first axis and z as the second, zero
// when they are in line or coincide.
float Cross(const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

/// Convex hull on the xz plane (monotone chain), counter-clockwise; collinear points dropped.
int ConvexHull(std::array<glm::vec3, 8> points, std::array<glm::vec3, 8>& hull) {
    // The chain needs this left-to-right order, with ties broken by z so that coinciding corners
    // end up next to each other.
    std::sort(points.begin(), points.end(),
              [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::array<glm::vec3, 16> chain{};
    int k = 0;
    for (const glm::vec3& p : points) {
        while (k >= 2 && Cross(chain[k - 2], chain[k - 1], p) <= 0.0f) --k;
        chain[k++] = p;
    }
    // Stops the way back from popping points of the finished first half.
    const int lower = k + 1;
    for (int i = static_cast<int>(points.size()) - 2; i >= 0; --i) {
        while (k >= lower && Cross(chain[k - 2], chain[k - 1], points[i]) <= 0.0f) --k;
        chain[k++] = points[i];
    }
    // The chain ends on its starting point again, hence k - 1. An upright box has four pairs of
    // coinciding corners and ends with k = 5, so 4 points; an unrotated box without width gives 2.
    const int count = std::min(k - 1, static_cast<int>(hull.size()));
    std::copy_n(chain.begin(), count, hull.begin());
    return count;
}

}  // namespace

NavMeshObstacle::~NavMeshObstacle() {
    if (world_ != nullptr) world_->RemoveObstacle(*this);
}

NavMeshFootprint NavMeshObstacle::Footprint() const {
    const glm::mat4 toWorld = transform().LocalToWorld();
    const glm::vec3 half = size_ * 0.5f;
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the side on one axis: i = 5 is +x, -y, +z.
        const glm::vec3 local = center_ + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                    (i & 4) ? half.z : -half.z);
        corners[static_cast<std::size_t>(i)] = glm::vec3(toWorld * glm::vec4(local, 1.0f));
    }
    NavMeshFootprint footprint;
    // Starts from a real corner, as the default of 0 would stretch a box floating between 2 and 3
    // down to the floor.
    footprint.bottom = corners[0].y;
    footprint.top = corners[0].y;
    for (const glm::vec3& c : corners) {
        footprint.bottom = std::min(footprint.bottom, c.y);
        footprint.top = std::max(footprint.top, c.y);
    }
    footprint.count = ConvexHull(corners, footprint.points);
    return footprint;
}

void NavMeshObstacle::OnEnable() { GetWorld().Navigation().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
    if (world_ != nullptr) world_->RemoveObstacle(*this);
}

}  // namespace Platform
