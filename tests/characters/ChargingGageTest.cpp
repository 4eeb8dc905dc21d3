/*
 * Covers the charge gauges of the player and of computer-controlled fighters, and the small health
 * bar above a character. Attacks add charge by weapon kind until the gauge is ready; the flag
 * attackingNow decides when charge may drain or be cleared, so the tests set and clear it by hand
 * around their attacks. The player's gauge, GM and TouchEvent are reached through shared
 * instances, which is why Init is called again before the player's cases. Time is stepped in
 * seconds or physics steps to watch draining, hiding and blinking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "characters/ChargingGageController.hpp"
#include "characters/ChargingGageControllerForEnemy.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HPBarOnCharacter.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Pool.hpp"
#include "enemies/CommonEnemy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "tests/support/PlayerFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kSword = 1, kStaff = 6, kBlade = 7;

// The player in an area with an empty field and the first helm open, past the first-play hints.
class ChargingGageTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        FileManager::SetInt(Consts::File::CurrentUnlockedHelmNumber, 1);
        StartAreaOnAnEmptyField();
        // Hold drops the old weapon only when this pointer is set, so from null the first Hold is
        // a plain pick-up.
        P().SCRT_WeaponAbility = nullptr;
    }
    ChargingGageController& G() { return *ChargingGageController::instance; }
    // Swaps weapons in a fixed order: drop what is held, take the new one, then record its id. The
    // drop reads grabingWeaponID, so writing the new id earlier would drop the wrong weapon. An id
    // of 0 means bare hands.
    void Hold(int id) {
        if (P().SCRT_WeaponAbility) P().WeaponGetOrDrop("Player", false, 1, P().grabingWeaponID, -99);
        P().WeaponGetOrDrop("Player", true, id != 0 ? 1 : 0, id, -1);
        P().grabingWeaponID = id;
    }
    /// Attacks in a row, each held on (no drain between them).
    void Attacks(int n) {
        // Left on when the helper returns, so the charge stays put until the test clears the flag
        // and starts the drain.
        P().attackingNow = true;
        for (int i = 0; i < n; ++i) G().AddChargingGage();
    }
    // Entry 0 of the list is the frame and entry 1 the part that fills.
    float FrameAlpha() { return G().IMG_ChargingGageList[0]->color.a; }
};

TEST_F(ChargingGageTest, GainsByWeaponKindAndTheFullMark) {
    struct Case {
        const char* what;
        int helm;
        int weapon;
        int attacks;
        int value;
        bool ready;
    } cases[] = {
        {"no helm yet: the gauge never moves", 0, kSword, 4, 0, false},
        {"three sword attacks", 1, kSword, 3, 90, false},
        {"four sword attacks", 1, kSword, 4, 120, true},
        {"two staff attacks", 1, kStaff, 2, 90, false},
        {"three staff attacks", 1, kStaff, 3, 135, true},
        {"three blade attacks", 1, kBlade, 3, 120, true},
        {"bare hands", 1, 0, 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The helm number is written before Init so that the gauge starts under this case's helm;
        // with none, the image is off and attacks add nothing.
        FileManager::SetInt(Consts::File::CurrentUnlockedHelmNumber, c.helm);
        G().Init();
        Hold(c.weapon);
        Attacks(c.attacks);
        // One attack adds 30 with the sword, 45 with the staff and 40 with the blade. The gauge is
        // not yet ready at 90 and is at 120, and the value is not cut at 100; only the fill shown
        // stops at 1.
        EXPECT_EQ(G().chargingGage, c.value);
        EXPECT_EQ(G().isReady, c.ready);
        EXPECT_FLOAT_EQ(G().IMG_ChargingGageList[1]->fillAmount(), std::min(static_cast<float>(c.value) * 0.01f, 1.0f));
        EXPECT_EQ(G().IMG_ChargingGageList[0]->enabled(), c.helm > 0) << "only a working gauge shows";
        P().attackingNow = false;
    }
}

TEST_F(ChargingGageTest, TheThreeStatesShowFillBlinkAndHide) {
    G().Init();
    Hold(kSword);
    h().StepSeconds(0.5);
    EXPECT_EQ(FrameAlpha(), 0.0f) << "hidden while empty";
    Attacks(1);
    EXPECT_TRUE(G().at->IsName("ChargingGage_AddCharge"));
    h().StepSeconds(0.4);
    EXPECT_EQ(FrameAlpha(), 1.0f) << "shown while filling";
    // With the first attack this makes four, 4 * 30 = 120, which is past the full mark.
    Attacks(3);
    ASSERT_TRUE(G().isReady);
    EXPECT_TRUE(G().at->IsName("ChargingGage_ChargeReady"));
    WeaponAbility* w = P().SCRT_WeaponAbility;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->CO_WeaponChargingColor.IsRunning()) << "the weapon blinks";
    h().StepSeconds(1.0);
    EXPECT_EQ(G().chargingGage, 120) << "no drain while ready";
    G().Reset();
    EXPECT_FALSE(G().isReady);
    EXPECT_TRUE(G().at->IsName("ChargingGage_HideGage"));
    h().StepSeconds(0.3);
    EXPECT_EQ(G().chargingGage, 120) << "high until the attack ends";
    // Reset clears the ready flag and starts hiding at once, but the number waits for this flag.
    // The attack under way therefore still finds its charge, and two physics steps after its end
    // the gauge is empty.
    P().attackingNow = false;
    ASSERT_TRUE(h().StepPhysics(2));
    EXPECT_EQ(G().chargingGage, 0);
    h().StepSeconds(0.5);
    EXPECT_EQ(FrameAlpha(), 0.0f);
}

TEST_F(ChargingGageTest, TheGaugeDrainsBetweenAttacksOnly) {
    G().Init();
    Hold(kSword);
    Attacks(2);
    P().attackingNow = false;
    h().StepSeconds(0.5);
    // Two sword attacks give 60, and half a second drains 0.5 / 0.02 = 25, leaving 35.
    EXPECT_NEAR(G().chargingGage, 35, 2) << "one every 0.02 s";
    h().StepSeconds(1.0);
    // The remaining 35 need 0.7 seconds, so a full second also shows that the drain stops at zero.
    EXPECT_EQ(G().chargingGage, 0);
    GM::instance->SlowMotion(0.5f, 2.0f, true);
    Attacks(2);
    P().attackingNow = false;
    h().StepSeconds(0.5);
    // Half a second at half speed is 0.25 scaled seconds, about 12 points, so 60 falls to about
    // 48.
    EXPECT_NEAR(G().chargingGage, 48, 3) << "scaled seconds: half as fast at half speed";
}

TEST_F(ChargingGageTest, TheAutopilotNeverFillsTheGauge) {
    G().Init();
    Hold(kSword);
    TouchEvent& t = *TouchEvent::instance;
    // A routine that only waits stands in for the autopilot: it steers nothing, yet having it in
    // CO_PlayerAI keeps five sword attacks, otherwise worth 150, from counting. The lambda
    // captures nothing, which matters because the temporary closure is gone while the coroutine
    // runs on.
    t.CO_PlayerAI = t.StartCoroutine([]() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    }());
    Attacks(5);
    EXPECT_EQ(G().chargingGage, 0);
    t.StopCoroutine(t.CO_PlayerAI);
    // The handle is emptied as well as stopped, since TouchEvent is shared and its player should
    // not go on looking steered.
    t.CO_PlayerAI = {};
}

TEST_F(ChargingGageTest, TheFirstFullGaugeShowsTheChargedAttackHintOnce) {
    FileManager::SetInt(Consts::File::FirstPlay, 3);
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[3];
    G().Init();
    Hold(kSword);
    Attacks(4);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(FileManager::GetInt(Consts::File::FirstPlay), 4);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    h().StepSeconds(0.5);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "held while the hint is open";
    // Closing the panel is what lets time run again; the game was held at scale 0 for as long as
    // it stayed open.
    panel->SetActive(false);
    h().StepSeconds(0.3);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    P().attackingNow = false;
    G().ImmediatelyReset();
    // Fills the gauge a second time. FirstPlay is already 4, so the panel has to stay shut.
    Attacks(4);
    EXPECT_FALSE(panel->activeSelf()) << "once per installation";
}

// The computer-controlled fighters' gauge, on a grunt holding each weapon kind.
TEST_F(ChargingGageTest, AFightersGaugeFillsInOneArmedHitExceptWithABlade) {
    struct Case {
        int weapon;
        int value;
        bool ready;
    } cases[] = {{0, 0, false}, {1, 130, true}, {2, 125, true}, {6, 145, true}, {kBlade, 0, false}};
    AllObjectsInfo::Reset();
    h().Spawn(17, {5, 0}, {1});
    int slot = -1;
    // The registry was reset just before the spawn, so the first occupied slot belongs to this
    // grunt. Its index is needed for the weapon pick-up and for the gauge's Init.
    for (int i = 0; i < AllObjectsInfo::ArrayLength && slot < 0; ++i) {
        if (AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)]) slot = i;
    }
    ASSERT_GE(slot, 0);
    EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)];
    auto* grunt = dynamic_cast<CommonEnemy*>(e->gameObject()->GetComponent<TypeOfEnemy>());
    ASSERT_NE(grunt, nullptr);
    // Stops the grunt's own routine, so it does not start or end attacks while the test controls
    // attackingNow.
    grunt->StopCoroutine(grunt->CO_Motions);
    auto* gauge = e->gameObject()->AddComponent<ChargingGageControllerForEnemy>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        if (grunt->SCRT_WeaponAbility)
            grunt->WeaponGetOrDrop("Enemy", false, 1, grunt->SCRT_WeaponAbility->weaponID, -99);
        if (c.weapon) grunt->WeaponGetOrDrop("Enemy", true, 1, c.weapon, slot);
        grunt->attackingNow = true;
        gauge->Init(slot);
        gauge->AddChargingGage();
        EXPECT_EQ(gauge->chargingGage, c.value);
        EXPECT_EQ(gauge->isReady, c.ready);
    }
    gauge->Reset();
    EXPECT_FALSE(gauge->isReady);
    grunt->attackingNow = false;
    ASSERT_TRUE(h().StepPhysics(2));
    EXPECT_EQ(gauge->chargingGage, 0);
}

TEST_F(ChargingGageTest, TheSmallBarShowsWhatIsLeftAndHidesAtFullHealth) {
    engine::GameObject* fighter = h().scene().CreateGameObject("Fighter");
    HPBarOnCharacter* bar = HPBarOnCharacter::Build(*fighter->transform());
    const engine::Color blue{0.2f, 0.4f, 1.0f, 1.0f};
    bar->Init(50.0f, blue);
    EXPECT_EQ(bar->SR_HPFiller->size.x, 0.0f) << "hidden until the first change";
    struct Case {
        float hp, width;
    } cases[] = {{25, 5}, {10, 2}, {50, 0}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        bar->ShowHP(c.hp);
        EXPECT_FLOAT_EQ(bar->SR_HPFiller->size.x, c.width);
        // The blink comes with each call, even when the width is 0, and the given colour must be
        // back 0.1 seconds later.
        EXPECT_EQ(bar->SR_HPFiller->color, engine::Color::white()) << "blinks white";
        h().StepSeconds(0.1);
        EXPECT_EQ(bar->SR_HPFiller->color, blue);
    }
}

}  // namespace
