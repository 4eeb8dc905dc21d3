/*
 * Checks two bosses that fight bare-handed: what they decide, when hits and their own hit box
 * count, where the jump slam lands and how the stronger one answers a hit. Most tests place the
 * boss with Put and call one method directly; the slam and the dash are then stepped to watch them
 * play out. For the stronger boss, tempInt links two of the tests: Damaged leaves a roll there,
 * and the following decisions depend on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy56.hpp"
#include "enemies/Enemy62.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/BossFixture.hpp"

namespace {

constexpr int kBrawler = 58;
constexpr int kStrongBrawler = 70;

class BrawlerBossTest : public BossFixture {
public:
    BrawlerBossTest() : BossFixture(4) {}
    /// The moves seen from one scene, no dash left over from the last decision.
    template <typename T>
    std::set<Move> Moves(T& e, const Scene& s) {
        return BossFixture::Moves<T>(e, s, [](T& b) { b.dashPending = false; });
    }
    int Active(int kind) { return h.ActiveCopies(kind); }
};

TEST_F(BrawlerBossTest, DecisionsOfTheFirstBrawler) {
    Enemy56* e = Boss<Enemy56>(kBrawler);
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    // extra: the area number.
    const MoveCase<int> cases[] = {
        {"stunned: only counts down", 4, {.playerX = reach * 0.5f, .stun = 0.3f}, {Move::Stunned}},
        {"mid-punch", 4, {.playerX = reach * 0.5f, .state = "Figgan_FrontPunchR"}, {Move::Busy}},
        {"in reach on the ground", 4, {.playerX = reach * 0.5f}, {Move::Attack, Move::DashPunch, Move::DashThrough}},
        {"in reach just inside the screen edge",
         4,
         {.playerX = reach * 0.5f, .margins = {-1, 10}},
         {Move::Attack, Move::DashPunch, Move::DashThrough}},
        {"in reach high in the air",
         4,
         {.playerX = reach * 0.5f, .playerY = 5, .enemyY = 5, .grounded = false},
         {Move::Attack}},
        {"in reach, beyond the screen edge", 4, {.playerX = reach * 0.5f, .margins = {-3, 10}}, {Move::Run}},
        {"ahead on the ground", 4, {.playerX = reach + 6}, {Move::DashPunch}},
        {"above it in area 4", 4, {.playerX = 7, .playerY = 8}, {Move::JumpSlam}},
        {"above it in area 3: an ordinary jump", 3, {.playerX = 7, .playerY = 8}, {Move::CloseJump}},
        {"far outside the view", 4, {.playerX = 60, .margins = {-60, 10}}, {Move::CatchUpJump}},
        {"far, idle", 4, {.playerX = 40}, {Move::Run}},
        {"player dead in reach", 4, {.playerX = reach * 0.5f, .playerHp = 0}, {Move::None}},
    };
    ExpectMoves(cases, [&](const MoveCase<int>& c) {
        // Set for each case because the same scene gives different moves: with the player
        // overhead, area 4 brings the slam and area 3 an ordinary jump.
        AllAreasInfo::areaNumber = c.extra;
        return Moves(*e, c.scene);
    });
}

TEST_F(BrawlerBossTest, DecisionsOfTheStrongBrawler) {
    Enemy62* e = Boss<Enemy62>(kStrongBrawler);
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    // extra: the last counter roll.
    const MoveCase<int> cases[] = {
        {"in reach after a slide roll", 2, {.playerX = reach * 0.5f}, {Move::Attack, Move::Slide}},
        {"in reach after a dash-punch roll", 1, {.playerX = reach * 0.5f}, {Move::Attack, Move::DashPunch}},
        {"in reach after a leap roll", 0, {.playerX = reach * 0.5f}, {Move::Attack, Move::DashThrough}},
        {"in reach after a still roll", 3, {.playerX = reach * 0.5f}, {Move::Attack, Move::DashThrough}},
        {"in reach, less than 2 inside the edge", 0, {.playerX = reach * 0.5f, .margins = {1, 10}}, {Move::Run}},
        {"ahead on the ground", 0, {.playerX = reach + 6}, {Move::DashPunch, Move::LeapSlam}},
        {"late in a dash with the player near",
         0,
         {.playerX = reach + 6, .state = "Figgan_Dash"},
         {Move::DashPunch, Move::Busy}},
    };
    ExpectMoves(cases, [&](const MoveCase<int>& c) {
        // Set once per case and not again in the 60 rounds, so the expected moves hold only while
        // deciding leaves the roll as it is.
        e->tempInt = c.extra;
        std::set<Move> seen;
        for (int i = 0; i < 60; ++i) {
            Put(*e, c.scene);
            // Put is given just the clip's name. The case is about a dash nearly over, so the clip
            // is started again at 90 % of its length in every round.
            if (c.scene.state == std::string("Figgan_Dash")) e->at->Play("Figgan_Dash", -1, 0.9f);
            e->motionCommander = 0;
            e->dashPending = false;
            e->rb->SetVelocity({0, 0});
            seen.insert(e->Tick());
            e->HideAttackZone();
        }
        return seen;
    });
}

TEST_F(BrawlerBossTest, TheDashThroughHasNoHitBoxUntilJustAfterItStarts) {
    for (int kind : {kBrawler, kStrongBrawler}) {
        SCOPED_TRACE(kind);
        BrawlerBoss* e = Boss<BrawlerBoss>(kind);
        ASSERT_NE(e, nullptr);
        Put(*e, {.playerX = 3, .facingLeft = false});
        // The dash has two stages: this call prepares it and takes the hit box away at once, and
        // Dash below brings the clip and the speed.
        e->StartDashThrough();
        EXPECT_FALSE(e->COL_HitBox->enabled());
        h.StepPhysics(1);
        e->Dash();
        EXPECT_TRUE(e->at->IsName("Figgan_Dash"));
        float vx = e->rb->velocity().x;
        // The first boss has a fixed speed; the strong one may have any from 120 to 150, so only
        // the range can be checked.
        if (kind == kBrawler)
            EXPECT_FLOAT_EQ(vx, 200.0f);
        else
            EXPECT_TRUE(vx >= 120.0f && vx <= 150.0f) << vx;
        EXPECT_FALSE(e->COL_HitBox->enabled());
        // Longer than the 0.04 s the hit box stays off, so the rounding of steps cannot decide the
        // result.
        h.StepSeconds(0.1);
        EXPECT_TRUE(e->COL_HitBox->enabled()) << "back 0.04 s after the dash";
        e->gameObject()->SetActive(false);
    }
}

TEST_F(BrawlerBossTest, HitsIgnoredInTheSlamsTakeOffAndTheLevelOneBonus) {
    struct Case {
        const char* what;
        // The clip cases use level 2 to keep the bonus out. At level 1 the same hit of 100 costs
        // the first boss 130 and the strong one 120.
        int kind, level;
        const char* state;
        // How far the clip has played, as a fraction of its length. The pairs lie on either side
        // of a window's end: the leap slam ignores a hit at 0.05 and takes it at 0.1.
        float at;
        float lost;
    } cases[] = {
        {"jump slam at 8 %", kBrawler, 2, "Figgan_SpecialMotionOne", 0.08f, 0},
        {"jump slam at 20 %", kBrawler, 2, "Figgan_SpecialMotionOne", 0.2f, 100},
        {"jump slam at 4 %", kStrongBrawler, 2, "Figgan_SpecialMotionOne", 0.04f, 100},
        {"leap slam at 5 %", kStrongBrawler, 2, "Figgan_SpecialMotionTwo", 0.05f, 0},
        {"leap slam at 10 %", kStrongBrawler, 2, "Figgan_SpecialMotionTwo", 0.1f, 100},
        {"leap slam of the first brawler's clip slot is no window", kBrawler, 2, "Figgan_SpecialMotionTwo", 0.05f, 100},
        {"level 1, first brawler", kBrawler, 1, "Figgan_Idle", 0, 130},
        {"level 1, strong brawler", kStrongBrawler, 1, "Figgan_Idle", 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelController::instance->level = c.level;
        BrawlerBoss* e = Boss<BrawlerBoss>(c.kind);
        ASSERT_NE(e, nullptr);
        e->hp = e->maxHP = 10000;
        e->attackingNow = true;  // no counter-move
        // No step runs between this and the hit, so the hit falls exactly at the given fraction.
        e->at->Play(c.state, -1, c.at);
        int numbers = Active(Consts::Obj::DamageText);
        e->Damaged(Hit(100));
        EXPECT_FLOAT_EQ(10000 - e->hp, c.lost);
        EXPECT_EQ(Active(Consts::Obj::DamageText) - numbers, c.lost > 0 ? 1 : 0) << "an ignored hit shows nothing";
        e->gameObject()->SetActive(false);
    }
}

TEST_F(BrawlerBossTest, TheJumpSlamComesDownOnThePlayerWithAnExplosion) {
    Enemy56* e = Boss<Enemy56>(kBrawler);
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = 7, .playerY = 0});
    // The player outlives the whole move: the boss goes on only while its target lives.
    Player::instance->hp = Player::instance->maxHP = 10000.0f;
    // Only an increase is checked, so effects already showing do no harm.
    int cracks = Active(Consts::Obj::GroundCrack), blasts = Active(Consts::Obj::ExplosionEffect2);
    e->SpecialAttack1();
    // The boss starts on the floor, so the floor flag alone would end the loop at once. It counts
    // only after the boss has been above height 2.
    bool left = false, back = false;
    for (int i = 0; i < 200 && !back; ++i) {
        h.StepPhysics(1);
        if (e->tf->position().y > 2) left = true;
        back = left && e->currentOnTheFloorFlag;
    }
    ASSERT_TRUE(back) << "it jumped and came down";
    // Gives the landing time to bring its effects and to end the attack, all of which is checked
    // below.
    h.StepSeconds(0.2);
    EXPECT_NEAR(e->tf->position().x, 7.0f, 1.0f) << "over the player";
    EXPECT_GT(Active(Consts::Obj::GroundCrack), cracks);
    EXPECT_GT(Active(Consts::Obj::ExplosionEffect2), blasts);
    EXPECT_FALSE(e->attackingNow);
}

TEST_F(BrawlerBossTest, TheStrongBrawlersCounterFollowsItsRoll) {
    AllAreasInfo::areaNumber = 2;
    Enemy62* e = Boss<Enemy62>(kStrongBrawler);
    ASSERT_NE(e, nullptr);
    std::set<int> rolls;
    // Enough hits to see all four rolls. If they came up evenly, one would still be missing in
    // about 7 of 10000 runs, 4 * 0.75^30.
    for (int i = 0; i < 30; ++i) {
        Put(*e, {.playerX = 3});
        // Refilled in each round, so that the boss outlives all the hits and keeps rolling.
        e->hp = e->maxHP = 100000;
        e->Damaged(Hit(10));
        rolls.insert(e->tempInt);
        SCOPED_TRACE(e->tempInt);
        switch (e->tempInt) {
            case 1: EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionThree")); break;
            case 0: EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionTwo")); break;
            // Rolls 2 and 3 start nothing at the hit itself. A 2 shows later, when it opens the
            // slide to the next decision.
            default: EXPECT_FALSE(e->attackingNow); break;
        }
    }
    EXPECT_EQ(rolls, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
