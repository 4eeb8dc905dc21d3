/*
 * Checks two bosses that throw a blade and catch it again: their decisions, aim, flight and catch,
 * the bounce kick, the pass-by move and how hits cost hp. The tests follow the blade through two
 * shared pieces of state, HoldsBlade for the hand and the blade's record, whose ON flag is set
 * while it is away. Decisions are gathered by Moves, which first brings the hand to the wanted
 * state. Tests that go through several bosses switch each one off before spawning the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "core/ThrowingBladeForEnemiesData.hpp"
#include "enemies/Enemy65.hpp"
#include "enemies/Enemy66.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/BossFixture.hpp"
#include "weapons/ThrowingBladeForEnemies.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;
constexpr int kBladeBoss = 106;
constexpr int kSecondBladeBoss = 108;
constexpr int kBlade = Consts::Obj::ThrowingBladeForEnemies;

class BladeBossTest : public BossFixture {
public:
    BladeBossTest() : BossFixture(6) {}
    /// extra: the blade in hand.
    using Case = MoveCase<bool>;
    // The hand emptied as a throw empties it.
    static void EmptyHand(BladeBoss& e) {
        e.WeaponGetOrDrop("Enemy", false, 1, e.grabingWeaponID, -99);
        e.ChangeCharacterAnimType(0);
    }
    /// The moves seen from one scene, with the blade in hand or not.
    std::set<Move> Moves(BladeBoss& e, const Scene& s, bool blade) {
        // Acts only when the hand differs from what the scene asks for, so calling it again with
        // the hand already right changes nothing.
        auto hand = [blade](BladeBoss& b) {
            if (blade && !b.HoldsBlade()) b.GrabThrowingWeapon(7);
            if (!blade && b.HoldsBlade()) EmptyHand(b);
        };
        return BossFixture::Moves<BladeBoss>(e, s, hand, 60);
    }
    ThrowingBladeForEnemiesData* Record(BladeBoss& e) { return e.BladeRecord(); }
    // Steps until the boss has thrown (true) or time runs out.
    bool StepUntilThrown(BladeBoss& e, double seconds = 2.0) {
        // One step counts as 0.02 s, so the default of 2 seconds allows 100 steps. The result is
        // read from the hand after the loop, so a throw in the very last step still counts.
        for (int i = 0; i < int(seconds / 0.02) && e.HoldsBlade(); ++i) h.StepFrames(1);
        return !e.HoldsBlade();
    }
};

TEST_F(BladeBossTest, DecisionsOfTheBladeBoss) {
    Enemy65* e = Boss<Enemy65>(kBladeBoss);
    ASSERT_NE(e, nullptr);
    // Distances are taken from the boss's own range: half of it is surely in reach, whatever the
    // range is set to.
    float reach = e->attackRange.x;
    const Case cases[] = {
        {"stunned", true, {.playerX = 15, .stun = 0.3f}, {Move::Stunned}},
        {"catching its blade", false, {.playerX = 15, .state = "Figgan_Guard"}, {Move::Busy}},
        {"landing counts as free", true, {.playerX = 15, .state = "Figgan_Landing"}, {Move::GroundThrow}},
        {"empty-handed in reach: fists", false, {.playerX = reach * 0.5f}, {Move::Attack}},
        {"blade in reach: strike or throw", true, {.playerX = reach * 0.5f}, {Move::Attack, Move::GroundThrow}},
        {"blade, player 15 ahead on the ground", true, {.playerX = 15}, {Move::GroundThrow}},
        {"blade, player 30 ahead: out of throwing range", true, {.playerX = 30}, {Move::Run, Move::LongJump}},
        {"blade, player above it", true, {.playerX = 5, .playerY = 8}, {Move::LeapOrHop}},
        {"empty-handed, player above it", false, {.playerX = 5, .playerY = 8}, {Move::EmptyHandedMove}},
        {"blade, player ahead but it is near the edge", true, {.playerX = 15, .margins = {1, 10}}, {Move::Run}},
        {"blade, high in a jump, player below ahead",
         true,
         {.playerX = 12, .enemyY = 6, .grounded = false, .state = "Figgan_Jumping"},
         {Move::AirThrow}},
        {"player dead", true, {.playerX = 15, .playerHp = 0}, {Move::None}},
    };
    ExpectMoves(cases, [&](const Case& c) { return Moves(*e, c.scene, c.extra); });
}

TEST_F(BladeBossTest, DecisionsOfTheSecondBladeBoss) {
    Enemy66* e = Boss<Enemy66>(kSecondBladeBoss);
    ASSERT_NE(e, nullptr);
    float reach = e->attackRange.x;
    // These scenes mark where this boss differs from the first one. It throws at a player 40
    // ahead, where the first already runs or jumps at 30, and with an empty hand under a raised
    // player it simply runs.
    const Case cases[] = {
        {"blade in reach: always strikes", true, {.playerX = reach * 0.5f}, {Move::Attack}},
        {"blade, player 40 ahead: throws from any distance", true, {.playerX = 40}, {Move::GroundThrow}},
        {"blade, player above it", true, {.playerX = 10, .playerY = 8}, {Move::LongJump}},
        {"empty-handed, player above it: no move of its own", false, {.playerX = 5, .playerY = 8}, {Move::Run}},
        {"blade, high in a jump, player below ahead",
         true,
         {.playerX = 12, .enemyY = 6, .grounded = false, .state = "Figgan_Jumping"},
         {Move::AirThrow}},
    };
    ExpectMoves(cases, [&](const Case& c) { return Moves(*e, c.scene, c.extra); });
}

TEST_F(BladeBossTest, AimAlongTheGroundAtALowPlayerAndLevelAtOneAbove) {
    Enemy65* e = Boss<Enemy65>(kBladeBoss);
    ASSERT_NE(e, nullptr);
    // The player is at x -12 and height 3, yet the target comes out at x -20, 8 beyond him, and at
    // height 0. The direction is therefore practically straight left.
    Put(*e, {.playerX = -12, .playerY = 3});
    e->ShowMotionOfEnemy(0);
    EXPECT_FLOAT_EQ(e->targetPos.x, -20.0f);
    EXPECT_FLOAT_EQ(e->targetPos.y, 0.0f);
    EXPECT_NEAR(e->throwingVelocity.x, -1.0f, 1e-5f);
    // Motion 1 is the throw used in the air, motion 0 the one used on the ground. The player at
    // height 12 is above the boss at 6, so the aim has no upward part.
    Put(*e, {.playerX = 10, .playerY = 12, .enemyY = 6, .grounded = false});
    e->ShowMotionOfEnemy(1);
    EXPECT_FLOAT_EQ(e->throwingVelocity.x, 1.0f);
    EXPECT_FLOAT_EQ(e->throwingVelocity.y, 0.0f) << "a target above gets a level throw";
}

TEST_F(BladeBossTest, ThrowFlyAndCatchEmptyTheHandAndFillItAgain) {
    Enemy65* e = Boss<Enemy65>(kBladeBoss);
    ASSERT_NE(e, nullptr);
    // Kept from before the throw, because the id in the hand after the catch must be the same one.
    int id = e->grabingWeaponID;
    Put(*e, {.playerX = 15});
    e->ShowMotionOfEnemy(0);
    ASSERT_TRUE(StepUntilThrown(*e)) << "the throw clip's event lets it go";
    ASSERT_NE(Record(*e), nullptr);
    EXPECT_TRUE(Record(*e)->ON);
    EXPECT_EQ(e->GetKindOfWeaponNumber(), 0) << "fists while the blade is away";
    // Stops at the catch or after 200 steps, which is 4 s. The assertion after it tells the two
    // endings apart.
    for (int i = 0; i < 200 && !e->HoldsBlade(); ++i) h.StepFrames(1);
    ASSERT_TRUE(e->HoldsBlade()) << "caught";
    EXPECT_EQ(e->grabingWeaponID, id);
    EXPECT_EQ(e->GetKindOfWeaponNumber(), 7);
    EXPECT_FALSE(Record(*e)->ON);
    // No kick took place on this flight. After a bounce kick the value is 1 until the blade is
    // caught.
    EXPECT_EQ(e->randomForBounceKick, 0);
}

// The catch pose does not keep the boss from deciding: once it has played, the boss is free and
// throws again.
TEST_F(BladeBossTest, AfterTheCatchTheBossFightsOn) {
    for (int kind : {kBladeBoss, kSecondBladeBoss}) {
        SCOPED_TRACE(kind);
        BladeBoss* e = Boss<BladeBoss>(kind);
        ASSERT_NE(e, nullptr);
        Put(*e, {.playerX = 15});
        // Emptying the hand and grabbing again enters the catch pose directly, without waiting for
        // a throw and a flight.
        EmptyHand(*e);
        e->GrabThrowingWeapon(7);
        ASSERT_TRUE(e->at->IsName("Figgan_Guard"));
        for (int i = 0; i < 150 && e->at->IsName("Figgan_Guard"); ++i) h.StepFrames(1);
        EXPECT_TRUE(e->at->IsName("Figgan_Idle")) << "the catch ends in the idle stance";
        // The steps above may have changed both values. Margins of 10 keep the boss clear of the
        // near-edge case, where it would run instead of throwing, and a zero motionCommander
        // leaves it free to decide.
        e->isVisibleOnScreen = {10, 10};
        e->motionCommander = 0;
        EXPECT_EQ(e->Tick(), Move::GroundThrow);
        // The weapon is an object of its own and has to be switched off along with the boss, so
        // neither takes part in the next pass.
        e->SCRT_WeaponAbility->gameObject()->SetActive(false);
        e->gameObject()->SetActive(false);
    }
}

TEST_F(BladeBossTest, ARefusedThrowLeavesTheBladeInHand) {
    Enemy66* e = Boss<Enemy66>(kSecondBladeBoss);
    ASSERT_NE(e, nullptr);
    engine::Transform* somewhere = h.scene().CreateGameObject("Somewhere")->transform();
    int amount = h.pool()->Prefabs[kBlade].amount;
    // Takes every blade in the pool. Each spawn must succeed, or a free copy would remain and the
    // throw below would not be refused.
    for (int i = 0; i < amount; ++i)
        ASSERT_GE(Generator::instance->SpawnObj(kBlade, {0, 3}, {1, 40, 60, 1, 0, 7, 10, 0, 0, 0, 0}, somewhere), 0);
    Put(*e, {.playerX = 15});
    // Set by hand because ShootBlade is called without the throw motion, which is what works out
    // the aim.
    e->throwingVelocity = {1, 0};
    e->ShootBlade();
    // The spawn index must read as none, and the hand must be as it was. Were it emptied here, no
    // blade would be in flight to come back.
    EXPECT_EQ(e->throwingBladeArray, Generator::kNone);
    EXPECT_TRUE(e->HoldsBlade());
    EXPECT_EQ(e->GetKindOfWeaponNumber(), 7);
}

TEST_F(BladeBossTest, BladeIdsByAppearance) {
    struct Case {
        int kind;
        // One id per appearance. The first boss climbs by 7 each time, 7, 14, 21, 28, and then
        // stays at 28; the second gets 7 every time.
        std::vector<int> ids;
    } cases[] = {{kBladeBoss, {7, 14, 21, 28, 28}}, {kSecondBladeBoss, {7, 7, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Runs before each kind so that its list starts at a first appearance and not where the
        // previous kind left off.
        RealTimeData::Init();
        for (int id : c.ids) {
            BladeBoss* e = Boss<BladeBoss>(c.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->grabingWeaponID, id);
            ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
            e->SCRT_WeaponAbility->gameObject()->SetActive(false);
            e->gameObject()->SetActive(false);
        }
    }
}

TEST_F(BladeBossTest, ABrokenShieldShowsEveryHitButKeepsTheHp) {
    struct Case {
        DefenseType defense;
        float lost;
    } cases[] = {{DefenseType::normal, 100}, {DefenseType::brokenShield, 0}, {DefenseType::brokenArmor, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defense);
        Enemy65* e = Boss<Enemy65>(kBladeBoss);
        ASSERT_NE(e, nullptr);
        // Far more hp than the hit of 100 takes, so the boss outlives it and the loss can be read
        // as a plain difference.
        e->hp = e->maxHP = 10000;
        e->defenseType = c.defense;
        // Counted before the hit, since numbers from earlier cases may still be showing. The
        // difference must be 1 even when no hp is lost.
        int numbers = h.ActiveCopies(Consts::Obj::DamageText);
        e->Damaged(Hit(100));
        EXPECT_FLOAT_EQ(10000 - e->hp, c.lost);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::DamageText) - numbers, 1);
        e->gameObject()->SetActive(false);
    }
}

// The blade comes back from the player's side; from area 6 on the boss takes its stance, kicks
// the blade out again at the player, and catches it later.
TEST_F(BladeBossTest, TheBounceKickFromAreaSix) {
    // The two sides of the threshold: the same flight must bring no stance in area 5 and a full
    // kick in area 6.
    for (int area : {5, 6}) {
        SCOPED_TRACE(area);
        AllAreasInfo::areaNumber = area;
        Enemy65* e = Boss<Enemy65>(kBladeBoss);
        ASSERT_NE(e, nullptr);
        // Held where it stands: the blade's road, not the boss's walk, is under test.
        auto hold = [&] {
            // Only the sideways position and speed are pinned. Height and vertical speed are kept,
            // so jumping and falling go on as usual.
            e->tf->SetPosition({0, e->tf->position().y, 0});
            e->rb->SetVelocity({0, e->rb->velocity().y});
        };
        Put(*e, {.playerX = -20});
        e->ShowMotionOfEnemy(0);
        for (int i = 0; i < 100 && e->HoldsBlade(); ++i) {
            hold();
            h.StepFrames(1);
        }
        ASSERT_FALSE(e->HoldsBlade());
        // Fetched once the blade is out, and kept as a reference so that the loops below see its
        // state change.
        ThrowingBladeForEnemiesData& r = *Record(*e);
        bool stance = false, kicked = false;
        // Ends at the kick, at a catch, which clears ON, or after 300 steps. In area 5 the catch
        // is the expected way out.
        for (int i = 0; i < 300 && r.ON && !kicked; ++i) {
            hold();
            h.StepFrames(1);
            // Put back after each step, so that whatever pushes the player cannot shift the point
            // the kick is aimed at.
            Player::instance->transform()->SetPosition({-20, 0, 0});
            if (!stance && e->BounceKickChance()) {
                e->ShowMotionOfEnemy(4);
                stance = true;
                EXPECT_TRUE(r.ReadyForBounceKick);
                EXPECT_FALSE(e->BounceKickChance()) << "no second stance while one is prepared";
            }
            // A returning blade flies towards +x, back to the boss at 0. It counts as kicked once
            // it is no longer returning and flies towards -x at more than 30, half of the 60
            // checked below.
            if (stance && r.ON && !r.Returning && r.RB->velocity().x < -30) kicked = true;
        }
        EXPECT_EQ(stance, area >= 6);
        EXPECT_EQ(kicked, area >= 6);
        if (kicked) {
            EXPECT_EQ(e->randomForBounceKick, 1);
            EXPECT_NEAR(r.RB->velocity().x, -60.0f, 1.0f) << "out again along the ground at the player";
            for (int i = 0; i < 300 && !e->HoldsBlade(); ++i) {
                hold();
                h.StepFrames(1);
            }
            EXPECT_TRUE(e->HoldsBlade());
            EXPECT_EQ(e->randomForBounceKick, 0);
        } else {
            for (int i = 0; i < 300 && !e->HoldsBlade(); ++i) h.StepFrames(1);
            EXPECT_TRUE(e->HoldsBlade()) << "back in its hand";
        }
        e->SCRT_WeaponAbility->gameObject()->SetActive(false);
        e->gameObject()->SetActive(false);
    }
}

TEST_F(BladeBossTest, ThePassByMoveWaitsForTheBladeBetweenItAndThePlayer) {
    Enemy66* e = Boss<Enemy66>(kSecondBladeBoss);
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = -30});
    e->ShowMotionOfEnemy(0);
    ASSERT_TRUE(StepUntilThrown(*e));
    ThrowingBladeForEnemiesData& r = *Record(*e);
    ThrowingBladeForEnemies& b = *AllObjectsInfo::SCRT_ThrowingBladeForEnemies[size_t(e->throwingBladeArray)];
    // Set by hand, as are the position and speed in each case. No step runs after this, so
    // PassByChance sees exactly these values.
    r.Returning = true;
    // With the boss at x 0, a blade at -20 flying back at 60 is a third of a second away and gives
    // the chance. From -10 it would arrive in half that time, which is too soon. A player at -15
    // stands nearer than the blade, so passing the blade would not lead to him.
    struct Case {
        const char* what;
        Vec2 at, velocity;
        float playerX;
        bool passBy;
    } cases[] = {
        {"coming back, a third of its speed away", {-20, 2}, {60, 0}, -30, true},
        {"flying away from the boss", {-20, 2}, {-60, 0}, -30, false},
        {"too near", {-10, 2}, {60, 0}, -30, false},
        {"the player between the boss and the blade", {-20, 2}, {60, 0}, -15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, {.playerX = c.playerX});
        // A scene carries a facing of its own, so the turn towards the blade and the player on the
        // left has to come after Put.
        e->FaceLeft(true);
        b.tf->SetPosition({c.at.x, c.at.y, 0});
        b.rb->SetVelocity(c.velocity);
        EXPECT_EQ(e->PassByChance(), c.passBy);
    }
}

}  // namespace
