/*
 * Turns presses and releases into the player's pending command and follows that command until the
 * player has moved. A gesture is fed in as pixels and leaves its command on the player; the
 * physics loop then takes two steps over a move, the first to arm it and the second to teleport.
 * Tests of the command therefore look at it before any physics step, and tests of the movement
 * step physics once or twice. What a gesture means depends on its length, on the enemy under it,
 * on the weapon and on the attack being played.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RealTimeData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/PlayerFixture.hpp"

namespace {

using engine::Vec2;
using Cmd = Consts::motionCommander;

class TouchEventTest : public PlayerFixture {
public:
    /// Press at one pixel, release at another a frame later; returns after the release frame,
    /// before the loop's next physics step has taken the command.
    void Gesture(Vec2 pressPixel, Vec2 releasePixel) {
        // Press and release are queued for two successive frames, and exactly those two are
        // stepped. Stepping further would let the physics loop use up the command before a test
        // could read it.
        h().input().At(0, {engine::InputEvent::Kind::PointerDown, pressPixel});
        h().input().At(1, {engine::InputEvent::Kind::PointerUp, releasePixel});
        h().StepFrames(2);
    }
    // Equal pixels make the distance 0, which is a tap and not a swipe. The world point is
    // converted with the camera as it stands at the call.
    void TapAt(Vec2 world) { Gesture(Pixel(world), Pixel(world)); }
};

TEST_F(TouchEventTest, SwipeThresholdGrowsWithTheScreen) {
    EXPECT_NEAR(TouchEvent::SwipeThreshold(1080, 1920), 132.208f, 1e-3f);
    // The tests run on a screen of 1280 by 720, and the player's touch handler must have worked
    // out its limit from that size.
    EXPECT_FLOAT_EQ(T().minSwipeDistance, TouchEvent::SwipeThreshold(1280, 720));
}

// What one gesture leaves as the pending command, by weapon, running move and target.
TEST_F(TouchEventTest, GestureBecomesTheCommandOfTheCase) {
    enum class G { Tap, AtThreshold, PastThreshold };
    // onEnemy puts an enemy under the press; attackingAfter tells whether the gesture cut the
    // running attack short.
    struct Case {
        const char* name;
        int weapon;
        const char* state;  // played with attackingNow set; null: idle, not attacking
        bool onEnemy;
        G gesture;
        int command;
        bool attackingAfter;
    };
    // A tap on an enemy is dropped during a swipe attack or the Sword's spin, but cuts the Bow's
    // shot and the Blade's guard short. The Bow and Sword rows play the same state, so only the
    // weapon decides between them. A tap on empty ground is accepted during a swipe attack and
    // leaves the attack flag set.
    const Case cases[] = {
        {"tap on empty ground", 0, nullptr, false, G::Tap, Cmd::DoJustMove, false},
        {"tap on an enemy", 0, nullptr, true, G::Tap, Cmd::DoMoveToTheEnemyAndAttack, false},
        {"tap on an enemy with a Staff", 6, nullptr, true, G::Tap, Cmd::DoAttackImmediately, false},
        {"tap on an enemy during a swipe attack", 0, "Figgan_SwipeAttack", true, G::Tap, Cmd::DoNothing, true},
        {"tap on empty ground during a swipe attack", 0, "Figgan_SwipeAttack", false, G::Tap, Cmd::DoJustMove, true},
        {"tap on an enemy during the Bow's charged shot", 5, "Figgan_SpecialMotionZero", true, G::Tap,
         Cmd::DoMoveToTheEnemyAndAttack, false},
        {"tap on an enemy during the Sword's charged spin", 1, "Figgan_SpecialMotionZero", true, G::Tap, Cmd::DoNothing,
         true},
        {"tap on an enemy during the Blade's guard", 7, "Figgan_Guard", true, G::Tap, Cmd::DoMoveToTheEnemyAndAttack,
         false},
        {"release exactly at the swipe threshold", 0, nullptr, false, G::AtThreshold, Cmd::DoJustMove, false},
        {"release one pixel past the threshold", 0, nullptr, false, G::PastThreshold, Cmd::DoSwipeAttack, false},
        {"swipe starting on an enemy", 0, nullptr, true, G::PastThreshold, Cmd::DoSwipeAttack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        RealTimeData::etc[Consts::Etc::SelectedWeaponID] = c.weapon;
        StartArea();
        // The weapon rows would mean nothing if the start had fallen back to another weapon.
        ASSERT_EQ(P().GetKindOfWeaponNumber(), c.weapon);

        // The screen's left edge at mid height: a press there and a release d pixels to the
        // right are exactly d apart.
        Vec2 press{0.0f, 360.0f};
        engine::Camera* cam = engine::Camera::main();
        Vec2 pressWorld = cam->ScreenToWorldPoint({press.x, press.y, 0.0f}).xy();
        // Neither 0 nor -1, so a handler that reported its first row or no enemy could not pass by
        // chance.
        const int slot = 7;
        if (c.onEnemy) PutEnemy(slot, pressWorld);
        if (c.state) {
            // Both the state and the flag are set, since the handler has to see an attack that is
            // really under way.
            P().at->Play(c.state, -1, 0.0f);
            P().attackingNow = true;
        }
        float d = T().minSwipeDistance;
        Vec2 release = press;
        if (c.gesture == G::AtThreshold) release.x += d;
        // The limit itself still counts as a tap: a release exactly d away moves the player, and
        // one at d + 1 attacks.
        if (c.gesture == G::PastThreshold) release.x += d + 1.0f;
        Gesture(press, release);

        EXPECT_EQ(P().motionCommander, c.command);
        EXPECT_EQ(P().attackingNow, c.attackingAfter);
        if (c.gesture == G::Tap) {
            // -1 stands for no enemy. Swipes are left out here, so these rows set no rule for
            // which enemy a swipe leaves selected.
            EXPECT_EQ(T().getEnemyNumberOnTouched, c.onEnemy ? slot : -1);
            EXPECT_EQ(T().currentEnemyNumber, c.onEnemy ? slot : -1);
        }
        EXPECT_EQ(T().touchDownMousePos, press);
        EXPECT_EQ(T().releaseMousePos, release);
    }
}

TEST_F(TouchEventTest, ATapOnGroundArmsForOneStepThenTeleportsTwoUnitsBelowTheTouch) {
    StartArea();
    TapAt({6.0f, 9.0f});
    Vec2 before = Pos();
    // Later positions are compared with this recorded point rather than with 6 and 9, because a
    // shaking camera shifts the world point that a pixel stands for.
    Vec2 r = T().releaseWorldPos;
    EXPECT_NEAR(r.x, 6.0f, 0.3f);  // the landing shook the camera

    ASSERT_TRUE(h().StepPhysics(1));
    // The first step only arms the move: the command changes to 1001 and the hurt box goes off,
    // while the player stays where it is.
    EXPECT_EQ(P().motionCommander, 1001);
    EXPECT_FALSE(P().COL_HitBox->enabled());
    EXPECT_NEAR(Pos().x, before.x, 1e-4f);

    ASSERT_TRUE(h().StepPhysics(1));
    // The second step clears the command and moves the player: a touch near height 9 puts it near
    // height 7.
    EXPECT_EQ(P().motionCommander, Cmd::DoNothing);
    EXPECT_FLOAT_EQ(Pos().x, r.x);
    EXPECT_FLOAT_EQ(Pos().y, r.y - 2.0f);
    EXPECT_TRUE(P().FacingRight());
    EXPECT_TRUE(P().at->IsName("Figgan_Dash"));

    // The hurt box is back 0.04 s after the arming step.
    ASSERT_TRUE(h().StepPhysics(1));
    EXPECT_TRUE(P().COL_HitBox->enabled());
}

TEST_F(TouchEventTest, ATapBelowTheTouchHeightActsAtThatHeightAndNeverPutsThePlayerUnderTheFloor) {
    StartArea();
    TapAt({-6.0f, -3.0f});
    // The touch at -3 is raised before it is stored, so everything that reads the release point
    // sees the raised height.
    EXPECT_FLOAT_EQ(T().releaseWorldPos.y, TouchEvent::kMinTouchHeight);
    // Two steps, one to arm and one to move. Going 2 units below the touch would end under the
    // floor, so the height is held at 0.
    ASSERT_TRUE(h().StepPhysics(2));
    EXPECT_FLOAT_EQ(Pos().x, T().releaseWorldPos.x);
    EXPECT_FLOAT_EQ(Pos().y, 0.0f);
    EXPECT_FALSE(P().FacingRight());
}

TEST_F(TouchEventTest, ATapOnAnEnemyPutsThePlayerInFrontOfItFacingIt) {
    // expectX is written as the enemy's x plus or minus 3, the range of 2 and the size of 1 added
    // together.
    struct Case {
        const char* name;
        Vec2 enemy;
        float expectX;
        bool facingRight;
    };
    // attackRange.x is 2, the enemies' hitSize 1; the player stands at x 0.
    const Case cases[] = {
        {"far to the right", {12.0f, 2.0f}, 12.0f - 3.0f, true},
        {"far to the left", {-12.0f, 2.0f}, -12.0f + 3.0f, false},
        {"already within reach", {1.5f, 1.0f}, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        StartArea();
        // The distances in the table are counted from x 0, so the player is put there exactly and
        // keeps its height.
        P().transform()->SetPosition({0.0f, Pos().y, 0.0f});
        ASSERT_FLOAT_EQ(P().attackRange.x, 2.0f);
        PutEnemy(3, c.enemy);
        TapAt(c.enemy);
        ASSERT_EQ(P().motionCommander, Cmd::DoMoveToTheEnemyAndAttack);
        ASSERT_TRUE(h().StepPhysics(2));
        // In the third row the enemy is 1.5 away, less than 3, so the player turns to it without
        // moving sideways.
        EXPECT_FLOAT_EQ(Pos().x, c.expectX);
        EXPECT_FLOAT_EQ(Pos().y, 0.0f);  // enemy height - 2.7, raised to the floor
        EXPECT_EQ(P().FacingRight(), c.facingRight);
    }
}

// The second tap comes while the first move is still pending: neither is lost.
TEST_F(TouchEventTest, ADoubleTapMovesToEachPointInTurn) {
    StartArea();
    h().input().Tap(Pixel({-8.0f, 6.0f}), 0, 1);
    // This tap begins two frames after the first, before the first move has been carried out.
    h().input().Tap(Pixel({8.0f, 6.0f}), 2, 1);
    bool visitedFirst = false;
    for (int f = 0; f < 8; ++f) {
        h().StepFrames(1);
        // The player stays near the first point only briefly, so the visit is remembered from
        // whichever frame shows it.
        visitedFirst = visitedFirst || (Pos().x < -7.5f && Pos().x > -8.5f);
    }
    EXPECT_TRUE(visitedFirst);
    EXPECT_NEAR(Pos().x, 8.0f, 0.5f);
    // The taps were at height 6, and a move ends 2 units lower, at 4.
    EXPECT_NEAR(Pos().y, 4.0f, 0.5f);
}

TEST_F(TouchEventTest, WhileFrozenTouchesAreIgnoredAndAPendingCommandIsDropped) {
    StartArea();
    // A command is already waiting when the freeze begins, so this covers both the dropped command
    // and the ignored tap.
    P().motionCommander = Cmd::DoJustMove;
    P().freezingTime = 0.5f;
    TapAt({6.0f, 6.0f});
    EXPECT_EQ(P().motionCommander, Cmd::DoNothing);
    Vec2 before = Pos();
    // 0.2 s is well inside the freeze of 0.5 s; a tap that had been kept would show as a movement
    // here.
    h().StepSeconds(0.2);
    EXPECT_NEAR(Pos().x, before.x, 1e-3f);
    EXPECT_EQ(P().motionCommander, Cmd::DoNothing);
}

TEST_F(TouchEventTest, AfterThePlayerDiesTheTouchLoopEndsUntilTheNextStageStart) {
    StartArea();
    ASSERT_TRUE(T().CO_TouchEvent.IsRunning());
    P().hp = 0.0f;
    // The loop ends by itself when it sees health at 0; nothing stops it from outside.
    h().StepFrames(2);
    EXPECT_FALSE(T().CO_TouchEvent.IsRunning());
    // Health is restored before the tap, so the missing command must come from the ended loop and
    // not from the player being dead.
    P().hp = P().maxHP;
    TapAt({6.0f, 6.0f});
    EXPECT_EQ(P().motionCommander, Cmd::DoNothing);
    StartArea();
    EXPECT_TRUE(T().CO_TouchEvent.IsRunning());
}

TEST_F(TouchEventTest, TwoStageStartsInARowLeaveOneCommandLoop) {
    // The second start follows with no frame in between, so the loop begun by this one has had no
    // chance to end by itself.
    GM::instance->AreaStart();
    StartArea();
    TapAt({6.0f, 6.0f});
    Vec2 before = Pos();
    // A second loop would arm and teleport in the same step.
    ASSERT_TRUE(h().StepPhysics(1));
    EXPECT_NEAR(Pos().x, before.x, 1e-4f);
    ASSERT_TRUE(h().StepPhysics(1));
    // A single loop needs exactly this second step to reach the touched point.
    EXPECT_FLOAT_EQ(Pos().x, T().releaseWorldPos.x);
}

// A button on a screen canvas with its centre at pixel (1100, 600), 120 pixels wide.
TEST_F(TouchEventTest, AReleaseOverAButtonIsIgnoredButAPressOnOneCounts) {
    struct Case {
        const char* name;
        Vec2 press, release;
        int command;
    };
    // The button covers x 1040 to 1160, so 1020 is 20 pixels outside it. Press and release lie 80
    // pixels apart, short enough that the second row is still a tap and gives a move.
    const Case cases[] = {
        {"press on the field, release on the button", {1020, 600}, {1100, 600}, Cmd::DoNothing},
        {"press on the button, release on the field", {1100, 600}, {1020, 600}, Cmd::DoJustMove},
        {"press and release on the field", {1020, 600}, {1020, 600}, Cmd::DoJustMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        StartArea();
        engine::Scene& scene = h().scene();
        scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvas = engine::ui::RectTransform::Create(scene, "TestCanvas");
        canvas->gameObject()->AddComponent<engine::ui::Canvas>();
        auto* rect = engine::ui::RectTransform::Create(scene, "Button", canvas->transform());
        rect->SetSizeDelta({120, 120});
        // The position counts from the screen's centre at (640, 360), so pixel (1100, 600) becomes
        // (460, 240).
        rect->SetAnchoredPosition({1100 - 640, 600 - 360});
        rect->gameObject()->AddComponent<engine::ui::Image>();
        rect->gameObject()->AddComponent<engine::ui::Button>();
        Gesture(c.press, c.release);
        EXPECT_EQ(P().motionCommander, c.command);
        EXPECT_EQ(T().touchDownMousePos, c.press);  // a press is taken anywhere
    }
}

TEST_F(TouchEventTest, EasyTouchScriptsASwipeATapOrOnlyThePoint) {
    StartArea();
    PutEnemy(2, {10.0f, 2.0f});
    // Kind 0 stores the point but gives no command, although an enemy stands right there; kind 1
    // at the same point gives the attack.
    T().EasyTouch(0, {10.0f, 2.0f}, {});
    EXPECT_EQ(P().motionCommander, Cmd::DoNothing);
    EXPECT_EQ(T().releaseWorldPos, Vec2(10.0f, 2.0f));
    T().EasyTouch(1, {10.0f, 2.0f}, {});
    EXPECT_EQ(P().motionCommander, Cmd::DoMoveToTheEnemyAndAttack);
    // Kind 2 also uses its last argument, as the point where the swipe began.
    T().EasyTouch(2, {4.0f, 8.0f}, {1.0f, 2.0f});
    EXPECT_EQ(P().motionCommander, Cmd::DoSwipeAttack);
    EXPECT_EQ(T().touchDownWorldPos, Vec2(1.0f, 2.0f));
    // The swipe command is cleared first, so a command found after the next call could only come
    // from that call.
    P().motionCommander = Cmd::DoNothing;
    T().EasyTouch(3, {-4.0f, 8.0f}, {});
    EXPECT_EQ(P().motionCommander, Cmd::DoNothing);
    // Kind 3 changes nothing: the release point is still (4, 8) from the swipe, not (-4, 8).
    EXPECT_EQ(T().releaseWorldPos, Vec2(4.0f, 8.0f));
}

}  // namespace
