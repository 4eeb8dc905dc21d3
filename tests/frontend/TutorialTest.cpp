#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/ChargingGageController.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/None.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/FingerControllerForTutorial.hpp"
#include "frontend/Tutorial.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

class TutorialTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override { ASSERT_TRUE(h.RunUntilStartupDone()); }

    Tutorial& T() { return *Tutorial::instance; }
    FingerControllerForTutorial& F() { return *T().SCRT_FingerController; }
    Player& P() { return *Player::instance; }
    Vec2 PlayerPos() { return P().transform()->position().xy(); }
    const std::string& Title() { return T().TXT_Title->text; }

    // The tutorial stage without its enemy, so that the registry holds only what a test puts there.
    void StageWithoutEnemy(const char* kind, const char* option) {
        GM::instance->TutorialStart(kind, option);
        HiddenLevelController::instance->StopAllCoroutines();
    }
};

TEST_F(TutorialTest, TheFingerTapsAndSwipesThroughThePlayersOwnInput) {
    StageWithoutEnemy(Consts::Popup::Combo, "");
    h.StepSeconds(0.5);
    ASSERT_NE(T().SCRT_FingerController, nullptr);
    EXPECT_FALSE(F().fingerShown()) << "the finger hides until it acts";

    // A tap on empty ground: the fighter teleports there.
    const Vec2 spot = PlayerPos() + Vec2{6.0f, 0.0f};
    F().SetTouchPos(false, spot, spot);
    F().Tap();
    h.StepPhysics(1);
    EXPECT_TRUE(F().fingerShown());
    EXPECT_NE(TouchEvent::instance->releaseWorldPos, spot) << "the finger presses before it taps";
    h.StepSeconds(0.2);
    EXPECT_EQ(TouchEvent::instance->releaseWorldPos, spot);
    h.StepSeconds(0.5);
    EXPECT_FALSE(F().fingerShown());
    EXPECT_NEAR(PlayerPos().x, spot.x, 1.0f);

    // A swipe: circles and bar show while it moves, then the swipe goes in from down to up.
    const Vec2 down = PlayerPos() + Vec2{0.0f, 4.0f};
    const Vec2 up = PlayerPos() + Vec2{5.0f, 6.0f};
    F().SetTouchPos(false, down, up);
    F().Swipe();
    h.StepPhysics(3);
    EXPECT_TRUE(F().Rect_CircleList[0]->gameObject()->activeSelf());
    EXPECT_TRUE(F().Rect_Rectangle->gameObject()->activeSelf());
    EXPECT_GT(F().dist, 0.0f) << "the bar stretches after the finger";
    h.StepSeconds(0.2);
    EXPECT_FALSE(F().Rect_CircleList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(F().Rect_Rectangle->gameObject()->activeSelf());
    EXPECT_FALSE(F().CO_ShowDragEffect.IsRunning());
    EXPECT_EQ(TouchEvent::instance->touchDownWorldPos, down);
    EXPECT_EQ(TouchEvent::instance->releaseWorldPos, up);
}

// A swipe toward a point runs from above the player, 300 canvas units long, half of it behind.
TEST_F(TutorialTest, ASwipeTowardAPointStartsHalfBehindAndReaches300Units) {
    StageWithoutEnemy(Consts::Popup::Combo, "");
    h.StepSeconds(0.2);
    const Vec2 eye = PlayerPos() + Vec2{0.0f, FingerControllerForTutorial::kSwipeFromAbove};
    struct Case {
        const char* name;
        Vec2 offset;
        Vec2 expected;
    };
    const Case cases[] = {
        {"straight right", {8.0f, 0.0f}, {300.0f, 0.0f}},
        {"straight down", {0.0f, -1.0f}, {0.0f, -300.0f}},
        {"up and left", {-3.0f, 4.0f}, {-180.0f, 240.0f}},
        {"the point itself: no direction", {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        F().SwipeToTheTarget(eye + c.offset);
        EXPECT_NEAR(F().touchCanvasPos[1].x, c.expected.x, 0.01f);
        EXPECT_NEAR(F().touchCanvasPos[1].y, c.expected.y, 0.01f);
        EXPECT_NEAR(F().touchCanvasPos[0].x, -c.expected.x / 2, 0.01f);
        EXPECT_NEAR(F().touchCanvasPos[0].y, -c.expected.y / 2, 0.01f);
        Vec2 world = Calc::CanvasPosToWorldPos(F().touchCanvasPos[1]);
        EXPECT_NEAR(F().touchWorldPos[1].x, world.x, 0.01f)
            << "the injected points are the canvas points' world points";
    }
}

// A target is the closest enemy on screen that stands on the ground within 11 units; without
// one the demonstration waits and never taps.
TEST_F(TutorialTest, WithoutAGroundedEnemyInReachTheDemonstrationWaits) {
    struct Case {
        const char* name;
        Vec2 offset;
        bool valid;
    };
    const Case cases[] = {
        {"no enemy", {}, false},
        {"in the air", {5.0f, 4.0f}, false},
        {"too far", {11.5f, 0.0f}, false},
        {"on the ground in reach", {6.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageWithoutEnemy(Consts::Popup::ChargedAttack, "singleLoop");
        h.StepSeconds(0.2);
        Enemy& row = AllObjectsInfo::enemy[7];
        if (c.offset != Vec2{}) {
            row.pos = {PlayerPos().x + c.offset.x, 1.0f + c.offset.y};
            row.hp = 100.0f;
        }
        EXPECT_EQ(Tutorial::FindValidTarget() == 7, c.valid);
        if (!c.valid) {
            const Vec2 before = TouchEvent::instance->releaseWorldPos;
            h.StepSeconds(4.0);
            EXPECT_EQ(TouchEvent::instance->releaseWorldPos, before) << "no tap";
            EXPECT_FALSE(F().fingerShown());
        }
        row = Enemy{};
    }
}

// Changing the weapon drops the one in hand at once and takes the new one with its power, its
// clips, and the helm behind the bow's arm.
TEST_F(TutorialTest, ChangeWeaponTakesTheNewWeaponWholly) {
    StageWithoutEnemy(Consts::Popup::Combo, "");
    struct Case {
        int weapon;
        int kind;
        int helmOrder;
    };
    const Case cases[] = {{5, 5, 1000}, {7, 7, 2}, {1, 1, 2}, {12, 5, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        T().ChangeWeapon(c.weapon);
        ASSERT_NE(P().SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(P().grabingWeaponID, c.weapon);
        EXPECT_EQ(P().SCRT_WeaponAbility->weaponID, c.weapon);
        EXPECT_EQ(P().basicWeaponAtkPower, P().SCRT_WeaponAbility->attackPower);
        EXPECT_EQ(P().GetKindOfWeaponNumber(), c.kind);
        ASSERT_NE(P().SR_Helm, nullptr);
        EXPECT_EQ(P().SR_Helm->sortingOrder, c.helmOrder);
    }
    h.StepPhysics(2);
    EXPECT_EQ(Calc::CountTheActivatingObjects(Consts::Obj::ThrowingWeapon3), 0);
}

TEST_F(TutorialTest, TheComboOfANewlyUnlockedWeaponIsShownWithThatWeapon) {
    T().ChangeWeapon(1);
    T().weaponIdForTutorial = {9, 1};
    GM::instance->TutorialStart(Consts::Popup::Combo, "");
    EXPECT_EQ(P().grabingWeaponID, 9);
    EXPECT_EQ(Title(), "Battle Axe combo");
    EXPECT_TRUE(T().co.IsRunning());

    // Bare hands have no combo: the overlay shows, with no demonstration.
    T().weaponIdForTutorial = {-1, 1};
    T().TXT_Title->text = "unchanged";
    T().ShowCombo(0);
    EXPECT_TRUE(T().GO_Container->activeSelf());
    EXPECT_EQ(Title(), "unchanged");
    EXPECT_FALSE(T().co.IsRunning());
}

// The real stage and its enemy: the finger taps the target until the charge is full, the
// charged swipe goes off, and the skill popup's demonstration moves on to the next weapon kind
// while the help icon's stays with its weapon.
TEST_F(TutorialTest, TheChargedAttackDemonstrationPlaysOnTheRealStage) {
    struct Case {
        const char* option;
        const char* first;
        const char* next;
        int kindAfter;
    };
    const Case cases[] = {
        {"", "Charged Attack : Sword", "Charged Attack : Battle Axe", 2},
        {"singleLoop", "Charged Attack : Spear", nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 3;
        // The gauge works from the first helm on.
        FileManager::SetInt(Consts::File::CurrentUnlockedHelmNumber, 1);
        GM::instance->TutorialStart(Consts::Popup::ChargedAttack, c.option);
        EXPECT_EQ(Title(), c.first);
        int taps = 0;
        bool charged = false, released = false, titleKept = true;
        Vec2 lastTap = TouchEvent::instance->releaseWorldPos;
        for (int s = 0; s < 600; ++s) {
            h.StepSeconds(0.1);
            if (TouchEvent::instance->releaseWorldPos != lastTap) ++taps;
            lastTap = TouchEvent::instance->releaseWorldPos;
            if (ChargingGageController::Ready())
                charged = true;
            else if (charged)
                released = true;
            if (c.next && Title() == c.next) break;
            if (!c.next) {
                titleKept = titleKept && (Title() == c.first || Title().empty());
                if (released && s > 100) break;
            }
        }
        EXPECT_GT(taps, 1) << "one tap each time the fighter stops attacking";
        EXPECT_TRUE(charged);
        EXPECT_TRUE(released) << "the charged swipe spends the gauge";
        if (c.next)
            EXPECT_EQ(Title(), c.next);
        else
            EXPECT_TRUE(titleKept);
        EXPECT_EQ(T().kindOfWeapon, c.kindAfter);
    }
}

// The fighter on the tutorial stage beats its practice enemy every so often; the stage fields the
// next one, so the skill popup's demonstration plays every weapon kind in turn and starts over.
TEST(TutorialStageTest, TheChargedAttackDemonstrationRunsThroughEveryWeaponKind) {
    GameHarness h(3);
    ASSERT_TRUE(h.RunUntilStartupDone());
    FileManager::SetInt(Consts::File::CurrentUnlockedHelmNumber, 1);
    GM::instance->TutorialStart(Consts::Popup::ChargedAttack, "");
    const std::vector<std::string> order = {
        "Charged Attack : Sword",      "Charged Attack : Battle Axe", "Charged Attack : Spear",
        "Charged Attack : War Hammer", "Charged Attack : Bow",        "Shock Stun Ball : Bow",
        "Charged Attack : Staff",      "Charged Attack : Blade",      "Charged Attack : Sword",
    };
    std::vector<std::string> seen;
    int beaten = 0;
    bool fielded = false;
    for (int s = 0; s < 4000 && seen.size() < order.size(); ++s) {
        const std::string& title = Tutorial::instance->TXT_Title->text;
        if (seen.empty() || seen.back() != title) seen.push_back(title);
        const bool now = !Calc::IsEmptyField();
        beaten += fielded && !now;
        fielded = now;
        h.StepSeconds(0.1);
    }
    EXPECT_EQ(seen, order);
    EXPECT_GE(beaten, 1) << "the demonstration needed more than its first enemy";
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Tutorial);
}

// The blade combo beats its enemy too: after each one the next comes in, and the finger goes on.
TEST(TutorialStageTest, TheBladeComboGoesOnAfterItsEnemyIsBeaten) {
    GameHarness h(1);
    ASSERT_TRUE(h.RunUntilStartupDone());
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 7;
    GM::instance->TutorialStart(Consts::Popup::Combo, "");
    ASSERT_EQ(Tutorial::instance->TXT_Title->text, "Blade combo");
    int beaten = 0, tapsAfter = 0;
    bool fielded = false;
    Vec2 lastTap = TouchEvent::instance->releaseWorldPos;
    for (int s = 0; s < 2000 && beaten < 2; ++s) {
        h.StepSeconds(0.1);
        const bool now = !Calc::IsEmptyField();
        beaten += fielded && !now;
        fielded = now;
        if (TouchEvent::instance->releaseWorldPos != lastTap && beaten > 0) ++tapsAfter;
        lastTap = TouchEvent::instance->releaseWorldPos;
    }
    ASSERT_EQ(beaten, 2);
    EXPECT_GT(tapsAfter, 2) << "the finger plays on against the next enemy";
    h.StepSeconds(2.5);
    EXPECT_FALSE(Calc::IsEmptyField()) << "2 s after the field empties the next enemy is there";
}

}  // namespace
