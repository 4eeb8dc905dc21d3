/*
 * Follows a shield bearer, Enemy9, and the Armor1 it carries from the first blocked hit to the
 * shield breaking off, and then both on their own. Hits go in through the enemy's registry slot;
 * while SCRT_Armor1 is set they wear on the shield, and once it is null they cost hp. Later tests
 * cover choices with and without the shield, the score for a kill, a refused shield and what
 * dropped shields do. The last one checks the timed zone markers by themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Armor1.hpp"
#include "enemies/Enemy9.hpp"
#include "enemies/JustShowTheAttackZone.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

using Move = CommonEnemy::Move;
constexpr int kBearers = 10;

class ShieldBearerTest : public EnemyFixture {
public:
    // The shield kind travels as the first spawn value: 0 light, 1 heavy, 2 electric, 3
    // shield-giving.
    Enemy9* Bearer(int shieldKind) {
        Enemy9* e = Spawn<Enemy9>(kBearers, {0, 1}, {static_cast<float>(shieldKind)});
        if (e) Still(*e);
        return e;
    }
    // Needs a registered enemy, as its index picks the list entry.
    static EnemySelecter& Slot(TypeOfEnemy& e) {
        return *AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(e.arrayNumForAllObjectsInfo)];
    }
};

TEST_F(ShieldBearerTest, BlocksUntilTheShieldBreaksOff) {
    // The light shield's cases fit a running total of power: 4 + 4 = 8 holds and the third hit
    // makes 12, while a single 11 is enough. The heavy one lasts until the fourth hit of 100, and
    // the other two kinds go at the first touch, even with a power of 1.
    struct Case {
        const char* what;
        int kind, stage, power;
        int blockedHits;  // hits taken on the shield, the last one breaking it
    } cases[] = {
        {"light shield, small hits", 0, Consts::Stage::Area, 4, 3},
        {"light shield, one big hit", 0, Consts::Stage::Area, 11, 1},
        {"heavy shield", 1, Consts::Stage::Area, 100, 4},
        {"electric shield breaks at once", 2, Consts::Stage::Area, 1, 1},
        {"electric shield, also in the tutorial", 2, Consts::Stage::Tutorial, 1, 1},
        {"shield-giving shield", 3, Consts::Stage::Area, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealTimeData::kindOfStage = c.stage;
        Enemy9* e = Bearer(c.kind);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->SCRT_Armor1, nullptr);
        // Kept aside, because the bearer's link is null after the break while the shield itself
        // lives on and is checked further down.
        Armor1* shield = e->SCRT_Armor1;
        EXPECT_EQ(shield->transform()->parent(), e->TF_InHands[0]);
        float hp = e->hp;
        for (int i = 1; i <= c.blockedHits; ++i) {
            ASSERT_NE(e->SCRT_Armor1, nullptr) << "hit " << i;
            Slot(*e).Damaged(Hit(c.power));
            EXPECT_EQ(e->hp, hp) << "no damage behind the shield, hit " << i;
            EXPECT_TRUE(e->at->IsName("Figgan_Guard"));
        }
        EXPECT_EQ(e->SCRT_Armor1, nullptr) << "broken off";
        EXPECT_NE(shield->transform()->parent(), e->TF_InHands[0]);
        EXPECT_EQ(shield->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_GE(shield->rb->velocity().y, 15.0f);
        Slot(*e).Damaged(Hit(5));
        EXPECT_EQ(e->hp, hp - 5.0f) << "the next hit lands";
        EXPECT_EQ(e->rb->velocity().x, 0.0f) << "it stops dead instead of being knocked back";
        // Both are switched off before the next case, or the loose shield would stay active and
        // roll through it.
        e->gameObject()->SetActive(false);
        shield->gameObject()->SetActive(false);
    }
}

TEST_F(ShieldBearerTest, TheTutorialNeverBreaksAPlainShield) {
    RealTimeData::kindOfStage = Consts::Stage::Tutorial;
    Enemy9* e = Bearer(0);
    ASSERT_NE(e, nullptr);
    // A single 11 breaks this shield in an area, so five hits of 50 leave no doubt that the stage
    // is what holds it.
    for (int i = 0; i < 5; ++i) Slot(*e).Damaged(Hit(50));
    EXPECT_NE(e->SCRT_Armor1, nullptr);
    EXPECT_EQ(e->hp, e->maxHP);
}

TEST_F(ShieldBearerTest, BlocksAHitFromBehindAndStillRollsTheStun) {
    Enemy9* e = Bearer(1);
    ASSERT_NE(e, nullptr);
    // The player is on the right and the bearer looks left, so the hit comes at its back; blocking
    // also turns it round.
    Put(*e, {.playerX = 5, .facingLeft = true});
    AttackInfo& hit = Hit(1);
    // A chance of 100 takes the luck out of the stun, and time is the length that ends up in
    // freezingTime.
    hit.chance = 100;
    hit.time = 0.5f;
    Slot(*e).Damaged(hit);
    EXPECT_TRUE(FacesPlayer(*e));
    EXPECT_FLOAT_EQ(e->freezingTime, 0.5f);
    EXPECT_EQ(e->hp, e->maxHP);
}

TEST_F(ShieldBearerTest, DecisionsWithAndWithoutTheShield) {
    Enemy9* e = Bearer(1);
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    struct Case {
        const char* what;
        Scene scene;
        Move move;
    } cases[] = {
        {"player near: guard", {.playerX = 8}, Move::Guard},
        {"player near, at the screen edge", {.playerX = 8, .margins = {1, 10}}, Move::Run},
        {"player in reach: guards, never strikes", {.playerX = reach * 0.5f}, Move::Guard},
        {"player far", {.playerX = 15}, Move::Run},
        {"player far while the guard is up: lowers it",
         {.playerX = 15, .state = "Figgan_SpecialMotionZero"},
         Move::LowerGuard},
        {"player near while the guard is up: holds it",
         {.playerX = 8, .state = "Figgan_SpecialMotionZero"},
         Move::Busy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, c.scene);
        EXPECT_EQ(static_cast<int>(e->Tick()), static_cast<int>(c.move));
        // Lowering the guard jumps its clip to the last part, so the progress must read 0.85 or
        // more right after the call.
        if (c.move == Move::LowerGuard) {
            EXPECT_GE(e->at->GetCurrentAnimatorStateInfo().normalizedTime, 0.85f);
        }
        EXPECT_FALSE(e->attackingNow);
    }
    // Without the shield it is an unarmed grunt that keeps off the screen edge.
    while (e->SCRT_Armor1) Slot(*e).Damaged(Hit(100));
    EXPECT_EQ(e->GetKindOfWeaponNumber(), 0);
    Put(*e, {.playerX = reach * 0.5f});
    EXPECT_EQ(e->Tick(), Move::Attack);
    e->HideAttackZone();
    Put(*e, {.playerX = reach * 0.5f, .margins = {1, 10}});
    EXPECT_NE(e->Tick(), Move::Attack);
}

TEST_F(ShieldBearerTest, AKillScoresAreaTimesHundredAndNoQuest) {
    RealTimeData::kindOfStage = Consts::Stage::Area;
    AllAreasInfo::areaNumber = 3;
    Enemy9* e = Bearer(0);
    ASSERT_NE(e, nullptr);
    Slot(*e).Damaged(Hit(20));
    ASSERT_EQ(e->SCRT_Armor1, nullptr);
    // Read after the shield is gone, so the gain is the kill alone: area 3 x 100 = 300.
    int score = RealTimeData::score;
    Slot(*e).Damaged(Hit(static_cast<int>(e->hp) + 1));
    // The killing hit's slow motion stretches the death routine's steps.
    h.StepSeconds(2.0);
    EXPECT_EQ(RealTimeData::score, score + 300);
    EXPECT_FALSE(e->at->enabled());
    h.StepSeconds(3.5);
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(ShieldBearerTest, ARefusedShieldLeavesNoStaleReference) {
    Enemy9* first = Bearer(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->SCRT_Armor1, nullptr);
    // Its shield rolls away, then every shield is taken: the next life of the same copy starts
    // without one.
    first->SCRT_Armor1->transform()->SetParent(nullptr, true);
    // The shield had to be let go first; as a child it would be switched off along with its
    // bearer.
    first->gameObject()->SetActive(false);
    int amount = h.BuildPool().Prefabs[Consts::Obj::Armor1].amount;
    for (int c = 0; c < amount; ++c) h.Copy(Consts::Obj::Armor1, c)->SetActive(true);
    Enemy9* again = Bearer(1);
    ASSERT_EQ(again, first);
    // -999 stands for no shield; the pointer from the first life must be gone as well, or hits
    // would still be blocked.
    EXPECT_EQ(again->objNum, -999);
    EXPECT_EQ(again->SCRT_Armor1, nullptr);
    float hp = again->hp;
    Slot(*again).Damaged(Hit(5));
    EXPECT_EQ(again->hp, hp - 5.0f);
}

TEST_F(ShieldBearerTest, DroppedShieldsSkills) {
    // The electric shield charges, then its circle stuns what it touches for a moment.
    Enemy9* e = Bearer(2);
    ASSERT_NE(e, nullptr);
    Armor1* electric = e->SCRT_Armor1;
    ASSERT_NE(electric, nullptr);
    Slot(*e).Damaged(Hit(1));
    AttackInfo* record = electric->SCRT_AttackInfoList[0];
    // -999 in place of a bearer's index: the record is tied to no enemy.
    EXPECT_EQ(record->arrayNumber, -999);
    EXPECT_EQ(record->time, 2.0f);
    EXPECT_EQ(record->chance, 100.0f);
    EXPECT_FALSE(electric->COL_AttackZoneList[0]->enabled());
    bool struck = false;
    // Steps one frame at a time, since the circle is open for a moment only and a longer step
    // could pass over it.
    for (int f = 0; f < 100 && !struck; ++f) {
        h.StepFrames(1);
        struck = electric->COL_AttackZoneList[0]->enabled();
    }
    EXPECT_TRUE(struck) << "the circle opens within 1.5 s";
    h.StepSeconds(0.5);
    EXPECT_FALSE(electric->COL_AttackZoneList[0]->enabled());
    // With the 0.5 s before, this makes 3 s even if the circle had opened at once.
    h.StepSeconds(2.5);
    EXPECT_FALSE(electric->gameObject()->activeSelf()) << "gone 3 s after the drop";

    // The shield-giving shield sends three balls after half a second.
    Enemy9* giver = Bearer(3);
    ASSERT_NE(giver, nullptr);
    Slot(*giver).Damaged(Hit(1));
    h.StepSeconds(0.3);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic4), 0);
    h.StepSeconds(0.4);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic4), 3);
}

TEST_F(ShieldBearerTest, ZoneMarkersShowForTheirTime) {
    struct Case {
        const char* what;
        std::initializer_list<float> data;
        bool line, circle;
    } cases[] = {
        {"line", {0, 2, 6, 1, 3, 30}, true, false},
        {"circle", {1, 2, 4, 0, 0, 0}, false, true},
        {"unknown shape", {2, 2, 0, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.Spawn(Consts::Obj::JustShowTheAttackZone, {0, 0}, c.data);
        // The marker of the case before has ended, so copy 0 is free to be used again.
        JustShowTheAttackZone* m = AllObjectsInfo::SCRT_JustShowTheAttackZone[0];
        ASSERT_TRUE(m->gameObject()->activeSelf());
        h.StepSeconds(0.1);
        EXPECT_EQ(m->SR_Line->color.a > 0.5f, c.line);
        EXPECT_EQ(m->SR_Circle->color.a > 0.5f, c.circle);
        if (c.line) {
            EXPECT_FLOAT_EQ(m->TF_StartPosition->position().x, 3.0f);
            EXPECT_FLOAT_EQ(m->TF_Rotator->localRotation(), 30.0f);
        }
        h.StepSeconds(1.7);
        EXPECT_TRUE(m->gameObject()->activeSelf());
        // 0.1 + 1.7 = 1.8 s is inside the 2 s given as the second value, and 0.3 more makes 2.1,
        // past it. The unknown shape shows neither sprite yet lives just as long.
        h.StepSeconds(0.3);
        EXPECT_FALSE(m->gameObject()->activeSelf());
    }
}

}  // namespace
