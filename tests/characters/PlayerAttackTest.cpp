#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/PoolStandIn.hpp"
#include "core/RealTimeData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/PlayerFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

constexpr int kArrow = 12, kSkyStrike = 20, kEnergyBall = 8, kLightningBall = 48;
constexpr int kThrownHammer = 72, kThrownAxe = 73, kThrownBlade = 100;

// An enemy that keeps the power of every hit it takes.
class HitRecorder final : public TypeOfEnemy {
public:
    std::vector<int> powers;
    void Damaged(AttackInfo& attackInfo) override { powers.push_back(attackInfo.power); }
};

class PlayerAttackTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartArea();
        // Only the targets the tests put: the area's own enemies fight back.
        EmptyFieldAndRegistry(h());
    }
    // Weapon id = kind: the tier-0 weapon of each kind; 0 empties the hand.
    void Arm(int kind) {
        Disarm();
        Take(kind);
    }
    void Disarm() { P().WeaponGetOrDrop("Player", false, 1, P().grabingWeaponID, -99); }
    void Take(int kind) {
        P().grabingWeaponID = kind;
        P().WeaponGetOrDrop("Player", true, kind != 0 ? 1 : 0, kind, -1);
        P().ChangeCharacterAnimType(P().GetKindOfWeaponNumber());
        ASSERT_TRUE(StepUntil([&] { return !P().attackingNow && State("Figgan_Idle"); }, 100));
    }
    bool State(const char* s) { return P().at->IsName(s); }
    // A swipe of the given world vector from the player's chest height, to the right of the view.
    void SwipeBy(Vec2 d) {
        Vec2 from = Pos() + Vec2{0.0f, 2.0f};
        T().touchDownWorldPos = from;
        T().releaseWorldPos = from + d;
        T().touchDownMousePos = Pixel(from);
        T().releaseMousePos = Pixel(from + d);
    }
    void Gauge(bool ready) {
        ChargingGageController& g = *ChargingGageController::instance;
        g.chargingGage = ready ? 100 : 0;
        g.isReady = ready;
    }
    int Copies(int kind) { return h().ActiveCopies(kind); }
    // Copies of kind put into play so far, ended or not.
    int Spawned(int kind) { return Generator::instance->spawnedCount[kind]; }
    // Fills every free copy of kind.
    void FillPool(int kind) {
        for (int c = 0; h().Copy(kind, c); ++c) h().Copy(kind, c)->SetActive(true);
    }
    int& Combo() { return RealTimeData::etc[Consts::Etc::ComboProgress]; }
    // A rigged enemy in registry slot at world x, standing on the floor.
    HitRecorder* Enemy(int slot, float x) {
        FighterRig::Options o;
        o.name = "Enemy0(Clone)";
        o.playerSide = false;
        o.position = {x, 0.0f, 0.0f};
        HitRecorder* e = FighterRig::Build<HitRecorder>(h().scene(), o);
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)] = e->gameObject()->GetComponent<EnemySelecter>();
        PutEnemy(slot, {x, 2.0f});
        return e;
    }
};

// Two taps (one of each weapon swing), the second of which may run on into a combo; then the
// combo runs to its end.
TEST_F(PlayerAttackTest, OneComboChainPerWeaponKind) {
    struct Case {
        int kind;
        bool combo;      // the second swing runs on into the weapon's combo
        int comboSteps;  // swings of the combo tables the combo took
        int arrows, skyStrikes;
    };
    const Case cases[] = {
        {0, false, 0, 0, 0}, {1, true, 3, 0, 0},  {2, true, 4, 0, 0},  {3, true, 5, 0, 0},
        {4, true, 1, 0, 0},  {5, false, 0, 6, 0}, {6, false, 0, 0, 2}, {7, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon kind " + std::to_string(c.kind));
        Arm(c.kind);
        PutEnemy(0, Pos() + Vec2{4.0f, 2.0f});
        T().currentEnemyNumber = 0;
        int arrows = Spawned(kArrow), strikes = Spawned(kSkyStrike);
        bool comboSeen = false;
        std::vector<int> clips;
        for (int tap = 0; tap < 2 && !comboSeen; ++tap) {
            P().Attack();
            clips.push_back(P().currentAttackNumber);
            ASSERT_TRUE(StepUntil([&] { return !P().attackingNow || State("Figgan_SpecialMotionOne"); }, 150));
            comboSeen = State("Figgan_SpecialMotionOne");
        }
        EXPECT_EQ(comboSeen, c.combo);
        // No clip plays twice in a row.
        for (size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]);
        if (comboSeen) {
            EXPECT_EQ(Combo(), 0) << "the combo starts from its first step";
            ASSERT_TRUE(StepUntil([&] { return !State("Figgan_SpecialMotionOne"); }, 200));
            EXPECT_EQ(Combo(), c.comboSteps);
        }
        EXPECT_EQ(Spawned(kArrow) - arrows, c.arrows);
        EXPECT_EQ(Spawned(kSkyStrike) - strikes, c.skyStrikes);
        ASSERT_TRUE(StepUntil([&] { return !P().attackingNow && Copies(kArrow) == 0; }, 300));
    }
}

// What a swipe starts and spawns, by weapon kind and gauge.
TEST_F(PlayerAttackTest, SwipeByWeaponKindAndGauge) {
    struct Case {
        int kind;
        bool ready;
        const char* state;  // played by the swipe
        int spawnKind, spawned;
        bool armedAfter;
    };
    const Case cases[] = {
        {0, false, "Figgan_SwipeAttack", kArrow, 0, false},
        {1, false, "Figgan_SwipeAttack", kLightningBall, 0, true},
        {1, true, "Figgan_SpecialMotionZero", kLightningBall, 1, true},
        {2, false, "Figgan_SwipeAttack", kThrownAxe, 0, true},
        {2, true, "Figgan_FrontPunchR", kThrownAxe, 1, false},
        {3, true, "Figgan_SpecialMotionZero", kArrow, 0, true},
        {4, true, "Figgan_FrontPunchR", kThrownHammer, 1, false},
        {5, false, "Figgan_SwipeAttack", kArrow, 2, true},
        {5, true, "Figgan_SpecialMotionZero", kArrow, 10, true},
        {6, false, "Figgan_Throwing", kEnergyBall, 1, true},
        {6, true, "Figgan_Throwing", kEnergyBall, 8, true},
        {7, false, "Figgan_FrontPunchR", kThrownBlade, 1, false},
        {7, true, "Figgan_FrontPunchR", kThrownBlade, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon kind " + std::to_string(c.kind) + (c.ready ? ", gauge ready" : ""));
        Arm(c.kind);
        Gauge(c.ready);
        SwipeBy({6.0f, 0.0f});
        int before = Spawned(c.spawnKind);
        P().SwipeAttack();
        EXPECT_TRUE(State(c.state)) << P().at->currentClipName();
        EXPECT_TRUE(P().FacingRight());
        ASSERT_TRUE(StepUntil([&] { return !P().attackingNow; }, 300));
        EXPECT_EQ(Spawned(c.spawnKind) - before, c.spawned);
        EXPECT_EQ(P().SCRT_WeaponAbility != nullptr, c.armedAfter);
        // Every charged move uses the gauge up once it is over.
        h().StepFrames(2);
        EXPECT_FALSE(ChargingGageController::instance->isReady);
        EXPECT_EQ(ChargingGageController::instance->chargingGage, 0);
        ASSERT_TRUE(StepUntil([&] { return Copies(c.spawnKind) == 0; }, 600));
    }
}

// With no free flying copy the weapon must stay in the hand; with one it leaves.
TEST_F(PlayerAttackTest, AThrowWithAFullPoolKeepsTheWeapon) {
    struct Case {
        int kind, flying;
        bool full;
    };
    const Case cases[] = {{2, kThrownAxe, true},     {2, kThrownAxe, false},  {4, kThrownHammer, true},
                          {4, kThrownHammer, false}, {7, kThrownBlade, true}, {7, kThrownBlade, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon kind " + std::to_string(c.kind) + (c.full ? ", pool full" : ""));
        Arm(c.kind);
        Gauge(true);
        if (c.full) FillPool(c.flying);
        int before = Copies(c.flying);
        SwipeBy({5.0f, 1.0f});
        P().SwipeAttack();
        EXPECT_EQ(P().SCRT_WeaponAbility != nullptr, c.full);
        EXPECT_EQ(P().grabingWeaponID, c.full ? c.kind : 0);
        EXPECT_EQ(Copies(c.flying) - before, c.full ? 0 : 1);
        ASSERT_TRUE(StepUntil([&] { return !P().attackingNow; }, 200));
        for (int i = 0; h().Copy(c.flying, i); ++i) h().Copy(c.flying, i)->SetActive(false);
    }
}

// Each grabbable enemy in reach takes three hits 0.1 s apart (half, once and four times a swing);
// one out of reach is passed over at once.
TEST_F(PlayerAttackTest, SwordGrabComboHitsEachEnemyInReachThreeTimes) {
    Arm(1);
    HitRecorder* near1 = Enemy(0, Pos().x + 2.0f);
    HitRecorder* far = Enemy(1, Pos().x + 30.0f);
    HitRecorder* near2 = Enemy(2, Pos().x - 2.0f);
    P().attackingNow = true;
    P().at->Play("Figgan_SpecialMotionOne", -1, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return P().CO_GrabAttackForSwordCombo.IsRunning(); }, 10))
        << "the combo clip starts the grab";
    int frames = 0;
    while (P().CO_GrabAttackForSwordCombo.IsRunning() && frames < 100) {
        h().StepFrames(1);
        ++frames;
    }
    // Six waits of 0.1 s.
    EXPECT_NEAR(frames * 0.02, 0.6, 0.03);
    EXPECT_TRUE(far->powers.empty());
    for (HitRecorder* e : {near1, near2}) {
        ASSERT_EQ(e->powers.size(), 3u);
        // Base power 14 times [1, 1.5], then the grab's multipliers, truncated.
        EXPECT_GE(e->powers[0], 7);
        EXPECT_LE(e->powers[0], 10);
        EXPECT_GE(e->powers[1], 14);
        EXPECT_LE(e->powers[1], 21);
        EXPECT_GE(e->powers[2], 56);
        EXPECT_LE(e->powers[2], 84);
    }
}

// A swipe that started above height 1 and lands in its swing slams the ground ahead by weapon
// kind; one from lower down lands as any other.
TEST_F(PlayerAttackTest, LandingSlamOfASwipeByWeaponKind) {
    constexpr int kGroundCrack = 5;
    struct Case {
        int kind;
        float startY;
        bool takesTheLanding;
        bool strikes;  // a ground hit and the follow-up state
        float ahead;   // how far in front it strikes
    };
    const Case cases[] = {
        {0, 4.0f, true, true, 0.0f},  {1, 4.0f, true, true, 5.0f},  {2, 4.0f, true, true, 2.0f},
        {3, 4.0f, true, true, 7.0f},  {4, 4.0f, true, true, 2.0f},  {5, 4.0f, true, false, 0.0f},
        {6, 4.0f, true, false, 0.0f}, {7, 4.0f, true, false, 0.0f}, {1, 1.0f, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon kind " + std::to_string(c.kind) + " from height " + std::to_string(c.startY));
        Arm(c.kind);
        P().Face(true);
        P().swipeAttackStartingPos = {Pos().x, c.startY};
        P().at->Play("Figgan_SwipeAttack", -1, 0.5f);
        Combo() = 3;
        int cracks = Copies(kGroundCrack);
        EXPECT_EQ(P().CanSwipeAttackGroundHitSkill(), c.takesTheLanding);
        EXPECT_EQ(Copies(kGroundCrack) - cracks, c.strikes ? 1 : 0);
        EXPECT_EQ(State("Figgan_SpecialMotionTwo"), c.strikes);
        if (c.strikes) {
            bool found = false;
            for (int i = 0; h().Copy(kGroundCrack, i); ++i) {
                engine::GameObject* go = h().Copy(kGroundCrack, i);
                // Facing right, ahead is +x.
                if (go->activeSelf() && std::fabs(go->transform()->position().x - (Pos().x + c.ahead)) < 1e-3f)
                    found = true;
            }
            EXPECT_TRUE(found);
        }
        // Bare hands start their follow-up combo from its first step.
        EXPECT_EQ(Combo(), c.kind == 0 && c.strikes ? 0 : 3);
        ASSERT_TRUE(StepUntil([&] { return !P().attackingNow && Copies(kGroundCrack) == 0; }, 300));
    }
}

// The volley spreads by the last swipe's length, capped at 20.
TEST_F(PlayerAttackTest, BowVolleySpreadFollowsTheSwipeLength) {
    struct Case {
        float swipe;
        std::vector<float> angles;  // degrees, facing right
    };
    const Case cases[] = {{0.0f, {0.0f, -27.5f, 27.5f, -55.0f, 55.0f}},
                          {20.0f, {0.0f, -7.5f, 7.5f, -15.0f, 15.0f}},
                          {40.0f, {0.0f, -7.5f, 7.5f, -15.0f, 15.0f}}};
    Arm(5);
    for (const Case& c : cases) {
        SCOPED_TRACE("swipe " + std::to_string(c.swipe));
        P().Face(true);
        P().swipeDistance = c.swipe;
        int first = Copies(kArrow);
        P().ShootBowRapidShot(0.0f);
        EXPECT_LE(P().swipeDistance, 20.0f);
        std::vector<float> got;
        for (int i = 0; h().Copy(kArrow, i); ++i) {
            engine::GameObject* go = h().Copy(kArrow, i);
            if (!go->activeSelf()) continue;
            engine::Vec2 v = go->GetComponent<engine::Rigidbody2D>()->velocity();
            got.push_back(std::atan2(v.y, v.x) * 180.0f / 3.14159265f);
        }
        ASSERT_EQ(static_cast<int>(got.size()) - first, 5);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(got[first + i], c.angles[i], 0.01f);
        for (int i = 0; h().Copy(kArrow, i); ++i) h().Copy(kArrow, i)->SetActive(false);
    }
}

TEST_F(PlayerAttackTest, EachWeaponKindPutsItsClipsIntoTheSpecialMotionSlots) {
    struct Case {
        int kind;
        const char *zero, *one, *two, *guard;  // nullptr: the slot keeps its clip
    };
    const Case cases[] = {
        {0, nullptr, nullptr, "Figgan_Combo_Fist0", nullptr},
        {1, "Figgan_SpecialAttack13", "Figgan_Combo_SwordSpinAttack0", "Figgan_Combo_SwordLanding0", nullptr},
        {2, nullptr, "Figgan_Combo_AxeJumpSpinAttack0", "Figgan_Combo_AxeLanding0", nullptr},
        {3, "Figgan_SpecialAttack12", "Figgan_Combo_SpearMultipleStab0", "Figgan_Combo_SpearLanding0", nullptr},
        {4, nullptr, "Figgan_Combo_HammerAttack0", "Figgan_Combo_HammerLanding0", "Figgan_Guard3"},
        {5, "Figgan_SpecialAttack6", nullptr, "Figgan_SpecialMotionBow0", nullptr},
        {6, nullptr, nullptr, nullptr, nullptr},
        {7, nullptr, nullptr, nullptr, "Figgan_Guard3"},
    };
    const AnimationClipOverrides& o = *P().animClipOverrides;
    auto name = [&](const char* slot) {
        const engine::AnimationClip* c = o.Get(slot);
        return c ? c->name : std::string("(base)");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon kind " + std::to_string(c.kind));
        // A marker in every slot shows which slots the kind leaves alone.
        Disarm();
        const engine::AnimationClip* marker = o.Get("Figgan_Idle0");
        for (const char* slot :
             {"Figgan_SpecialMotion0", "Figgan_SpecialMotion1", "Figgan_SpecialMotion2", "Figgan_Guard0"}) {
            P().animClipOverrides->Set(slot, marker);
        }
        Take(c.kind);
        std::string m = marker ? marker->name : "(base)";
        EXPECT_EQ(name("Figgan_SpecialMotion0"), c.zero ? c.zero : m);
        EXPECT_EQ(name("Figgan_SpecialMotion1"), c.one ? c.one : m);
        EXPECT_EQ(name("Figgan_SpecialMotion2"), c.two ? c.two : m);
        EXPECT_EQ(name("Figgan_Guard0"), c.guard ? c.guard : m);
    }
}

}  // namespace
