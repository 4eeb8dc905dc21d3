/*
 * Checks a curve's value at, between and beyond its keys for constant, linear and smooth segments,
 * where a segment follows the mode of the key that starts it.
 */
#include "engine/anim/AnimationCurve.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurve, KeyModes) {
    engine::AnimationCurve c;
    c.AddKey(0.0f, 0.0f, engine::KeyMode::Constant);
    c.AddKey(1.0f, 10.0f, engine::KeyMode::Linear);
    c.AddKey(2.0f, 20.0f, engine::KeyMode::Smooth);
    c.AddKey(3.0f, 0.0f, engine::KeyMode::Linear);
    struct Case {
        float t;
        float v;
    };
    // The 2..3 segment is a cubic with tangent 0 at 3 and (0 - 10) / 2 = -5 at 2.
    const Case cases[] = {
        {-1.0f, 0.0f},
        {0.0f, 0.0f},
        {0.99f, 0.0f},
        {1.0f, 10.0f},
        {1.25f, 12.5f},
        {2.0f, 20.0f},
        {2.5f, 20.0f * 0.5f + 0.125f * -5.0f},
        {3.0f, 0.0f},
        {9.0f, 0.0f},
    };
    // Carried from one call to the next as a hint to the current segment; the result must equal a
    // lookup without it.
    int cursor = 0;
    for (const Case& k : cases) {
        EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-4) << "at " << k.t;
        EXPECT_NEAR(c.Evaluate(k.t, cursor), k.v, 1e-4) << "at " << k.t << " with a cursor";
    }
    // Going back in time with a cursor still finds the right segment.
    EXPECT_NEAR(c.Evaluate(1.5f, cursor), 15.0f, 1e-4);
}

TEST(AnimationCurve, SmoothBetweenTwoKeysEasesInAndOut) {
    engine::AnimationCurve c;
    c.AddKey(0.0f, 0.0f, engine::KeyMode::Smooth);
    c.AddKey(1.0f, 1.0f, engine::KeyMode::Smooth);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6);
    // Smoothstep is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and 0.75 mirrors it.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-6);  // smoothstep
    EXPECT_NEAR(c.Evaluate(0.75f), 0.84375f, 1e-6);
}

}  // namespace
