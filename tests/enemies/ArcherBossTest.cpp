/*
 * Checks the decisions, jumps, volleys and counter-shots of two archer bosses that share the base
 * ArcherBoss. A test spawns a boss through the fixture, puts it in a scene, triggers a behaviour
 * and reads the outcome from moves, velocities, animation states or the arrows in play. Where a
 * choice is random, the scene is repeated and the outcomes are collected. The area number and the
 * arrow copies are shared between cases, so the tests that depend on them set the area and hide
 * old arrows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy54.hpp"
#include "enemies/Enemy61.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/BossFixture.hpp"
#include "weapons/Arrow1.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// Kind numbers for Boss: 21 spawns an Enemy54 and 67 an Enemy61.
constexpr int kArcher = 21, kStrongArcher = 67;

class ArcherBossTest : public BossFixture {
public:
    ArcherBossTest() : BossFixture(2) {}
    /// The moves seen from one scene, the boss rising at vy.
    std::set<Move> Moves(ArcherBoss& e, const Scene& s, float vy = 0) {
        // The callback sets the whole velocity, x to 0 and y to vy, so two scenes can differ just
        // in whether the boss is rising.
        return BossFixture::Moves<ArcherBoss>(e, s, [vy](ArcherBoss& b) { b.rb->SetVelocity({0, vy}); });
    }
    /// Angles (degrees, from +x) of the arrows in play, in copy order.
    std::vector<float> ArrowAngles() {
        std::vector<float> out;
        for (Arrow1* a : AllObjectsInfo::SCRT_Arrow1List) {
            // The list may hold null entries and hidden copies; neither counts as an arrow in
            // play.
            if (!a || !a->go || !a->go->activeSelf()) continue;
            engine::Vec2 v = a->rb->velocity();
            // atan2 gives angles from -180 to 180, so an arrow flying left and slightly down reads
            // as -170, not 190.
            out.push_back(std::atan2(v.y, v.x) * 180.0f / 3.14159265f);
        }
        return out;
    }
    // Hides as many copies as the pool's amount for Arrow1 states. Arrows left from an earlier
    // case would otherwise be picked up by ArrowAngles.
    void ClearArrows() {
        for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::Arrow1].amount; ++c)
            h.Copy(Consts::Obj::Arrow1, c)->SetActive(false);
    }
};

// One decision by scene, for both archers; the air volley is a 1-in-2 roll.
TEST_F(ArcherBossTest, DecisionsOfBothArchers) {
    Enemy54* weak = Boss<Enemy54>(kArcher);
    Enemy61* strong = Boss<Enemy61>(kStrongArcher);
    ASSERT_NE(weak, nullptr);
    ASSERT_NE(strong, nullptr);
    // Both results of the air roll. The sets are compared for equality, so each result has to turn
    // up at least once.
    const std::set<Move> volleyOrNot{Move::Volley, Move::Airborne};
    // Several scenes differ from another in one field, which shows what decides. With the player
    // at 20, margins of 1 and 10 turn a shot into a run. With the boss at height 6 over a close
    // player, a vy of 5 allows a volley and a vy of 0 does not.
    struct Case {
        const char* what;
        int area;
        Scene scene;
        float vy;
        std::set<Move> weakMoves, strongMoves;
    } cases[] = {
        {"stunned", 2, {.playerX = 20, .stun = 0.3f}, 0, {Move::Stunned}, {Move::Stunned}},
        {"mid-shot", 2, {.playerX = 20, .state = "Figgan_WeaponAttackFirst"}, 0, {Move::Busy}, {Move::Busy}},
        {"player close", 2, {.playerX = 8}, 0, {Move::LeapOrHop}, {Move::Dodge}},
        {"player far on the ground: a shot", 2, {.playerX = 20}, 0, {Move::Shot}, {Move::Shot}},
        {"player far, the boss near the screen's side",
         2,
         {.playerX = 20, .margins = {1, 10}},
         0,
         {Move::Run},
         {Move::Run}},
        {"player up high: jump up", 2, {.playerX = 15, .playerY = 6}, 0, {Move::JumpUp}, {Move::JumpUp}},
        {"player a little up: jump up and shoot at once",
         2,
         {.playerX = 15, .playerY = 3},
         0,
         {Move::Shot},
         {Move::Shot}},
        {"player up high, boss near the side: only the weak one jumps",
         2,
         {.playerX = 15, .playerY = 6, .margins = {1, 10}},
         0,
         {Move::JumpUp},
         {Move::Run}},
        {"far outside the view", 2, {.playerX = 60, .margins = {-60, 10}}, 0, {Move::CatchUpJump}, {Move::CatchUpJump}},
        {"rising above a close player",
         2,
         {.playerX = 10, .enemyY = 6, .grounded = false},
         5,
         volleyOrNot,
         volleyOrNot},
        {"rising above a close player in area 1",
         1,
         {.playerX = 10, .enemyY = 6, .grounded = false},
         5,
         {Move::Airborne},
         volleyOrNot},
        {"falling above a close player",
         2,
         {.playerX = 10, .enemyY = 6, .grounded = false},
         0,
         {Move::Airborne},
         {Move::Airborne}},
        {"airborne level with the player",
         2,
         {.playerX = 10, .enemyY = 2, .grounded = false},
         0,
         {Move::Shot},
         {Move::Shot}},
        {"player dead", 2, {.playerX = 20, .playerHp = 0}, 0, {Move::None}, {Move::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The area is global and changes the outcome: rising above a close player, the weak archer
        // may fire a volley in area 2 but not in area 1, while the strong one may in both.
        AllAreasInfo::areaNumber = c.area;
        EXPECT_EQ(Moves(*weak, c.scene, c.vy), c.weakMoves) << "Enemy54";
        EXPECT_EQ(Moves(*strong, c.scene, c.vy), c.strongMoves) << "Enemy61";
        ClearArrows();
    }
}

TEST_F(ArcherBossTest, BowTiersByAppearanceAndTheStrongOnesCape) {
    // Each appearance moves the bow id up by 7 until the last tier, which then repeats: 5, 12, 19,
    // 26, 26. The strong archer starts at 26, where the weak one ends, and stops at 47.
    struct Case {
        int kind;
        int ids[5];
    } cases[] = {{kArcher, {5, 12, 19, 26, 26}}, {kStrongArcher, {26, 33, 40, 47, 47}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears the appearance counts, since the first id of a row is right just for a first
        // appearance.
        RealTimeData::Init();
        for (int id : c.ids) {
            ArcherBoss* e = Boss<ArcherBoss>(c.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->grabingWeaponID, id);
            // These ids are all 5 more than a multiple of 7, and the weapon kind stays 5 through
            // the tiers.
            EXPECT_EQ(e->GetKindOfWeaponNumber(), 5);
            EXPECT_FLOAT_EQ(e->characterScale, 1.0f) << "no body-size roll";
            // The boss and, if it has one, its weapon are hidden before the next spawn, so the
            // appearances come one at a time.
            e->gameObject()->SetActive(false);
            if (e->SCRT_WeaponAbility) e->SCRT_WeaponAbility->gameObject()->SetActive(false);
        }
    }
}

// The leap near the screen's side always goes over toward the player; elsewhere it is a leap or
// a hop back.
TEST_F(ArcherBossTest, LeapOverOrHopBack) {
    Enemy54* e = Boss<Enemy54>(kArcher);
    ASSERT_NE(e, nullptr);
    // 3 lies below the limit of 4 tested at the end of the loop and 10 above it.
    for (float margin : {3.0f, 10.0f}) {
        SCOPED_TRACE(margin);
        int leaps = 0, hops = 0;
        // The choice is random, so it is repeated: the checks after the loop need at least one
        // leap and, at margin 10, at least one hop too.
        for (int i = 0; i < 40; ++i) {
            // Put sets the scene up again on each pass, because the jump before it left the boss
            // with a speed.
            Put(*e, {.playerX = 8, .margins = {margin, 10}});
            e->JumpAwayToTheTarget();
            engine::Vec2 v = e->rb->velocity();
            // The sign of the x speed tells the two moves apart, as the player stands on the
            // positive side. A leap is long, 16 to 19 across and 15 to 21 up, while a hop back is
            // steep, 5 to 7 across and 24 up.
            if (v.x > 0) {
                ++leaps;
                EXPECT_GE(v.x, 16);
                EXPECT_LE(v.x, 19);
                EXPECT_GE(v.y, 15);
                EXPECT_LE(v.y, 21);
                EXPECT_FLOAT_EQ(e->freezingTime, ArcherBoss::kLeapPause);
            } else {
                ++hops;
                EXPECT_GE(-v.x, 5);
                EXPECT_LE(-v.x, 7);
                EXPECT_FLOAT_EQ(v.y, 24);
            }
        }
        EXPECT_GT(leaps, 0);
        if (margin < 4)
            EXPECT_EQ(hops, 0);
        else
            EXPECT_GT(hops, 0);
    }
}

// The arrows of one volley by archer, area and clip angle, mirrored to the facing.
TEST_F(ArcherBossTest, VolleysByArcherAreaAndAngle) {
    Enemy54* weak = Boss<Enemy54>(kArcher);
    Enemy61* strong = Boss<Enemy61>(kStrongArcher);
    ASSERT_NE(weak, nullptr);
    ASSERT_NE(strong, nullptr);
    // Angles are the expected flight directions. Facing left turns an angle a into 180 - a,
    // brought back into -180 to 180. For the weak archer in area 3 a clip angle of -10 with a
    // spread of 30 gives -10, 20 and -40, which mirror to -170, 160 and -140. The strong archer in
    // area 1 spreads by 15 at clip angle 15 but by 30 at clip angle 10.
    struct Case {
        bool strongOne;
        int area;
        float angle;
        bool facingLeft;
        std::vector<float> angles;  // from +x
        float speed;
    } cases[] = {
        {false, 2, 0, false, {20, -20}, 60},          {false, 3, 0, false, {0, 30, -30}, 60},
        {false, 3, -10, true, {-170, 160, -140}, 60}, {true, 1, 15, false, {15, 30, 0}, 70},
        {true, 1, 10, false, {10, 40, -20}, 70},      {true, 5, -15, true, {-165, 165, -135}, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strongOne) + " area " + std::to_string(c.area) + " angle " +
                     std::to_string(c.angle));
        AllAreasInfo::areaNumber = c.area;
        // The cast gives the conditional the base type on both sides; Enemy61 and Enemy54 are
        // different classes and would not combine without it.
        ArcherBoss& e = c.strongOne ? static_cast<ArcherBoss&>(*strong) : *weak;
        ClearArrows();
        Put(e, {.playerX = c.facingLeft ? -20.0f : 20.0f, .facingLeft = c.facingLeft});
        e.ShootMultipleArrow(c.angle);
        std::vector<float> got = ArrowAngles();
        ASSERT_EQ(got.size(), c.angles.size());
        // Compared by position, so the order in which copies are used matters: the middle arrow
        // first, if there is one, then the one at plus the spread, then the one at minus. In area
        // 2 the weak archer has no middle arrow.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.angles[i], 0.01f) << i;
        for (Arrow1* a : AllObjectsInfo::SCRT_Arrow1List) {
            if (!a || !a->go->activeSelf()) continue;
            EXPECT_NEAR(a->rb->velocity().magnitude(), c.speed, 0.01f);
            EXPECT_EQ(a->go->layer(), 12);
            // Both archers exist at this point, so this shows that the arrow carries the number of
            // the one that shot it.
            EXPECT_EQ(a->SCRT_AttackInfo->arrayNumber, e.arrayNumForAllObjectsInfo);
            EXPECT_NEAR(a->tf->position().y, e.tf->position().y + 2.0f, 1e-4f);
        }
    }
    ClearArrows();
}

// A surviving hit: the counter-shot, or the close counter with the player within 20, on the ground
// outside area 1; otherwise only the hit reaction.
TEST_F(ArcherBossTest, CounterShotsAfterAHit) {
    // An empty set means that the hit leads to no counter, as for both archers in area 1. With the
    // player at 30 the weak archer has the shot alone; at 8 the close counter joins it, and the
    // strong archer has two of those.
    struct Case {
        bool strongOne;
        int area;
        float playerX;
        std::set<std::string> counters;
    } cases[] = {
        {false, 1, 8, {}},
        {true, 1, 8, {}},
        {false, 2, 30, {"Figgan_WeaponAttackFirst"}},
        {false, 2, 8, {"Figgan_WeaponAttackFirst", "Figgan_SpecialMotionZero"}},
        {true, 2, 8, {"Figgan_WeaponAttackFirst", "Figgan_SpecialMotionZero", "Figgan_SpecialMotionOne"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strongOne) + " area " + std::to_string(c.area) + " x " +
                     std::to_string(c.playerX));
        AllAreasInfo::areaNumber = c.area;
        ArcherBoss* e = c.strongOne ? static_cast<ArcherBoss*>(Boss<Enemy61>(kStrongArcher)) : Boss<Enemy54>(kArcher);
        ASSERT_NE(e, nullptr);
        std::set<std::string> seen;
        // A counter is a random choice, so eighty hits are made and the states seen are gathered.
        // A state outside the expected set fails the case just as a missing one does.
        for (int i = 0; i < 80; ++i) {
            Put(*e, {.playerX = c.playerX});
            // The hp is refilled on the boss and in its row before each hit, because a counter is
            // expected just from a boss that survives.
            e->hp = e->Row()->hp = 1e6f;
            e->Damaged(Hit(1, {0, 0}));
            for (const char* s : {"Figgan_WeaponAttackFirst", "Figgan_SpecialMotionZero", "Figgan_SpecialMotionOne"}) {
                // The state is read straight after Damaged with no frame stepped between, so a
                // counter has to start within that call to be seen.
                if (e->at->IsName(s)) seen.insert(s);
            }
            e->HideAttackZone();
        }
        EXPECT_EQ(seen, c.counters);
        e->gameObject()->SetActive(false);
        ClearArrows();
    }
}

}  // namespace
