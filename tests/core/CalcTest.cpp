/*
 * Checks the general helpers of Calc: angles, segment intersection, reflection, time conversion,
 * shuffling, canvas coordinates and facing. The pure maths is tested with tables, while tests that
 * need random numbers, a camera or transforms build a harness first. Tests that change
 * process-wide state, such as the time zone or the generator's seed, set it themselves right
 * before the calls that depend on it.
 */
#include "core/Calc.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <numeric>

#include "core/Cam.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/CanvasList.hpp"
#include "tests/support/GameHarness.hpp"

using engine::Vec2;
using engine::Vec3;

TEST(Calc, WholeDegreeDirections) {
    struct Case {
        Vec2 a, b;
        int degrees;
    };
    // The last two rows guard the edges. (-1, -0.001) is just past 180 degrees and drops to 180.
    // (1, -1e-9) is a tiny negative angle: adding 360 to it in float rounds to 360 itself, which
    // must come out as 0.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0},    {{0, 0}, {0, 1}, 90},        {{0, 0}, {-1, 0}, 180},
        {{0, 0}, {0, -1}, 270}, {{0, 0}, {0, 0}, 0},         {{2, 3}, {3, 4}, 45},
        {{0, 0}, {1, -1}, 315}, {{0, 0}, {-1, -1e-3f}, 180}, {{0, 0}, {1, -1e-9f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.b.x << ", " << c.b.y << ")");
        int d = Calc::FindAngleBetweenTwoVectors(c.a, c.b);
        EXPECT_EQ(d, c.degrees);
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 360);
        float f = Calc::FindAngleBetweenTwoVectorsFloat(c.a, c.b);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 360.0f);
    }
}

TEST(Calc, SegmentIntersection) {
    struct Case {
        Vec2 p1, p2, pA;
        Vec3 pB;
        bool hit;
        Vec2 at;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0, 5}, true, {1, 1}},    // crossing; z of pB ignored
        {{0, 0}, {2, 0}, {0, 1}, {2, 1, 0}, false, {0, 0}},   // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0, 0}, false, {0, 0}},   // collinear overlap counts as parallel
        {{0, 0}, {2, 0}, {2, 0}, {2, 5, 0}, true, {2, 0}},    // touching at an end point
        {{0, 0}, {2, 0}, {3, -1}, {3, 1, 0}, false, {0, 0}},  // lines meet beyond the segment
        {{0, 0}, {0, 0}, {-1, 0}, {1, 0, 0}, false, {0, 0}},  // degenerate
    };
    for (const Case& c : cases) {
        // Starts away from zero, so the (0, 0) expected on a miss proves that the function writes
        // the output even then.
        Vec2 at{9, 9};
        EXPECT_EQ(Calc::LineSegmentsIntersection(c.p1, c.p2, c.pA, c.pB, at), c.hit);
        EXPECT_FLOAT_EQ(at.x, c.at.x);
        EXPECT_FLOAT_EQ(at.y, c.at.y);
    }
}

TEST(Calc, ReflectionIsTwiceTheSurfaceMinusTheLine) {
    for (float a : {10.0f, 45.0f, 135.0f, 200.0f, 300.0f}) {
        for (float b : {0.0f, 30.0f, 90.0f, 170.0f}) {
            Vec2 line{std::cos(a * engine::Mathf::Deg2Rad), std::sin(a * engine::Mathf::Deg2Rad)};
            Vec2 col{std::cos(b * engine::Mathf::Deg2Rad), std::sin(b * engine::Mathf::Deg2Rad)};
            // The line is scaled by 3 to show that its length does not affect the angle.
            float r = Calc::ReflectAngle(line * 3.0f, col, 0);
            EXPECT_GT(r, -360.0f);
            EXPECT_LE(r, 360.0f);
            // Compares modulo a full turn. For a = 200 and b = 0 the formula gives -200, which is
            // the same direction as 160.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(r, 2 * b - a), 0.0f, 1e-3f) << a << " off " << b;
        }
    }
    // A line without length has no direction, and the result is 0.
    EXPECT_FLOAT_EQ(Calc::ReflectAngle({0, 0}, {1, 0}, 7), 0.0f);
}

TEST(Calc, VelocityAnglesAndFacing) {
    EXPECT_FLOAT_EQ(Calc::FindAngleFromVelocity({-1, 0}), 180.0f);
    EXPECT_NEAR(Calc::FindAngleFromVelocity({0, -2}), -90.0f, 1e-4f);
    // The same downward velocity is -90 as a signed angle and 270 as an Euler angle.
    EXPECT_NEAR(Calc::VelocityToEulerAngle({0, -2, 0}).z, 270.0f, 1e-3f);
    // A looking direction of 1 means facing left, so angle 0 points to negative x.
    Vec3 left = Calc::AngleToVelocityWithLookingDirection(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(left.x, -1.0f);
    Vec3 right = Calc::AngleToVelocityWithLookingDirection(0.0f, -1.0f);
    EXPECT_FLOAT_EQ(right.x, 1.0f);
    // The angle is in radians: a quarter turn at distance 2 lands on (0, 2).
    Vec3 p = Calc::FindPosUsingDistAngle(2.0f, engine::Mathf::PI / 2);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
}

TEST(Calc, SpanTimeCountsUtcSecondsWhateverTheZone) {
    // 2024-03-31 01:30 UTC is half an hour before clocks in central Europe jump forward.
    const auto before = std::chrono::sys_days{std::chrono::year{2024} / 3 / 31} + std::chrono::minutes{90};
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    int a = Calc::ConvertToSpanTime(before);
    int b = Calc::ConvertToSpanTime(before + std::chrono::hours{1});
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // The zone is restored before the checks. tzset is needed after each change for the C library
    // to pick it up.
    tzset();
    EXPECT_EQ(a, 1711848600);
    // Local clocks jump two hours between these moments, yet the UTC difference stays one hour.
    EXPECT_EQ(b - a, 3600);
    // Two separate clock reads are compared, hence the tolerance of 2 seconds.
    EXPECT_NEAR(Calc::GetPhoneSpanTime(), static_cast<double>(std::time(nullptr)), 2.0);
    // Truncates toward zero.
    EXPECT_EQ(Calc::ConvertToSpanTime(std::chrono::system_clock::time_point{std::chrono::milliseconds{1999}}), 1);
}

TEST(Calc, ShuffleKeepsEveryEntryAndIsSeeded) {
    GameHarness h(5);
    // The scene's own routines draw while it is built.
    engine::Random::Instance().Seed(5);
    std::array<int, 10> a{};
    std::iota(a.begin(), a.end(), 0);
    auto out = Calc::ShuffleArray(std::span<int>(a));
    // The shuffle works in place: the returned span views the caller's own array.
    EXPECT_EQ(out.data(), a.data());
    std::array<int, 10> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);

    // The first shuffle advanced the generator, so it is seeded again to get the same order from
    // the same start.
    engine::Random::Instance().Seed(5);
    std::array<int, 10> again{};
    std::iota(again.begin(), again.end(), 0);
    Calc::ShuffleArray(std::span<int>(again));
    EXPECT_EQ(again, a);
}

TEST(Calc, NumbersAndStrings) {
    EXPECT_FLOAT_EQ(Calc::DifferenceBetweenTwoValues(-3.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(Calc::Percentage(1.0f, 4.0f), 0.25f);
    EXPECT_EQ(Calc::ApprendStrings("a", "", "b", {}, "c"), "abc");
    GameHarness h;
    EXPECT_FALSE(Calc::RandomTrueProbability(0, 1.0f));
    for (int i = 0; i < 50; ++i) {
        int r = Calc::ReturnRandomInt(2, 4);
        // The lower bound can be drawn, the upper one cannot.
        EXPECT_TRUE(r == 2 || r == 3);
    }
}

TEST(Calc, WorldAndCanvasRoundTrip) {
    GameHarness h{1, GameHarness::SceneKind::Empty};
    auto* camGo = h.scene().CreateGameObject("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    // The orthographic size is half the view height, so y = 17 is the top edge, 10 units above the
    // camera. It maps to half of 900, which makes 45 canvas units per world unit.
    cam->orthographicSize = 10.0f;
    camGo->transform()->SetPosition({3, 7, -10});
    h.scene().CreateGameObject("canvas")->AddComponent<CanvasList>()->TF_CanvasList = {{0, 0, 1600, 900}};

    // The camera centre is the canvas centre; the view's right edge is half the canvas width.
    Vec2 c = Calc::WorldPosToCanvasPos({3, 7});
    EXPECT_NEAR(c.x, 0.0f, 1e-3f);
    EXPECT_NEAR(c.y, 0.0f, 1e-3f);
    Vec2 top = Calc::WorldPosToCanvasPos({3, 17});
    EXPECT_NEAR(top.y, 450.0f, 1e-2f);
    Vec2 w = Calc::CanvasPosToWorldPos(Calc::WorldPosToCanvasPos({-4.5f, 2.25f}));
    EXPECT_NEAR(w.x, -4.5f, 1e-3f);
    EXPECT_NEAR(w.y, 2.25f, 1e-3f);
}

TEST(Calc, SightAndLooking) {
    GameHarness h;
    auto* a = h.scene().CreateGameObject("a")->transform();
    auto* b = h.scene().CreateGameObject("b")->transform();
    a->SetPosition({0, 0, 0});
    b->SetPosition({-5, 0, 0});
    // The target is about 11.3 degrees off the x axis, inside the limit of 15. The next one, at 45
    // degrees, is outside.
    EXPECT_TRUE(Calc::IsTargetInSight(*a, {5, 1, 0}, 15.0f));
    EXPECT_FALSE(Calc::IsTargetInSight(*a, {5, 5, 0}, 15.0f));
    EXPECT_TRUE(Calc::IsTargetInSight(*a, {0, 0, 0}, 0.0f));  // a target on top of tf: zero direction
    a->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Calc::IsLookingAtTheTarget(*a, *b));  // faces left, target on the left
    // A positive x scale faces left, so a negative value points to the front. Flipping the scale
    // below reverses both answers.
    EXPECT_TRUE(Calc::IsLookingAtTheFront(*a, -2.0f));
    a->SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(Calc::IsLookingAtTheTarget(*a, *b));
    EXPECT_TRUE(Calc::IsLookingAtTheFront(*a, 2.0f));
    // Zero points neither way and does not count as the front.
    EXPECT_FALSE(Calc::IsLookingAtTheFront(*a, 0.0f));
}
