/*
 * Checks how the spider, Enemy21, behaves under its rider, Enemy110: its walk-in, the damage it
 * takes, the moves it picks at each level, what its landings and volleys spawn, and its wait while
 * the player is down. Spawning the rider brings the spider with it, and most tests then take that
 * pair through a helper which skips the walk-in and seats the rider by hand. Decisions are sampled
 * by ticking the spider many times from the same scene. The level is global and read at spawn, so
 * a test sets it before it asks for a pair. Tests that loop over cases empty the object pool and
 * the registry after each one.
 */
#include <gtest/gtest.h>

#include <set>

#include "bosses/ElectricShockCircleBullet.hpp"
#include "core/Cam.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/bosses/RiderFixture.hpp"

namespace {

using Move = Enemy21::Move;
using Status = Enemy21::BigMechSpiderStatus;

class BigMechSpiderTest : public RiderFixture {
public:
    explicit BigMechSpiderTest(int level = 3) : RiderFixture(level) {}

    /// A carrying spider at x, decisions the test's, the rider seated and still.
    std::pair<Enemy110*, Enemy21*> Carrying(float x = 0.0f) {
        // The 10 between x and the argument is repeated as playerX in Put below, so the spider
        // ends 10 to the right of the player.
        auto [rider, spider] = Pair(x - 10.0f);
        // Two nulls let the caller's ASSERT_NE on the spider end the test before anything is
        // dereferenced.
        if (!spider) return {nullptr, nullptr};
        Still(*rider);
        Still(*spider);
        // A fresh spider holds justNoDamage and Status::Empty until its entrance has run, so both
        // are written by hand here.
        spider->defenseType = DefenseType::normal;
        spider->connectStatus = Status::Carrying;
        Put(*spider, {.enemyX = x, .playerX = x - 10.0f});
        return {rider, spider};
    }
    // Collects which moves come up in a number of separate ticks from the same scene. A set keeps
    // neither order nor counts, so it tells whether a move was seen, not how often.
    std::set<Move> Moves(Enemy21& e, const Scene& s, int tries = 60) {
        std::set<Move> seen;
        for (int i = 0; i < tries; ++i) {
            // A volley holds shootingMotion at 1 until it ends. Stopping its coroutine halfway
            // would leave that value standing, so it is cleared along with it.
            e.StopCoroutine(e.CO_Shooting);
            e.shootingMotion = 0;
            e.rb->SetVelocity({0, 0});
            Put(e, s);
            seen.insert(e.Tick());
            // Warnings and bullets raised by this tick are put away so that the next try starts
            // from an empty scene.
            e.HideAttackZone();
            h.pool()->DeActiveAllObject();
        }
        return seen;
    }
    // Turns a plain hit into a stun. Chance is fixed at 100, so the two stun kinds compared below
    // differ in their tag alone.
    AttackInfo& Shock(int power, const char* tag, float time) {
        AttackInfo& a = Hit(power);
        a.kindOfAttack = tag;
        a.chance = 100;
        a.time = time;
        return a;
    }
};

TEST_F(BigMechSpiderTest, TheRiderCallsItUpWithItsOwnHealthAndItWalksInFromTheRight) {
    auto [rider, spider] = Pair(0.0f);
    ASSERT_NE(spider, nullptr) << "the rider's entrance spawned and linked its spider";
    EXPECT_EQ(spider->SCRT_Parent, rider);
    EXPECT_EQ(spider->connectStatus, Status::Empty);
    EXPECT_FLOAT_EQ(spider->maxHP, rider->maxHP);
    EXPECT_FLOAT_EQ(spider->hp, rider->maxHP);
    EXPECT_EQ(spider->defenseType, DefenseType::justNoDamage);
    // The view's right edge is the camera's x plus screenSize.x, which makes screenSize.x half the
    // width of the view.
    const float right = Cam::instance->transform()->position().x + Cam::instance->screenSize.x;
    EXPECT_GT(spider->tf->position().x, right) << "it starts just outside the view";
    // Spawned 17 right of the player, it runs in to 5 beyond that and stops.
    ASSERT_TRUE(([&, spider = spider] {
        // The wait ends as soon as the defence turns normal, and gives up after 400 steps so a
        // spider that never arrives fails the test instead of hanging it. The capture copies
        // spider by name because C++17 does not let a lambda capture a structured binding
        // directly.
        for (int i = 0; i < 400 && spider->defenseType != DefenseType::normal; ++i) h.StepPhysics(1);
        return spider->defenseType == DefenseType::normal;
    }()));
    EXPECT_NEAR(spider->tf->position().x, 22.0f, 1.5f);
    EXPECT_EQ(rider->SCRT_BigMechSpider, spider);
}

// The defence is weighed before the rider's health. With the rider at 0.29 a lightning shield
// turns into a broken one and broken armour stays as it is, both at no cost, while the same 30
// under normal defence breaks the spider outright.
TEST_F(BigMechSpiderTest, HitsLowerItsOwnHealthAndBreakItOnceTheRiderIsLow) {
    struct Case {
        const char* what;
        DefenseType defense;
        // Share of the rider's own maxHP, not of the spider's.
        float riderHpShare;
        float lost;  // -1: broken
        DefenseType defenseAfter;
    } cases[] = {
        {"a plain hit", DefenseType::normal, 1.0f, 30, DefenseType::normal},
        {"its entrance does not shield it", DefenseType::justNoDamage, 1.0f, 30, DefenseType::justNoDamage},
        {"the rider low: any hit breaks it", DefenseType::normal, 0.29f, -1, DefenseType::normal},
        {"a shield only breaks, even then", DefenseType::lightningShield, 0.29f, 0, DefenseType::brokenShield},
        {"a broken armour takes nothing", DefenseType::brokenArmor, 0.29f, 0, DefenseType::brokenArmor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [rider, spider] = Carrying();
        ASSERT_NE(spider, nullptr);
        rider->hp = rider->maxHP * c.riderHpShare;
        // Replaces the normal defence that Carrying has just set.
        spider->defenseType = c.defense;
        const float hp = spider->hp;
        spider->Damaged(Hit(30));
        EXPECT_EQ(spider->defenseType, c.defenseAfter);
        if (c.lost < 0) {
            // Breaking writes this fixed value; it is not the old health less 30.
            EXPECT_FLOAT_EQ(spider->hp, -9999.0f);
            EXPECT_EQ(spider->connectStatus, Status::Broken);
            EXPECT_EQ(rider->look, Enemy110::LookAt::ToPlayer);
            EXPECT_GE(h.ActiveCopies(Consts::Obj::BrokenObjectsContainer), 2) << "it bursts into debris";
            h.StepPhysics(3);
            EXPECT_FALSE(spider->gameObject()->activeSelf()) << "and is parked at once";
        } else {
            EXPECT_FLOAT_EQ(spider->hp, hp - c.lost);
            EXPECT_EQ(spider->connectStatus, Status::Carrying);
        }
        // Debris and the old pair would otherwise still be active and registered when the next
        // case spawns its own.
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

TEST_F(BigMechSpiderTest, ShockStunsNeverFreezeItALightningStunDoesAndCutsAGunShot) {
    auto [rider, spider] = Carrying();
    ASSERT_NE(spider, nullptr);
    spider->Damaged(Shock(1, "ShockStunZone", 2.0f));
    EXPECT_FLOAT_EQ(spider->freezingTime, 0.0f);
    // The recoil starts from 0 and no frame is stepped before the check, so a normalized time of 1
    // can come only from the hit itself.
    spider->AT_ShootingGun->Play(Consts::Anim::bigMechSpider[0], -1, 0.0f);
    spider->Damaged(Shock(1, "LightingStunZone", 2.0f));
    EXPECT_GT(spider->freezingTime, 0.0f);
    EXPECT_GE(spider->AT_ShootingGun->normalizedTime(), 1.0f) << "the shot's recoil jumps to its end";
    EXPECT_EQ(spider->Tick(), Move::Stunned);
}

TEST_F(BigMechSpiderTest, ItDecidesNothingWithoutALivingRiderAboard) {
    auto [rider, spider] = Carrying();
    ASSERT_NE(spider, nullptr);
    spider->connectStatus = Status::Empty;
    // Equality with a one-element set means that all 60 ticks answered Waiting; a single other
    // move would fail it.
    EXPECT_EQ(Moves(*spider, {.playerX = -10.0f}), std::set<Move>{Move::Waiting});
    spider->connectStatus = Status::Carrying;
    rider->hp = 0.0f;
    EXPECT_EQ(Moves(*spider, {.playerX = -10.0f}), std::set<Move>{Move::Waiting});
}

TEST_F(BigMechSpiderTest, SlamsFromLevelThreeAndPouncesFromLevelFive) {
    struct Case {
        int level;
        bool slams, pounces;
    } cases[] = {{2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Has to come before Carrying: the spider takes its difficultyLevel when it spawns, which
        // the ASSERT_EQ below confirms.
        HiddenLevelController::hiddenLevel = c.level;
        auto [rider, spider] = Carrying();
        ASSERT_NE(spider, nullptr);
        ASSERT_EQ(spider->difficultyLevel, c.level);
        // The player 15 away: out of reach, inside the pounce's 25.
        const std::set<Move> seen = Moves(*spider, {.playerX = -15.0f}, 120);
        EXPECT_EQ(seen.count(Move::Slam) > 0, c.slams);
        EXPECT_EQ(seen.count(Move::Pounce) > 0, c.pounces);
        EXPECT_TRUE(seen.count(Move::ShockBombVolley) > 0);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

// The animation state tells the two landings apart: SpecialMotionZero is the slam,
// SpecialMotionOne the pounce. Idle is the control, landing at level 8 without raising anything.
TEST_F(BigMechSpiderTest, ASlamLandingAlwaysRaisesTwoLineMechsAPounceLandingOnlyFromLevelEight) {
    struct Case {
        int level;
        const char* state;
        int mechs;
    } cases[] = {{0, "Figgan_SpecialMotionZero", 2},
                 {7, "Figgan_SpecialMotionOne", 0},
                 {8, "Figgan_SpecialMotionOne", 2},
                 {8, "Figgan_Idle", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + c.state);
        HiddenLevelController::hiddenLevel = c.level;
        auto [rider, spider] = Carrying();
        ASSERT_NE(spider, nullptr);
        Put(*spider, {.enemyX = 0, .playerX = -10, .grounded = false, .state = c.state});
        // Put left the spider off the ground, so raising the sensor's flag by hand makes the
        // single physics step below see a landing.
        spider->SCRT_OnTheFloorSensor->onTheFloorFlag = true;
        spider->motionCommander = 0;
        h.StepPhysics(1);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningLineMovingMech), c.mechs);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

TEST_F(BigMechSpiderTest, VolleysFireFromTheMuzzleByLevel) {
    struct Case {
        int level, kind;
        int balls, bombs;
        // Seconds left before the bomb's bounceTime, counted from the moment of the check.
        float bounceTime;
    } cases[] = {
        {6, Enemy21::Const_SmallLightningBall, 3, 0, 0},  // two shots: one ball, then two
        {2, Enemy21::Const_ElectricShockCircleBullet, 0, 1, 1.5f},
        {4, Enemy21::Const_ElectricShockCircleBullet, 0, 1, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HiddenLevelController::hiddenLevel = c.level;
        auto [rider, spider] = Carrying();
        ASSERT_NE(spider, nullptr);
        // The spawn counter runs on across cases, so only the difference belongs to this volley.
        const int ballsBefore = h.generator()->spawnedCount[Consts::Obj::SmallLightningBall];
        spider->ShootingMotion(c.kind);
        EXPECT_EQ(spider->shootingMotion, 1);
        EXPECT_TRUE(spider->SR_AttackZoneForShootingGun->enabled()) << "the gun warns first";
        h.StepSeconds(0.52);
        if (c.bombs > 0) {
            ASSERT_EQ(h.ActiveCopies(Consts::Obj::ElectricShockCircleBullet), 1);
            for (int k = 0; k < h.BuildPool().Prefabs[Consts::Obj::ElectricShockCircleBullet].amount; ++k) {
                engine::GameObject* go = h.Copy(Consts::Obj::ElectricShockCircleBullet, k);
                if (!go->activeSelf()) continue;
                auto* b = go->GetComponent<ElectricShockCircleBullet>();
                // The bomb stores a point on the game clock, not a duration. Taking the current
                // time away leaves about 1.5 s at level 2 and 3 s at level 4, and the 0.1 covers
                // the time since it was fired.
                EXPECT_NEAR(b->bounceTime - static_cast<float>(engine::Time::time), c.bounceTime, 0.1f);
            }
        }
        // Brings the total to 1.02 s, by which time the second shot is out and the volley has
        // reset its own flags.
        h.StepSeconds(0.5);
        EXPECT_EQ(h.generator()->spawnedCount[Consts::Obj::SmallLightningBall] - ballsBefore, c.balls);
        EXPECT_EQ(spider->shootingMotion, 0);
        EXPECT_FALSE(spider->attackingNow);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

TEST_F(BigMechSpiderTest, WhileThePlayerIsDownItWaitsThenComesBackToTheViewsEdge) {
    auto [rider, spider] = Pair(0.0f);
    ASSERT_NE(spider, nullptr);
    Still(*rider);
    spider->connectStatus = Status::Carrying;
    Player::instance->hp = 0.0f;
    EXPECT_EQ(spider->Tick(), Move::PlayerDown);
    const float edge = Cam::instance->transform()->position().x + Cam::instance->screenSize.x;
    h.StepSeconds(3.0);  // its entrance ends, then its loop waits on the player
    spider->tf->SetPosition({edge + 30.0f, 0, 0});
    h.StepSeconds(0.5);
    EXPECT_NEAR(spider->tf->position().x, edge + 30.0f, 1.0f) << "nothing moves it while he is down";
    Player::instance->hp = 100.0f;
    h.StepSeconds(0.1);
    // From 30 outside the edge it must be back within 5 a tenth of a second later; the extra 0.5
    // leaves room for its own movement.
    EXPECT_LE(spider->tf->position().x, edge + 5.5f) << "within 5 outside the view's edge";
}

}  // namespace
