/*
 * Checks four bosses that share the GuardBoss base: their choice of move, the guard that blocks
 * three hits and then counters, the gear of each appearance, and their special attacks. A test
 * gets a boss from Boss, poses it with Put, and then drives it by Tick, by a hit sent through
 * Slot, or by calling an attack method directly. Decisions involve chance, so Moves collects the
 * set of moves seen from one scene. Homing balls are found by scanning the pool's copies, and
 * their launch values can be read where a ball is a PoolStandIn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "characters/Cloak.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/PoolStandIn.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "enemies/Enemy57.hpp"
#include "enemies/Enemy58.hpp"
#include "enemies/Enemy59.hpp"
#include "enemies/Enemy60.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/BossFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// The names follow the class numbers while the values are the kinds handed to Boss, and the two
// differ: Enemy57 is spawned as kind 61.
constexpr int k57 = 61, k58 = 63, k59 = 64, k60 = 66;
constexpr int kHomingBall = Consts::Obj::HommingMagic3;

class GuardBossTest : public BossFixture {
public:
    GuardBossTest() : BossFixture(4) {}
    // A snapshot of one ball at the time of the scan. The pointer does not own the component,
    // which belongs to the pooled object.
    struct Ball {
        engine::Vec2 pos;
        /// What its start was given while the ball is a stand-in; null for the real ball.
        const PoolStandIn* given;
    };
    /// The homing balls in flight.
    std::vector<Ball> Balls() {
        std::vector<Ball> out;
        // The pool holds a fixed number of copies of this prefab, so walking the copy numbers
        // finds the balls without any list of live shots.
        int amount = h.BuildPool().Prefabs[static_cast<size_t>(kHomingBall)].amount;
        for (int c = 0; c < amount; ++c) {
            engine::GameObject* go = h.Copy(kHomingBall, c);
            if (!go->activeSelf()) continue;
            const PoolStandIn* s = go->GetComponent<PoolStandIn>();
            for (engine::Transform* child : go->transform()->children()) {
                if (!s) s = child->gameObject()->GetComponent<PoolStandIn>();
            }
            out.push_back({go->transform()->position().xy(), s});
        }
        return out;
    }
};

TEST_F(GuardBossTest, DecisionsOfEachGuardBoss) {
    Enemy57* e57 = Boss<Enemy57>(k57);
    Enemy58* e58 = Boss<Enemy58>(k58);
    Enemy59* e59 = Boss<Enemy59>(k59);
    Enemy60* e60 = Boss<Enemy60>(k60);
    ASSERT_TRUE(e57 && e58 && e59 && e60);
    // Enemy57's reach places the player for all four bosses, so half of it must also lie inside
    // the range of the other three.
    float reach = e57->attackRange.x;
    float far = reach + Player::instance->hitSize + 12.0f;  // past the long-jump distance, inside the dash-run's
    // The set lists all the moves that chance may pick in that scene. Margins appear to matter in
    // pairs of rows: with 5 free Enemy57 may cast from afar, with 1 it runs instead.
    struct Case {
        const char* what;
        GuardBoss* boss;
        Scene scene;
        std::set<Move> moves;
    } cases[] = {
        {"57 in reach", e57, {.playerX = reach * 0.5f}, {Move::Attack, Move::HopAndSpecial}},
        {"57 in reach near the edge: a margin of 2 is needed",
         e57,
         {.playerX = reach * 0.5f, .margins = {1, 10}},
         {Move::Run}},
        {"57 far: leaps or casts", e57, {.playerX = far, .margins = {5, 10}}, {Move::LongJump, Move::Cast}},
        {"57 far near the edge: leaps or runs", e57, {.playerX = far, .margins = {1, 10}}, {Move::LongJump, Move::Run}},
        {"57 far, player dead", e57, {.playerX = far, .margins = {5, 10}, .playerHp = 0}, {Move::None}},
        {"57 far outside the view", e57, {.playerX = 60, .margins = {-60, 10}}, {Move::CatchUpJump}},
        {"57 high in the air",
         e57,
         {.playerX = reach * 0.5f, .playerY = 5, .enemyY = 5, .grounded = false},
         {Move::Special}},
        {"58 far: leaps, dash-runs or runs",
         e58,
         {.playerX = far, .margins = {5, 10}},
         {Move::LongJump, Move::DashRun, Move::Run}},
        {"58 in reach", e58, {.playerX = reach * 0.5f}, {Move::Attack, Move::HopAndSpecial}},
        {"59 far: never casts", e59, {.playerX = far, .margins = {5, 10}}, {Move::LongJump, Move::Run}},
        {"59 in reach", e59, {.playerX = reach * 0.5f}, {Move::Attack, Move::HopAndSpecial}},
        {"60 in reach: strikes or spins", e60, {.playerX = reach * 0.5f}, {Move::Attack, Move::Spin}},
        {"60 player on a height: leaps or spins", e60, {.playerX = 6, .playerY = 6}, {Move::CloseJump, Move::Spin}},
        {"60 far: leaps, spins or runs",
         e60,
         {.playerX = far, .margins = {5, 10}},
         {Move::LongJump, Move::Spin, Move::Run}},
        {"60 stunned", e60, {.playerX = far, .stun = 0.5f}, {Move::Stunned}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sets must be equal, so the test fails on a move that should not occur and also on an
        // expected one that did not turn up in the tries.
        EXPECT_EQ(Moves(*c.boss, c.scene), c.moves);
    }
}

// Sends four equal hits into the guard of each boss. The first three are blocked, and the fourth
// breaks through, sets off the counter and starts the count afresh.
TEST_F(GuardBossTest, BlocksThreeTimesThenCountersAndTakesTheHitInFull) {
    struct Case {
        int kind;
        int level;
    } cases[] = {{k57, 3}, {k58, 3}, {k59, 1}, {k60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LevelController::instance->level = c.level;
        GuardBoss* e = Boss<GuardBoss>(c.kind);
        ASSERT_NE(e, nullptr);
        // Facing away: a block turns it to the player.
        Put(*e, {.playerX = 30, .facingLeft = false});
        // Put placed the player on the right, where the boss faces. Moving it to the left
        // afterwards leaves the boss with its back to the player.
        Player::instance->transform()->SetPosition({-30, 0, 0});
        float hp = e->hp;
        for (int block = 1; block <= 3; ++block) {
            SCOPED_TRACE(block);
            // The block depends on the guard clip, so it is started again before each hit.
            e->at->Play("Figgan_Guard", -1, 0.0f);
            // A marker value: a hit sound would overwrite rnd, so finding -1 afterwards shows that
            // none was played.
            Audio::instance->rnd = -1;
            ClearDamageNumbers();
            // A hit of 14 is cut to a fifth, 2.8, and rounded down to 2. Its push of (10, 8) comes
            // out as (3, 0).
            Slot(*e).Damaged(Hit(14, {10, 8}));
            std::vector<int> numbers = DamageNumbers();
            ASSERT_EQ(numbers.size(), 1u);
            // A negative entry passes without a check of its value; the loss of hp below still
            // pins the damage to 2.
            if (numbers[0] >= 0) {
                EXPECT_EQ(numbers[0], 2);
            }
            EXPECT_EQ(e->defended, 1);
            EXPECT_EQ(e->guardCount, block);
            EXPECT_FLOAT_EQ(hp - e->hp, 2.0f) << "a fifth, rounded down, and no level-1 bonus";
            EXPECT_EQ(Audio::instance->rnd, -1) << "a blocked hit makes no hit sound";
            EXPECT_TRUE(e->at->IsName("Figgan_Guard"));
            EXPECT_TRUE(FacesPlayer(*e));
            EXPECT_FLOAT_EQ(e->rb->velocity().x, 3.0f);
            EXPECT_FLOAT_EQ(e->rb->velocity().y, 0.0f) << "pushed back, never lifted";
            // The baseline moves along with the blocks, so the loss is measured per hit and not as
            // a running sum.
            hp = e->hp;
        }
        e->at->Play("Figgan_Guard", -1, 0.0f);
        // The guard clip is playing here too, so it is the used-up count of three that lets this
        // hit through.
        Slot(*e).Damaged(Hit(14));
        EXPECT_EQ(e->defended, 0);
        EXPECT_EQ(e->guardCount, 0);
        EXPECT_TRUE(e->attackingNow) << "the counter";
        // At level 1 a hit that is not blocked gains a fifth: 14 becomes 16.8. At level 3 it stays
        // 14.
        float full = c.level == 1 ? 14.0f * 1.2f : 14.0f;
        EXPECT_NEAR(hp - e->hp, full, 1e-3f);
        e->gameObject()->SetActive(false);
    }
}

// The guard clip plays in all three rows, which shows that the clip alone does not block: the boss
// must also stand on the ground and not be attacking.
TEST_F(GuardBossTest, NoGuardInTheAirOrMidAttack) {
    Enemy57* e = Boss<Enemy57>(k57);
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* what;
        bool grounded, attacking;
        float lost;
    } cases[] = {
        {"airborne", false, false, 14},
        {"attacking", true, true, 14},
        {"standing in its guard", true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, {.playerX = 5, .enemyY = c.grounded ? 0.0f : 3.0f, .grounded = c.grounded});
        e->at->Play("Figgan_Guard", -1, 0.0f);
        e->attackingNow = c.attacking;
        // Starts each row with all three blocks available, so a full loss of 14 cannot come from
        // the counter.
        e->guardCount = 0;
        float hp = e->hp;
        Slot(*e).Damaged(Hit(14));
        EXPECT_FLOAT_EQ(hp - e->hp, c.lost);
    }
}

// A kind's appearances are counted apart from those of the other kinds and outlive the single boss
// object: switching the first one off and spawning again gives appearance 2.
TEST_F(GuardBossTest, TheSecondAppearanceWearsTheNextCapeAndTier) {
    struct Case {
        int kind, firstId;
    } cases[] = {{k57, 22}, {k58, 23}, {k59, 25}, {k60, 24}};
    for (const Case& c : cases) {
        for (int appearance = 1; appearance <= 2; ++appearance) {
            SCOPED_TRACE(std::to_string(c.kind) + " appearance " + std::to_string(appearance));
            GuardBoss* e = Boss<GuardBoss>(c.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->appearedCount, appearance);
            // The next tier lies seven weapon numbers further on: Enemy57 carries 22 and then 29,
            // Enemy60 carries 24 and then 31.
            EXPECT_EQ(e->grabingWeaponID, c.firstId + 7 * (appearance - 1));
            ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
            EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, e->grabingWeaponID);
            ASSERT_NE(e->SCRT_Cloak, nullptr);
            // The appearance count is the index into cloakInfo, starting from 1, so entry 0 is not
            // used by these bosses' two appearances.
            const Color32 want = VariousInfo::cloakInfo[static_cast<size_t>(appearance)].C;
            engine::Color got = e->SCRT_Cloak->srList[0]->color;
            // The table holds colours from 0 to 255 and the renderer from 0 to 1. Half a step of
            // tolerance absorbs the conversion.
            EXPECT_NEAR(got.r * 255.0f, want.r, 0.5f);
            EXPECT_NEAR(got.g * 255.0f, want.g, 0.5f);
            EXPECT_NEAR(got.b * 255.0f, want.b, 0.5f);
            // The weapon is an object of its own, so it is switched off along with the boss before
            // the next spawn.
            e->SCRT_WeaponAbility->gameObject()->SetActive(false);
            e->gameObject()->SetActive(false);
        }
    }
}

TEST_F(GuardBossTest, TheVolleyAndTheStompSendHomingMagicAtThePlayer) {
    Enemy57* e57 = Boss<Enemy57>(k57);
    ASSERT_NE(e57, nullptr);
    // Facing left (the player on its left): the volley's x turns with it.
    Put(*e57, {.playerX = -10, .facingLeft = true});
    // The angle is 60 degrees, whose direction is (0.5, 0.87). Facing left mirrors x, so the ball
    // should start along (-0.5, 0.87).
    e57->ShootHommingMagic3(90.0f - 30.0f);
    std::vector<Ball> balls = Balls();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0].pos, e57->RB_IKList[3]->position()) << "from the body";
    if (const PoolStandIn* given = balls[0].given) {
        const std::vector<float>& d = given->initValues;
        // The order of these values is a contract with the ball's start: the second is the
        // shooter's index in the enemy list, and the fourth and fifth are the direction.
        ASSERT_EQ(d.size(), 7u);
        EXPECT_EQ(d[0], 12.0f) << "hostile";
        EXPECT_EQ(d[1], static_cast<float>(e57->arrayNumForAllObjectsInfo));
        EXPECT_GT(d[2], 0.0f);
        EXPECT_NEAR(d[3], -std::cos(60.0f * 3.14159265f / 180.0f), 1e-4f);
        EXPECT_NEAR(d[4], std::sin(60.0f * 3.14159265f / 180.0f), 1e-4f);
        EXPECT_EQ(d[5], 50.0f);
        EXPECT_NEAR(d[6], 0.4f, 1e-5f) << "turn rate 0.3 + 0.1 x appearance";
        EXPECT_EQ(given->initTarget, Player::instance->transform());
    }
    // Clears the first ball away so that it is not counted among the stomp's four. The list reset
    // drops the first boss too, so e57 must not be used below.
    h.pool()->DeActiveAllObject();
    AllObjectsInfo::Reset();

    Enemy59* e59 = Boss<Enemy59>(k59);
    ASSERT_NE(e59, nullptr);
    Put(*e59, {.enemyX = 3, .playerX = 20, .facingLeft = false});
    e59->ShootHommingMagic3AtStomp();
    balls = Balls();
    ASSERT_EQ(balls.size(), 4u);
    std::set<std::pair<int, int>> dirs;
    for (const Ball& b : balls) {
        EXPECT_NEAR(b.pos.y, 1.0f, 1e-4f) << "from ground height";
        EXPECT_NEAR(b.pos.x, 3.0f, 1e-4f);
        if (!b.given) continue;
        const std::vector<float>& d = b.given->initValues;
        // Directions are rounded to hundredths and put in a set, because the order of the balls
        // does not matter and raw floats would not compare reliably.
        dirs.insert({static_cast<int>(std::lround(d[3] * 100)), static_cast<int>(std::lround(d[4] * 100))});
    }
    if (balls[0].given) {
        // Two balls run level to either side and two rise at about 50 degrees, where the cosine is
        // 0.64 and the sine 0.77.
        EXPECT_EQ(dirs, (std::set<std::pair<int, int>>{{100, 0}, {-100, 0}, {64, 77}, {-64, 77}}));
    }
}

// The stomp needs three things together: falling, being close to the ground, and being far enough
// into the clip. Each of the last three rows breaks one of them.
TEST_F(GuardBossTest, TheHammerBossLandsItsLeapInAStomp) {
    Enemy59* e = Boss<Enemy59>(k59);
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* what;
        float clipTime, y, vy;
        bool stomps;
    } cases[] = {
        {"falling onto the ground", 0.3f, 1.5f, -10.0f, true},
        {"still high", 0.3f, 6.0f, -10.0f, false},
        {"rising", 0.3f, 1.0f, 5.0f, false},
        {"too early in the clip", 0.05f, 1.0f, -10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, {.playerX = 20, .enemyY = c.y, .grounded = false});
        e->at->Play("Figgan_SpecialMotionZero", -1, c.clipTime);
        e->rb->SetVelocity({0, c.vy});
        Move m = e->Tick();
        EXPECT_EQ(m == Move::Landing, c.stomps);
        if (c.stomps) {
            EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionOne"));
            // The landing snaps the boss from 1.5 to exactly ground height instead of leaving it
            // to the physics, hence the exact comparison.
            EXPECT_EQ(e->tf->position().y, 0.0f);
            EXPECT_TRUE(e->currentOnTheFloorFlag);
        }
    }
}

TEST_F(GuardBossTest, TheSpearBossLeapsASecondTimeAndBouncesOffTheView) {
    Enemy60* e = Boss<Enemy60>(k60);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->specialSpinAttackSpeed, 59.0f);
    Put(*e, {.playerX = 20, .enemyY = 0.8f, .grounded = false});
    e->at->Play("Figgan_SpecialMotionZero", -1, 0.5f);
    // The count decides whether a landing turns into a second leap, so it has to start at 0 here.
    e->bounceCountForSpecialMotion = 0;
    e->rb->SetVelocity({8, -12});
    EXPECT_EQ(e->Tick(), Move::Landing);
    EXPECT_EQ(e->bounceCountForSpecialMotion, 1);
    EXPECT_GT(e->rb->velocity().y, 0.0f) << "up again";
    // The same height, clip time and speed as before, but with the count at 1, so this time the
    // landing is left out.
    Put(*e, {.playerX = 20, .enemyY = 0.8f, .grounded = false});
    e->at->Play("Figgan_SpecialMotionZero", -1, 0.5f);
    e->rb->SetVelocity({8, -12});
    EXPECT_NE(e->Tick(), Move::Landing) << "only once";

    Cam* cam = Cam::instance;
    // screenSize.x is used as the distance from the camera's centre to a side, and screenSize.y as
    // the world height of the top edge.
    float cx = cam->transform()->position().x, half = cam->screenSize.x, top = cam->screenSize.y;
    struct Case {
        const char* what;
        engine::Vec2 pos, v, after;
    } cases[] = {
        {"left edge, moving out", {cx - half, 4}, {-30, 5}, {30, 5}},
        {"left edge, moving in", {cx - half, 4}, {30, 5}, {30, 5}},
        {"right edge, moving out", {cx + half, 4}, {30, -5}, {-30, -5}},
        {"top, moving up", {cx, top}, {10, 20}, {10, -20}},
        {"top, falling", {cx, top}, {10, -20}, {10, -20}},
        {"inside the view", {cx, 4}, {-30, 20}, {-30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e->tf->SetPosition({c.pos.x, c.pos.y, 0});
        e->rb->SetVelocity(c.v);
        bool bounced = e->BounceOffTheView();
        EXPECT_EQ(e->rb->velocity(), c.after);
        // The return value must agree with what happened to the speed. Speed that already points
        // back into the view is left alone; flipping it would send the boss out again.
        EXPECT_EQ(bounced, c.after != c.v);
        if (bounced) {
            // The attack's push follows the new direction, so a player hit after a bounce is
            // thrown the way the boss now flies.
            EXPECT_EQ(e->SCRT_AttackInfo->force, c.after);
            if (c.after.x != c.v.x) {
                // A negative x scale means facing right, so the scale's sign is the opposite of
                // the flight's.
                EXPECT_EQ(e->tf->localScale().x<0.0f, c.after.x> 0.0f) << "faces where it flies";
            }
        }
    }
}

// The spin works in two steps: ShowMotionOfEnemy3 aims and stores dir, then SpecialSpinAttack
// turns the stored dir into speed. The second step relies on the first.
TEST_F(GuardBossTest, TheAimedSpinFliesAtThePlayer) {
    Enemy60* e = Boss<Enemy60>(k60);
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = -8, .playerY = 0});
    e->ShowMotionOfEnemy3();
    EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionOne"));
    EXPECT_TRUE(e->attackingNow);
    EXPECT_LT(e->dir.x, 0.0f);
    EXPECT_FLOAT_EQ(e->dir.y, 0.2f) << "a level spin still rises a little";
    e->SpecialSpinAttack();
    EXPECT_FLOAT_EQ(e->rb->velocity().x, e->dir.x * e->specialSpinAttackSpeed);
    // With the player dead it does not start.
    Put(*e, {.playerX = -8, .playerHp = 0});
    e->ShowMotionOfEnemy3();
    EXPECT_FALSE(e->attackingNow);
}

}  // namespace
