/*
 * Checks the values of animation curves against numbers worked out by hand. One test samples three
 * curves at shared times, inside and beyond their keys; the other covers key order, exact values
 * at keys, and curves with no key or only one.
 */
#include <gtest/gtest.h>

#include "Platform/Core/AnimationCurve.h"

namespace {

using Platform::AnimationCurve;
using Platform::CurveKey;

TEST(AnimationCurveTest, SamplesBetweenKeysAndClampsOutside) {
    struct Case {
        float time;
        float linear;  // Linear(2, 10)
        float eased;   // keys (0, 0) and (1, 1) with flat tangents
        float hump;    // keys (0, 0) and (1, 0), leaving upward with slope 2, arriving with -2
    };
    // With flat tangents the eased curve is 3t² - 2t³, at 0.25 0.1875 - 0.03125 = 0.15625. The
    // hump is 2t(1 - t), at 0.25 0.375.
    const Case cases[] = {
        {-1.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f, 0.0f},        {0.25f, 4.0f, 0.15625f, 0.375f},
        {0.5f, 6.0f, 0.5f, 0.5f},  {0.75f, 8.0f, 0.84375f, 0.375f}, {1.0f, 10.0f, 1.0f, 0.0f},
        {3.0f, 10.0f, 1.0f, 0.0f},
    };
    const AnimationCurve linear = AnimationCurve::Linear(2, 10);
    const AnimationCurve eased({CurveKey{0, 0, 0, 0}, CurveKey{1, 1, 0, 0}});
    // The third number of a key is its incoming slope and the fourth its outgoing one.
    const AnimationCurve hump({CurveKey{0, 0, 0, 2}, CurveKey{1, 0, -2, 0}});
    for (const Case& c : cases) {
        EXPECT_NEAR(linear.Evaluate(c.time), c.linear, 1e-5f) << "linear at " << c.time;
        EXPECT_NEAR(eased.Evaluate(c.time), c.eased, 1e-5f) << "eased at " << c.time;
        EXPECT_NEAR(hump.Evaluate(c.time), c.hump, 1e-5f) << "hump at " << c.time;
    }
}

TEST(AnimationCurveTest, KeysAreSortedAndPassedThroughExactly) {
    // Given out of order on purpose; the constructor has to sort by time.
    const AnimationCurve curve({CurveKey{1, 4, 0, 0}, CurveKey{0, 0, 0, 0}, CurveKey{0.5f, 9, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 9.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 4.0f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 6.5f, 1e-5f);  // flat ends: halfway in value at halfway in time

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // A single key makes a constant: its slopes of 1 must not show on either side.
    const AnimationCurve single({CurveKey{0.3f, 7, 1, 1}});
    EXPECT_FLOAT_EQ(single.Evaluate(0.0f), 7.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(0.9f), 7.0f);
}

}  // namespace
