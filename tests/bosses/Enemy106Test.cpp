#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bosses/Enemy106.hpp"
#include "bosses/FlyingLightningBallRobot.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/render/WorldText.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/TextBubble.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"

namespace {

using File = Consts::File;
constexpr int kBoss = 46;

class Enemy106Test : public HiddenBossFixture {
public:
    Enemy106Test() : HiddenBossFixture(0) {
        Level(0);
        Player::instance->hp = Player::instance->maxHP = 900.0f;
    }
    void Level(int level) {
        HiddenLevelController::hiddenLevel = level;
        HiddenLevelController::instance->SetEnemySpeedByLevel();
    }
    Enemy106* Boss() { return BossFixture::Boss<Enemy106>(kBoss); }
    int Spawned(int kind) { return Generator::instance->spawnedCount[kind]; }
    /// Physics steps until the drone is free again (at most limit seconds).
    void UntilFree(FlyingLightningBallRobot& d, double limit = 15.0) {
        StepUntil([&] { return !d.shootingON; }, limit);
    }
};

TEST_F(Enemy106Test, ItsDroneTakesItsLevelsRowAndLinksItself) {
    struct Case {
        int level;
        float move, big, ballSpeed;
    } cases[] = {{0, 5, 1, 20}, {7, 6, 3, 35}, {14, 9, 5, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        Enemy106* e = Boss();
        ASSERT_NE(e, nullptr);
        e->sameAttackCount = 3;
        e->sameShootingLimiter = 1;
        e->Init(e->arrayNumForAllObjectsInfo, 0);  // a second set-up of the same copy
        e->StopCoroutine(e->CO_Motions);
        EXPECT_EQ(e->sameAttackCount, 0);
        EXPECT_EQ(e->sameShootingLimiter, 0);
        ASSERT_NE(e->SCRT_FlyingLightningBallRobot, nullptr) << "the drone links itself";
        FlyingLightningBallRobot& d = *e->SCRT_FlyingLightningBallRobot;
        EXPECT_EQ(d.SCRT_ParentCharacter, e);
        EXPECT_FLOAT_EQ(d.moveSpeed, c.move);
        EXPECT_EQ(d.notUse, static_cast<int>(c.big));
        EXPECT_FLOAT_EQ(d.lightningBallMoveSpeed, c.ballSpeed);
        EXPECT_EQ(d.SCRT_CircleElectricAttackInfo->arrayNumber, e->arrayNumForAllObjectsInfo);
        EXPECT_GE(d.SCRT_CircleElectricAttackInfo->power, e->basicAtkPower);
        EXPECT_LE(d.SCRT_CircleElectricAttackInfo->power, static_cast<int>(e->basicAtkPower * 1.2f));
        EXPECT_FLOAT_EQ(d.shootIntervalTime, 0.5f / static_cast<float>(c.level + 1));
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// The alternation of the shots: a walk in temp that a limiter holds to big, small, small, big.
TEST_F(Enemy106Test, TheShotChoiceMostlyAlternatesAndMovesEvenWhenTheShotIsLost) {
    Enemy106* e = Boss();
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* what;
        int limiter, temp;
        std::set<bool> big;
        int limiterAfter;
        std::set<int> tempAfter;
    } cases[] = {
        {"after a big shot: small", 1, 1, {false}, 0, {-1}},
        {"after a small shot from the walk: big", -1, -1, {true}, 0, {1}},
        {"fresh: either, by the walk", 0, 0, {true, false}, 99, {1, -1}},
        {"walked far off: small", 0, 5, {false}, -1, {4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<bool> big;
        std::set<int> temps;
        for (int i = 0; i < 40; ++i) {
            e->sameShootingLimiter = c.limiter;
            e->temp = c.temp;
            const bool b = e->NextShotIsBig();
            big.insert(b);
            temps.insert(e->temp);
            if (c.limiterAfter != 99) {
                EXPECT_EQ(e->sameShootingLimiter, c.limiterAfter);
            } else {
                EXPECT_EQ(e->sameShootingLimiter, b ? 1 : -1);
            }
        }
        EXPECT_EQ(big, c.big);
        EXPECT_EQ(temps, c.tempAfter);
    }
    // From a big first shot: two small ones, then a big one.
    e->sameShootingLimiter = 1;
    e->temp = 1;
    EXPECT_FALSE(e->NextShotIsBig());
    EXPECT_FALSE(e->NextShotIsBig());
    EXPECT_TRUE(e->NextShotIsBig());

    // An order to a busy drone is lost, but the walk has moved.
    FlyingLightningBallRobot& d = *e->SCRT_FlyingLightningBallRobot;
    d.MoveToThePlayerAndCircleElectricAttack(1);
    const int big = Spawned(Consts::Obj::LightningBall), small = Spawned(Consts::Obj::SmallLightningBall);
    e->sameShootingLimiter = 1;
    e->ShootLightningBall();
    EXPECT_EQ(e->sameShootingLimiter, 0);
    EXPECT_EQ(e->temp, -1);
    UntilFree(d);
    h.StepSeconds(3.0);
    EXPECT_EQ(Spawned(Consts::Obj::LightningBall), big);
    EXPECT_EQ(Spawned(Consts::Obj::SmallLightningBall), small);
}

TEST_F(Enemy106Test, AShotOrdersTheLevelsCountOfBalls) {
    struct Case {
        int level;
        bool big;
        int balls;
    } cases[] = {{0, true, 1}, {0, false, 12}, {14, true, 5}, {14, false, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.big ? " big" : " small"));
        Level(c.level);
        Enemy106* e = Boss();
        ASSERT_NE(e, nullptr);
        FlyingLightningBallRobot& d = *e->SCRT_FlyingLightningBallRobot;
        const int kind = c.big ? Consts::Obj::LightningBall : Consts::Obj::SmallLightningBall;
        const int before = Spawned(kind);
        e->sameShootingLimiter = c.big ? -1 : 1;
        e->ShootLightningBall();
        EXPECT_TRUE(d.shootingON);
        UntilFree(d);
        EXPECT_FALSE(d.shootingON);
        EXPECT_EQ(Spawned(kind) - before, c.balls);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// One surviving normal hit in five sends the idle drone down at the player; never a busy drone,
// never during the entrance.
TEST_F(Enemy106Test, HitsSometimesSendTheDroneAtThePlayer) {
    Enemy106* e = Boss();
    ASSERT_NE(e, nullptr);
    FlyingLightningBallRobot& d = *e->SCRT_FlyingLightningBallRobot;
    e->hp = e->maxHP = 1e9f;
    for (int i = 0; i < 30; ++i) e->Damaged(Hit(0));
    EXPECT_FALSE(d.shootingON) << "no charge while it cannot be hurt";

    e->defenseType = DefenseType::normal;
    int charges = 0;
    const int hits = 400;
    for (int i = 0; i < hits; ++i) {
        e->attackingNow = true;  // no counter-moves in the way
        e->Damaged(Hit(0));
        if (!d.shootingON) continue;
        ++charges;
        // While it dives, hits give no order: the dive in progress runs on.
        engine::Coroutine dive = d.CO_MoveToThePlayer;
        for (int j = 0; j < 5; ++j) e->Damaged(Hit(0));
        EXPECT_EQ(d.CO_MoveToThePlayer, dive);
        d.StopCoroutine(d.CO_MoveToThePlayer);
        d.shootingON = false;
    }
    EXPECT_NEAR(static_cast<double>(charges) / hits, 0.2, 0.06);
}

// Mid-salvo, the drone goes the physics step after the killing hit (the balls it fired are its
// own test's business: the death zoom shrinks the view they fly in).
TEST_F(Enemy106Test, TheDroneGoesAtItsBossDeath) {
    Enemy106* e = Boss();
    ASSERT_NE(e, nullptr);
    e->defenseType = DefenseType::normal;
    FlyingLightningBallRobot* d = e->SCRT_FlyingLightningBallRobot;
    ASSERT_NE(d, nullptr);
    d->ShootSmallLightningBall(3);
    ASSERT_TRUE(StepUntil([&] { return h.ActiveCopies(Consts::Obj::SmallLightningBall) > 0; }, 5.0));
    e->Damaged(Hit(static_cast<int>(e->hp) + 1));
    EXPECT_LE(e->hp, 0.0f);
    EXPECT_TRUE(d->gameObject()->activeSelf());
    h.StepPhysics(1);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
}

// The stage as the runner plays it: hidden stage 106 brings the boss and its drone, and its win
// pays 5 gems and moves the cycle on.
class Enemy106StageTest : public GemBossStage {};

TEST_F(Enemy106StageTest, HiddenStage106FightsItAndItsWinPays) {
    FileManager::SetInt(File::CurrentClearedGemBoss, 2);
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 0);
    GM::instance->GoToTheHiddenBossStage(200);
    Player::instance->hp = Player::instance->maxHP = 900.0f;
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 106);
    h.StepSeconds(1.7);
    Enemy106* e = Find<Enemy106>();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->SCRT_FlyingLightningBallRobot, nullptr);
    EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
    EXPECT_TRUE(Says(VariousInfo::gemBoss3SpeechList)) << TextBubble::instance->txt->text;
    h.StepSeconds(2.0);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    // Let it fight a while: its drone fires at some point.
    const int big = Generator::instance->spawnedCount[Consts::Obj::LightningBall];
    const int small = Generator::instance->spawnedCount[Consts::Obj::SmallLightningBall];
    for (int i = 0; i < 15 && Player::instance->hp > 0.0f; ++i) {
        Player::instance->hp = 900.0f;
        h.StepSeconds(1.0);
    }
    EXPECT_GT(Generator::instance->spawnedCount[Consts::Obj::LightningBall] +
                  Generator::instance->spawnedCount[Consts::Obj::SmallLightningBall],
              big + small);

    Kill(*e, 8.0, {4, 6});
    ExpectPaid(3);
}

}  // namespace
