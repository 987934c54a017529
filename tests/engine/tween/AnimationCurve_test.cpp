#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, HermiteSegmentsMatchHandComputedValues) {
    // Straight line with matching tangents stays a line; zero tangents give the smoothstep.
    const AnimationCurve line = AnimationCurve::Linear();
    const AnimationCurve smooth = AnimationCurve::EaseInOut();
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    } cases[] = {
        {&line, 0.25f, 0.25f},      {&line, 0.5f, 0.5f},   {&line, 0.9f, 0.9f},
        {&smooth, 0.25f, 0.15625f}, {&smooth, 0.5f, 0.5f}, {&smooth, 0.75f, 0.84375f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << c.t;
}

TEST(AnimationCurve, UsesTheSpanOfEachSegmentAndCanOvershoot) {
    // Keys at 0, 2 and 3; a steep out tangent at the middle key pushes the last segment above 1.
    const AnimationCurve curve{{0, 0, 0, 0}, {2, 1, 0, 3}, {3, 1, 0, 0}};
    EXPECT_NEAR(curve.Evaluate(1), 0.5f, 1e-5f);  // smoothstep over a span of 2
    // s = 0.5 on the last segment: h10 * span * out = 0.125 * 1 * 3 above the flat 1.
    EXPECT_NEAR(curve.Evaluate(2.5f), 1.375f, 1e-5f);
    EXPECT_GT(curve.Evaluate(2.5f), 1.0f);
}

TEST(AnimationCurve, HoldsEndValuesOutsideItsKeysAndSortsKeys) {
    const AnimationCurve curve{{1, 5, 0, 0}, {0, 2, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 5);
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 1);
}

TEST(AnimationCurve, DegenerateCurves) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve{}.LastKeyTime(), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{0.3f, 0.7f, 9, 9}}.Evaluate(0.1f)), 0.7f);
    EXPECT_FLOAT_EQ((AnimationCurve{{0.3f, 0.7f, 9, 9}}.Evaluate(5)), 0.7f);
    // A stepped segment holds the left value; keys at one time: the later one wins.
    EXPECT_FLOAT_EQ((AnimationCurve{{0, 0, 0, inf}, {1, 1, 0, 0}}.Evaluate(0.9f)), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 4, 0, 0}}.Evaluate(1)), 4);
}
