/*
 * Drives a single Enemy22 through hiding under ground, surfacing near the player, spitting, diving
 * and dying. Tests either let its own loop bring it up, or take a surfaced snake from Surfaced()
 * and call Tick() or Damaged() by hand after setting player place, screen margins and attack time.
 * Stage kind, area number and the player are shared static state, so they are set before the
 * spawn.
 */
#include <gtest/gtest.h>

#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy22.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/SmallLightningBall.hpp"

namespace {

using Move = Enemy22::Move;
constexpr int kSnake = 120;  // the mech snake's pool kind

class MechSnakeTest : public EnemyFixture {
public:
    MechSnakeTest() {
        RealTimeData::kindOfStage = Consts::Stage::Area;
        AllAreasInfo::areaNumber = 3;
    }
    // areaNumber is static and outlives the test, so it goes back to 1 for the tests that follow.
    ~MechSnakeTest() override { AllAreasInfo::areaNumber = 1; }

    /// A snake that has surfaced, with its own loop stopped.
    Enemy22* Surfaced() {
        Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        Enemy22* e = Spawn<Enemy22>(kSnake, {10, 2});
        if (!e) return nullptr;
        h.StepSeconds(1.5);
        // The loop had to run until the snake was out. From here Tick() runs when a test calls it,
        // so no move is picked between setup and check.
        e->StopCoroutine(e->CO_Motions);
        return e;
    }
};

TEST_F(MechSnakeTest, UnderGroundNothingFindsItAndItSurfacesBesideThePlayer) {
    Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Enemy22* e = Spawn<Enemy22>(kSnake, {10, 2});
    ASSERT_NE(e, nullptr);
    h.StepPhysics(2);
    ASSERT_TRUE(e->UnderGround());
    // The registry row is parked far below the world while the body already waits at its new x, so
    // a search by position misses it.
    EXPECT_EQ(e->Row()->pos.y, -99999.0f);
    EXPECT_FALSE(e->COL_HitBox->enabled()) << "no hurt box before it is out";
    float dx = std::fabs(e->tf->position().x);
    EXPECT_GE(dx, 5.0f);
    EXPECT_LE(dx, 20.0f);
    h.StepSeconds(1.5);
    EXPECT_FALSE(e->UnderGround());
    EXPECT_NEAR(e->Row()->pos.y, e->tf->position().y + 2.0f, 1e-4f);
    EXPECT_TRUE(e->COL_HitBox->enabled());
    EXPECT_TRUE(FacesPlayer(*e));
}

TEST_F(MechSnakeTest, OffTheScreenItDivesAndComesUpNearThePlayerAgain) {
    Enemy22* e = Surfaced();
    ASSERT_NE(e, nullptr);
    e->allowAttackTime = 0.0f;
    Player::instance->transform()->SetPosition({60.0f, 0.0f, 0.0f});
    // A negative margin puts it past the screen edge. It surfaced at most 20 from x 0, so with the
    // player now at 60 it is at least 40 away.
    e->isVisibleOnScreen = {-3.0f, 5.0f};
    EXPECT_EQ(static_cast<int>(e->Tick()), static_cast<int>(Move::Dive));
    EXPECT_TRUE(e->UnderGround());
    h.StepSeconds(2.5);
    // The player may have stepped on meanwhile: the new place is beside where he is now.
    float dx = std::fabs(e->tf->position().x - Player::instance->transform()->position().x);
    EXPECT_GE(dx, 5.0f);
    EXPECT_LE(dx, 20.0f);
    EXPECT_FALSE(e->UnderGround());
}

TEST_F(MechSnakeTest, ThePauseAfterAnActionShrinksWithTheLevelAndIsGoneFromTen) {
    Enemy22* e = Surfaced();
    ASSERT_NE(e, nullptr);
    // The bounds fit a wait drawn between half and the whole of the 2 s passed in, scaled by 1 -
    // level / 10: level 5 gives 0.5 to 1.0, and level 14 stops at 0 instead of going negative.
    struct Case {
        int level;
        float low, high;
    } cases[] = {{0, 1.0f, 2.0f}, {5, 0.5f, 1.0f}, {10, 0.0f, 0.0f}, {14, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        e->difficultyLevel = c.level;
        for (int i = 0; i < 20; ++i) {
            e->SetAllowAttackTime(2.0f);
            // allowAttackTime is a moment on the game clock, so the wait is what remains after
            // taking off the current time.
            float wait = e->allowAttackTime - static_cast<float>(engine::Time::time);
            EXPECT_GE(wait, c.low - 1e-4f);
            EXPECT_LE(wait, c.high + 1e-4f);
        }
    }
}

TEST_F(MechSnakeTest, AHitMayMakeItEscapeUnderGroundButNeverWhileStunned) {
    Enemy22* e = Surfaced();
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* what;
        int level;
        float stun;
        bool dives;
    } cases[] = {
        {"chance 100 percent", 97, 0.0f, true},
        {"chance 100 percent but stunned", 97, 5.0f, false},
        {"chance 3 percent at most, many hits", 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e->difficultyLevel = c.level;
        e->freezingTime = c.stun;
        e->hp = e->maxHP = 1e9f;
        // A dive started by the case before would still count as under ground, so each case starts
        // from the idle clip.
        e->at->Play("Figgan_Idle", -1, 0.0f);
        e->Damaged(Hit(1));
        EXPECT_EQ(e->UnderGround(), c.dives);
        e->at->Play("Figgan_Idle", -1, 0.0f);
    }
}

TEST_F(MechSnakeTest, ItSpitsAFallingLightningBallAtThePlayer) {
    Enemy22* e = Surfaced();
    ASSERT_NE(e, nullptr);
    e->allowAttackTime = 0.0f;
    e->isVisibleOnScreen = {8.0f, 8.0f};
    Player::instance->transform()->SetPosition({e->tf->position().x - 15.0f, 0.0f, 0.0f});
    e->ShootingMotion();
    ASSERT_EQ(e->shootingMotion, 1);
    EXPECT_EQ(static_cast<int>(e->Tick()), static_cast<int>(Move::Busy)) << "no new action while it spits";
    EXPECT_LT(e->shootingVelocity.x, 0.0f) << "aimed at the player";
    EXPECT_GT(e->shootingVelocity.y, 0.0f) << "lobbed";
    int spat = h.generator()->spawnedCount[Consts::Obj::SmallLightningBall];
    // The hit-stop holds the clip for half a second before the ball leaves the head.
    h.StepSeconds(0.95);
    EXPECT_EQ(h.generator()->spawnedCount[Consts::Obj::SmallLightningBall], spat + 1);
    h.StepSeconds(0.3);
    EXPECT_EQ(e->shootingMotion, 0);
}

TEST_F(MechSnakeTest, ItDiesIntoDebrisAndFreesItsSlot) {
    Enemy22* e = Surfaced();
    ASSERT_NE(e, nullptr);
    int debris = h.ActiveCopies(Consts::Obj::BrokenObjectsContainer);
    e->tf->SetPosition({e->tf->position().x, -3.0f, 0.0f});
    // The cast drops the fraction and the + 1 goes past it: 37.5 hp gets a hit of 38.
    e->Damaged(Hit(static_cast<int>(e->hp) + 1));
    EXPECT_LE(e->Row()->hp, 0.0f);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::BrokenObjectsContainer), debris + 2);
}

}  // namespace
