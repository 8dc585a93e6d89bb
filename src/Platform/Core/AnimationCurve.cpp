/*
 * Keeps keys sorted by time and blends between the two around the requested time with a cubic
 * Hermite segment.
 */
#include "Platform/Core/AnimationCurve.h"

#include <algorithm>

namespace Platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }

// Both tangents equal the slope, which makes the cubic straight: Linear(2, 6) at 0.25 gives 3.
AnimationCurve AnimationCurve::Linear(float from, float to) {
    const float slope = to - from;
    return AnimationCurve({CurveKey{0.0f, from, slope, slope}, CurveKey{1.0f, to, slope, slope}});
}

void AnimationCurve::SetKeys(std::vector<CurveKey> keys) {
    keys_ = std::move(keys);
    // Evaluate's binary search needs this order; keys at equal times keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns leave a time strictly inside the keys, so `upper` has a key before it.
    const auto upper = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *upper;
    const CurveKey& a = *(upper - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time, so they are scaled by the segment's length.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Platform
