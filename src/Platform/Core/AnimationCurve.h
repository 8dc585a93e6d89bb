#pragma once
// A float curve made of keys with tangents, evaluated with cubic Hermite segments; time
// outside the keys is clamped to the first or last key. The game samples it on [0, 1].

#include <vector>

namespace Platform {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    /// A straight line from (0, from) to (1, to).
    static AnimationCurve Linear(float from, float to);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    void SetKeys(std::vector<CurveKey> keys);

private:
    std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace Platform
