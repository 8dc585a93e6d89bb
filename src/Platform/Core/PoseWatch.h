#pragma once
// Remembers the pose versions of a transform and of its ancestors, so that a cache of its
// world pose (a collider's volume, a label turned to the camera) can tell at the cost of a
// walk up the chain whether anything that places it was set since.
/// A chain deeper than kDepth counts as changed at every look.

#include <cstdint>

namespace Platform {

class Transform;

class PoseWatch {
public:
    static constexpr int kDepth = 8;

    /// True when `transform` or an ancestor had its position, rotation, scale or parent set
    /// since the last Take, or before the first.
    bool Changed(const Transform& transform) const;
    void Take(const Transform& transform);

private:
    std::uint32_t versions_[kDepth] = {};
    int depth_ = -1;  // -1 before the first Take
};

}  // namespace Platform
