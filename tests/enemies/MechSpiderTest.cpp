/*
 * Checks how two Enemy20 spiders stack, fight as a pair and come apart, and how the ball they fire
 * behaves. The field connecting holds the role: 0 free, 1 carrier, 2 rider, and stacked partners
 * keep each other's registry index. Stack() builds a pair by hand; it depends on the area number
 * set in the constructor and on a delay before the search may run. Tests then step physics or deal
 * hits and read both spiders, while one leaves both loops running to see the stack act unaided.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/ElectricShockBall1.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy20.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

using Move = CommonEnemy::Move;
constexpr int kSpider = 109;  // the mech spider's pool kind

class MechSpiderTest : public EnemyFixture {
public:
    // The area decides whether spiders stack at all: 8 is enough, 7 is not, which is why a derived
    // fixture passes 7.
    explicit MechSpiderTest(int area = 8) {
        RealTimeData::kindOfStage = Consts::Stage::Area;
        AllAreasInfo::areaNumber = area;
    }
    ~MechSpiderTest() override { AllAreasInfo::areaNumber = 1; }

    Enemy20* Spider(float x) {
        Enemy20* e = Spawn<Enemy20>(kSpider, {x, 1});
        if (!e) return nullptr;
        Still(*e);
        Put(*e, {.enemyX = x, .playerX = x + 12.0f});
        e->rb->SetVelocity({0, 0});
        return e;
    }
    /// A carrier at x and a rider put just above its registry point once the search may run.
    std::pair<Enemy20*, Enemy20*> Stack(float x) {
        Enemy20* low = Spider(x);
        Enemy20* up = Spider(x + 8.0f);
        h.StepSeconds(1.1);
        Put(*low, {.enemyX = x, .playerX = x + 12.0f});
        // 2.4 is 0.4 above the registry point, which lies about 2 above the carrier's feet. Zero
        // speed keeps a leftover jump or fall from carrying the spider off before the search sees
        // it.
        up->tf->SetPosition({x, 2.4f, 0.0f});
        up->rb->SetVelocity({0, 0});
        h.StepPhysics(3);
        return {low, up};
    }
};

TEST_F(MechSpiderTest, AFreeSpiderAboveAnotherMountsItAndRidesOnItsBack) {
    auto [low, up] = Stack(0.0f);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(up->connecting, 2);
    EXPECT_EQ(low->connecting, 1);
    EXPECT_EQ(low->foundCharacterArrayNumber, up->arrayNumForAllObjectsInfo);
    EXPECT_EQ(up->foundCharacterArrayNumber, low->arrayNumForAllObjectsInfo);
    EXPECT_EQ(low->runningSpeed, 18) << "the carrier walks at 18";
    // The carrier walks on: the rider stays on its seat and copies its facing.
    low->tf->SetPosition({3.0f, 0.0f, 0.0f});
    low->FaceLeft(false);
    h.StepPhysics(2);
    engine::Vec3 seat = low->TF_CenterBone->position();
    EXPECT_NEAR(up->tf->position().x, seat.x, 0.05f);
    EXPECT_NEAR(up->tf->position().y, seat.y + 0.7f, 0.05f);
    // Facing right is a negative x scale on this spider.
    EXPECT_LT(up->tf->localScale().x, 0.0f);
}

TEST_F(MechSpiderTest, TheRiderMarksItsPointsAndItsShockBallsStunThePlayerThere) {
    auto [low, up] = Stack(0.0f);
    ASSERT_EQ(up->connecting, 2);
    up->defenseType = DefenseType::brokenArmor;  // no shield instead of shots
    up->isVisibleOnScreen = {10, 10};
    up->shootDelay = -1.0f;
    float hp = Player::instance->hp;
    h.StepPhysics(2);
    ASSERT_EQ(up->shootingMotion, 1);
    up->shootDelay = 10.0f;  // the next volley after the checks below
    EXPECT_EQ(low->shootingMotion, 1) << "the carrier stands while its rider fires";
    EXPECT_GE(h.ActiveCopies(Consts::Obj::CustomAttackZone), 1);
    EXPECT_GE(h.ActiveCopies(Consts::Obj::ElectricShockBall1), 1);
    // Starts at 1 because ball 0 goes to the player's centre; the other points must lie at height
    // 2 or more.
    for (int i = 1; i < up->shootingAmount; ++i) EXPECT_GE(up->electricShockPosList[static_cast<size_t>(i)].y, 2.0f);
    h.StepSeconds(2.0);
    EXPECT_LT(Player::instance->hp, hp) << "the first ball lands on the player's centre";
    EXPECT_EQ(up->shootingMotion, 0);
    EXPECT_EQ(low->shootingMotion, 0);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::ElectricShockBall1), 0) << "every ball ends after its circle";
}

TEST_F(MechSpiderTest, AnyHitBreaksTheStackEvenWhenAShieldTakesIt) {
    auto [low, up] = Stack(0.0f);
    ASSERT_EQ(up->connecting, 2);
    up->defenseType = DefenseType::lightningShield;
    float hp = up->hp;
    // The throw keeps the hit's sideways 6, but its upward part is 30 x 0.1 = 3, not the 2 given
    // here.
    up->Damaged(Hit(30, {6, 2}));
    EXPECT_EQ(up->hp, hp) << "the shield takes the damage";
    EXPECT_EQ(up->defenseType, DefenseType::brokenShield);
    EXPECT_EQ(up->connecting, 0);
    EXPECT_EQ(low->connecting, 0);
    EXPECT_NEAR(up->rb->velocity().x, 6.0f, 1e-4f);
    EXPECT_NEAR(up->rb->velocity().y, 3.0f, 1e-4f) << "thrown off with power x 0.1";
    EXPECT_EQ(low->runningSpeed, low->orgRunningSpeedThisObj);
}

TEST_F(MechSpiderTest, OneBlowOnBothFreesTheSecondWhichThenTakesItsDamageAndStaysAlone) {
    auto [low, up] = Stack(0.0f);
    ASSERT_EQ(up->connecting, 2);
    float hp = up->hp;
    // One record for both calls, as when a single swing touches both spiders. Hitting the carrier
    // first dissolves the pair without hurting the rider, so the second call must still take its
    // full 10.
    AttackInfo& blow = Hit(10);
    low->Damaged(blow);
    EXPECT_EQ(up->connecting, 0);
    up->Damaged(blow);
    EXPECT_FLOAT_EQ(up->hp, hp - 10.0f);
    // A spider freed by its partner's hit does not look again, even right above a free one.
    h.StepSeconds(1.2);
    Put(*low, {.enemyX = 0.0f, .playerX = 12.0f});
    low->defenseType = DefenseType::normal;
    up->tf->SetPosition({0.0f, 2.4f, 0.0f});
    h.StepPhysics(3);
    EXPECT_EQ(up->connecting, 0);
}

TEST_F(MechSpiderTest, ACarrierThatDiesDropsItsRiderAndBurstsIntoDebris) {
    auto [low, up] = Stack(0.0f);
    ASSERT_EQ(up->connecting, 2);
    int debris = h.ActiveCopies(Consts::Obj::BrokenObjectsContainer);
    low->Damaged(Hit(static_cast<int>(low->hp) + 1));
    EXPECT_EQ(low->Row()->hp, low->hp);
    EXPECT_LE(low->hp, 0.0f);
    EXPECT_EQ(up->connecting, 0);
    EXPECT_GT(h.ActiveCopies(Consts::Obj::BrokenObjectsContainer), debris);
    h.StepSeconds(1.5);
    EXPECT_LT(up->tf->position().y, 0.5f) << "the rider falls from its seat";
    EXPECT_EQ(up->connecting, 0);
}

TEST_F(MechSpiderTest, AStackWalksToThePlayerAndItsRiderFiresOnTheWay) {
    // Both loops run: the stack decides for itself from the moment it forms.
    Enemy20* low = Spawn<Enemy20>(kSpider, {0, 1});
    Enemy20* up = Spawn<Enemy20>(kSpider, {4, 1});
    ASSERT_NE(up, nullptr);
    Player* player = Player::instance;
    // Enough hp to outlast the shocks, so the player's death cannot end the walk early.
    player->hp = player->maxHP = 1e6f;
    h.StepSeconds(2.5);  // past the entry drop or jump
    // The stack forms out of view, well behind the player.
    float x = player->transform()->position().x - 45.0f;
    low->tf->SetPosition({x, 0.0f, 0.0f});
    low->rb->SetVelocity({0, 0});
    // The search goes by the registry row, so the row is moved by hand along with the body;
    // otherwise the rider would be measured against the old place.
    low->Row()->pos = {x, 2.0f};
    up->tf->SetPosition({x, 2.4f, 0.0f});
    up->rb->SetVelocity({0, 0});
    ASSERT_TRUE(StepUntil([&] { return up->connecting == 2; }, 0.2));
    auto gap = [&] { return std::fabs(low->tf->position().x - player->transform()->position().x); };
    int markers = 0;
    bool near = StepUntil(
        [&] {
            // Adds the live markers at each poll, so one marker can count many times; the sum
            // tells only whether a shot was seen at some point, even if its marker is gone when
            // the gap closes.
            markers += h.ActiveCopies(Consts::Obj::CustomAttackZone);
            return gap() < 20.0f && markers > 0;
        },
        5.0);
    EXPECT_TRUE(near) << "still " << gap() << " from the player, shot markers seen " << markers;
    EXPECT_EQ(up->connecting, 2) << "nothing hit it, so the stack holds";
    EXPECT_EQ(low->connecting, 1);
    EXPECT_LT(std::fabs(low->tf->position().y), 0.5f) << "the carrier walks on the floor";
}

class MechSpiderEarlyAreaTest : public MechSpiderTest {
public:
    MechSpiderEarlyAreaTest() : MechSpiderTest(7) {}
};

TEST_F(MechSpiderEarlyAreaTest, SpidersNeverStackInTheFirstSevenAreas) {
    auto [low, up] = Stack(0.0f);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(up->connecting, 0);
    EXPECT_EQ(low->connecting, 0);
}

TEST_F(MechSpiderTest, TheCarrierKeepsItsDistanceAndAFreeSpiderBites) {
    Enemy20* e = Spider(0.0f);
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x * 0.5f;
    // A speedAfter of -1 means the speed is not checked. A carrier turns its walk around by
    // distance: 8 is too close and it leaves at 12, 25 is beyond 20 and it returns at 18, 15 lies
    // between and it stands.
    struct Case {
        const char* what;
        int connecting;
        bool walkingIn;
        float playerX;
        Move move;
        bool walkingAfter;
        int speedAfter;
    } cases[] = {
        {"carrier too close turns away", 1, true, 8.0f, Move::Run, false, 12},
        {"carrier far comes back", 1, false, 25.0f, Move::Run, true, 18},
        {"carrier within 20 stands", 1, true, 15.0f, Move::Guard, true, -1},
        {"free spider bites in reach", 0, true, -reach, Move::Attack, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, {.enemyX = 0.0f, .playerX = c.playerX});
        e->connecting = c.connecting;
        e->walkingToThePlayer = c.walkingIn;
        e->shootingMotion = 0;
        // An impossible speed, so a pass needs Tick() to set 12 or 18 in this case and not in the
        // one before.
        e->runningSpeed = -1;
        Move m = e->Tick();
        EXPECT_EQ(static_cast<int>(m), static_cast<int>(c.move));
        EXPECT_EQ(e->walkingToThePlayer, c.walkingAfter);
        if (c.speedAfter > 0) {
            EXPECT_EQ(e->runningSpeed, c.speedAfter);
        }
        e->HideAttackZone();
    }
    // The role was set by hand with no partner behind it, so it is taken back before teardown.
    e->connecting = 0;
}

TEST_F(MechSpiderTest, AShockBallGlidesToItsPointAndShocksOnlyAfterArriving) {
    Player::instance->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    ElectricShockBall1* b =
        Spawn<ElectricShockBall1>(Consts::Obj::ElectricShockBall1, {0, 5}, {12, 3, 20, 6, 5, 100, 1});
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->col->enabled()) << "harmless on its way";
    // Three steps catch it under way: it has left x 0 but has not jumped to its point at x 6.
    h.StepPhysics(3);
    EXPECT_GT(b->tf->position().x, 1.0f);
    EXPECT_LT(b->tf->position().x, 5.5f);
    h.StepPhysics(30);
    EXPECT_NEAR(b->tf->position().x, 6.0f, 0.5f);
    h.StepSeconds(1.5);
    EXPECT_FALSE(b->go->activeSelf());
}

}  // namespace
