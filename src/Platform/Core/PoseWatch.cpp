/*
 * Compares the pose versions stored for a transform and its ancestors with their present ones.
 */
#include "Platform/Core/PoseWatch.h"

#include "Platform/Core/Transform.h"

namespace Platform {

bool PoseWatch::Changed(const Transform& transform) const {
    if (depth_ < 0) return true;
    int depth = 0;
    for (const Transform* t = &transform; t != nullptr; t = t->Parent(), ++depth) {
        if (depth == kDepth || t->PoseVersion() != versions_[depth]) return true;
    }
    // A shortened chain can match every version it reached, so its length counts too.
    return depth != depth_;
}

void PoseWatch::Take(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = &transform; t != nullptr && depth < kDepth; t = t->Parent()) {
        versions_[depth++] = t->PoseVersion();
    }
    depth_ = depth;
}

}  // namespace Platform
