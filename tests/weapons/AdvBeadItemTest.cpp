/*
 * Checks the bead balls that hang in the air and fire an advanced power when the player takes
 * them. Each test sets a level in the shared RealTimeData rows, spawns a ball with the player
 * parked far away, then moves the player onto it and looks at what became active in the pool or on
 * the player. The level has to be set before the spawn, as the tests expect the ball to carry its
 * special-skill flag from then on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/PoolCopies.hpp"
#include "tests/weapons/AdvancedPowerFixture.hpp"
#include "weapons/AdvBeadItem.hpp"
#include "weapons/LightningBall.hpp"
#include "weapons/MechOrb_Blaster.hpp"
#include "weapons/MechScythe.hpp"
#include "weapons/MechStunBall_HitGround.hpp"

namespace {

class AdvBeadItemTest : public AdvancedPowerFixture {
public:
    AdvBeadItemTest() {
        // Far from the balls at x = 20 or 30 and without gravity, the player neither takes one by
        // accident nor falls while a test waits.
        Player::instance->transform()->SetPosition({500, 0, 0});
        Player::instance->rb->SetGravityScale(0.0f);
    }
    AdvBeadItem* Ball(engine::Vec2 at, float kind, float life = 90) {
        // Parked again for each ball, since Touch leaves the player where the last one was.
        Player::instance->transform()->SetPosition({500, 0, 0});
        return Spawn<AdvBeadItem>(Consts::Obj::AdvBeadItem, at, {kind, life});
    }
    // Once it can be taken, puts the player's hurt box on it.
    void Touch(AdvBeadItem& b) {
        // A ball's collider comes on after one second; 1.05 s is just past that.
        StepGameSeconds(1.05);
        ASSERT_TRUE(b.col->enabled());
        const engine::Vec2 at = b.Position2D();
        Player::instance->rb->SetVelocity({0, 0});
        // The player's origin goes 1.5 below the ball so that the hurt box meets it. The velocity
        // is cleared first so that no earlier motion carries the player off during the two physics
        // steps.
        Player::instance->transform()->SetPosition({at.x, at.y - 1.5f, 0});
        h.StepPhysics(2);
    }
    static void Level(int advKind, int powerPercentage, bool special) {
        // The advanced kinds start at row 4 of the bead table: kind 0 is row 4 and kind 3 is row
        // 7.
        BeadInfo& info = RealTimeData::allBeadInfo[static_cast<size_t>(advKind + 4)];
        info.powerPercentage = powerPercentage;
        info.specialSkillPercentage = special ? 100 : 0;
    }
    template <typename T>
    std::vector<T*> Active(int kind) {
        return ActiveCopiesOf<T>(h, kind);
    }
    std::vector<std::string> Recorded() const { return RealTimeData::gotBeadIdInThisGame; }
};

TEST_F(AdvBeadItemTest, HangsStillCanBeTakenAfterASecondAndGoesAtTheEndOfItsLife) {
    AdvBeadItem* b = Ball({20, 15}, 1, 5);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->col->enabled());
    // The two waits close in on the one-second mark: still off at about 0.98 s, on at about 1.02
    // s.
    StepGameSeconds(0.98);
    EXPECT_FALSE(b->col->enabled());
    StepGameSeconds(0.04);
    EXPECT_TRUE(b->col->enabled());
    // About 4.82 s have now passed of a life of 5 s; the 0.3 s step below goes beyond its end.
    StepGameSeconds(3.8);
    EXPECT_TRUE(b->go->activeSelf());
    EXPECT_LT((b->Position2D() - engine::Vec2{20, 15}).magnitude(), 1e-3f) << "nothing moves it";
    StepGameSeconds(0.3);
    EXPECT_FALSE(b->go->activeSelf());
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(AdvBeadItemTest, AnEnemysTouchNeverTakesItInAnyStage) {
    for (int stage : {Consts::Stage::Area, Consts::Stage::BattleShipAttack}) {
        SCOPED_TRACE(stage);
        RealTimeData::kindOfStage = stage;
        AllObjectsInfo::Reset();
        AdvBeadItem* b = Ball({20, 15}, 2);
        StepGameSeconds(1.05);
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {20, 13}, 0);
        h.StepPhysics(3);
        EXPECT_TRUE(b->go->activeSelf());
        EXPECT_TRUE(b->col->enabled());
        // Enemy and ball both go, so the second stage starts without anything left from the first.
        e->gameObject()->SetActive(false);
        b->DeActive();
    }
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(AdvBeadItemTest, TheWindBallLeavesAScytheAndTheSlamBallAStunBallByTheirLevels) {
    struct Case {
        int kind;
        int percent;
        bool special;
    } cases[] = {{1, 0, false}, {1, 50, true}, {3, 0, false}, {3, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.percent);
        // Copies from the case before would still be active and break the count of exactly one
        // below.
        h.pool()->DeActiveAllObject();
        Level(c.kind, c.percent, c.special);
        // The percentage is a bonus on top of 100: 50 gives a scale of 1.5 and a scythe power of
        // 120, while 20 gives 1.2, so a stun ball of power 36 lasting 1.8 s.
        const float scale = static_cast<float>(c.percent + 100) * 0.01f;
        AdvBeadItem* b = Ball({20, 15}, static_cast<float>(c.kind));
        EXPECT_EQ(b->specialSkillON, c.special);
        const engine::Vec2 at = b->Position2D();
        Touch(*b);
        EXPECT_FALSE(b->go->activeSelf());
        if (c.kind == 1) {
            auto s = Active<MechScythe>(Consts::Obj::WindCutter);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0]->power, static_cast<int>(80 * scale));
            EXPECT_EQ(s[0]->specialSkillON, c.special);
            EXPECT_EQ(s[0]->go->layer(), 13);
            EXPECT_EQ(s[0]->SCRT_AttackInfo->type, 0) << "the player's side";
        } else {
            auto s = Active<MechStunBall_HitGround>(Consts::Obj::MechStunBall_HitGround);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_NEAR(s[0]->power, 30 * scale, 1e-3f);
            EXPECT_NEAR(s[0]->SCRT_AttackInfo->time, 1.5f * scale, 1e-4f);
            EXPECT_EQ(s[0]->specialSkillON, c.special);
            EXPECT_NEAR(s[0]->Position2D().x, at.x, 0.5f);
        }
        // The record grows over the cases, so only its last entry belongs to this one.
        EXPECT_EQ(Recorded().back(), "advBead0" + std::to_string(c.kind));
    }
}

TEST_F(AdvBeadItemTest, TheSphereBallShootsTwoPassingLightningBalls) {
    struct Case {
        bool special;
        engine::Vec2 v0, v1;
        bool sides;
    } cases[] = {{false, {5, 50}, {-5, -50}, false}, {true, {-40, 69.282f}, {40, -69.282f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        h.pool()->DeActiveAllObject();
        Level(2, 10, c.special);
        AdvBeadItem* b = Ball({20, 15}, 2);
        Touch(*b);
        auto balls = Active<LightningBall>(Consts::Obj::LightningBall);
        ASSERT_EQ(balls.size(), 2u);
        std::vector<engine::Vec2> vs;
        for (LightningBall* l : balls) {
            // At 10 percent the power is 88 and the time 0.77 s.
            EXPECT_EQ(l->SCRT_AttackInfo->power, static_cast<int>(80 * 1.1f));
            EXPECT_NEAR(l->SCRT_AttackInfo->time, 0.7f * 1.1f, 1e-4f);
            EXPECT_FLOAT_EQ(l->SCRT_AttackInfo->chance, 100);
            EXPECT_EQ(l->SCRT_AttackInfo->arrayNumber, -1);
            EXPECT_TRUE(l->passThrough);
            EXPECT_TRUE(l->bounceGround);
            EXPECT_EQ(l->bounceSideScreen, c.sides);
            vs.push_back(l->SCRT_AttackInfo->force);
        }
        // Sorted by upward speed, the rising ball is first whichever pool copy it took.
        std::sort(vs.begin(), vs.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.y > b.y; });
        EXPECT_NEAR(vs[0].x, c.v0.x, 0.01f);
        EXPECT_NEAR(vs[0].y, c.v0.y, 0.01f);
        EXPECT_NEAR(vs[1].x, c.v1.x, 0.01f);
        EXPECT_NEAR(vs[1].y, c.v1.y, 0.01f);
        EXPECT_EQ(Recorded().back(), "advBead02");
    }
}

TEST_F(AdvBeadItemTest, TheBlasterBallCallsUpTheOrbAndASecondOneOnlyRenewsIt) {
    Level(0, 25, true);
    MechOrb_Blaster& orb = *Player::instance->SCRT_MechOrb_Blaster;
    ASSERT_FALSE(orb.gameObject()->activeSelf());
    Touch(*Ball({20, 15}, 0));
    ASSERT_TRUE(orb.gameObject()->activeSelf());
    EXPECT_EQ(orb.SCRT_AttackInfo->power, 2 * 100) << "80 at 125 %, doubled by the wide beam";
    EXPECT_TRUE(orb.specialSkillON);

    StepGameSeconds(15);
    // Lowered on purpose: if the second ball set the power afresh, it would drop from 200 to 80
    // and the special skill would go off.
    Level(0, 0, false);
    Touch(*Ball({30, 15}, 0));
    EXPECT_EQ(orb.SCRT_AttackInfo->power, 200) << "the earlier power stays";
    EXPECT_TRUE(orb.specialSkillON);
    // By now over 30 s have passed since the first ball but only about 15 s since the second, so
    // the orb can be active only if its 20 s were renewed.
    StepGameSeconds(15);
    EXPECT_TRUE(orb.gameObject()->activeSelf()) << "its 20 s started again";
    const std::vector<std::string> ids = Recorded();
    // The second ball is recorded as well, although it only renews the orb.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "advBead00"), 2);
}

TEST_F(AdvBeadItemTest, AKindWithoutAPowerIsTakenButFiresAndRecordsNothing) {
    // Kinds 0 to 3 fire powers in the tests above; 7 lies outside them.
    AdvBeadItem* b = Ball({20, 15}, 7);
    Touch(*b);
    EXPECT_FALSE(b->go->activeSelf());
    EXPECT_TRUE(Recorded().empty());
}

}  // namespace
