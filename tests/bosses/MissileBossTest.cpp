/*
 * Spawns the missile-firing boss through the shared fixture and checks what it sets up, which
 * moves it picks, what its missile events fire, how it answers hits and what its death leaves
 * behind. The usual path is to write the level or stored count, spawn the boss, place the scene
 * with Put, call one boss method and then read the pooled copies that became active. Level, stored
 * values and pool copies outlive a table row, so rows set their inputs again and clear what the
 * last one left. The closing test reaches the boss through GM and lets it fight on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "bosses/Enemy109.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/SmokeEffectForAdding.hpp"
#include "tests/support/BossFixture.hpp"
#include "tests/support/GemBossStage.hpp"
#include "tests/support/PoolCopies.hpp"
#include "weapons/HomingSteer.hpp"
#include "weapons/HommingMissle1.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using File = Consts::File;
using engine::Vec2;
constexpr int kBoss = 77;
constexpr int kMissile = Consts::Obj::HommingMissle1;

// There are two ways to start over: ClearMissiles puts away the missiles and keeps the boss, while
// Next also ends the boss so that another can be spawned under new settings.
class MissileBossTest : public HiddenBossFixture {
public:
    MissileBossTest() : HiddenBossFixture(3) {}
    Enemy109* Boss() { return BossFixture::Boss<Enemy109>(kBoss); }
    // Lists active copies only, so right after ClearMissiles and one event it holds just what that
    // event fired.
    std::vector<HommingMissle1*> Missiles() { return ActiveCopiesOf<HommingMissle1>(h, kMissile); }
    void ClearMissiles() { h.PutAwayCopies(kMissile); }
    // Reads the direction of flight from the body's velocity, not from the sprite. Normalising
    // makes equal directions compare equal, such as -20 and 340 degrees.
    static float Heading(const HommingMissle1& m) {
        return engine::Mathf::NormalizeAngle(HomingSteer::AngleOf(m.rb->velocity()));
    }
    void Next() {
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
};

TEST_F(MissileBossTest, SetUpTakesTheSmokingLauncher) {
    struct Case {
        // The rows follow 15 + 2 * level for the missile speed, so level 14 gives 15 + 28 = 43.
        // Running speed steps from 20 to 25 between levels 1 and 2.
        int level, running;
        float missileSpeed;
    } cases[] = {{0, 20, 15}, {1, 20, 17}, {2, 25, 19}, {14, 25, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level must be written before the spawn, because the boss takes its speeds from it
        // while setting up.
        HiddenLevelController::hiddenLevel = c.level;
        Enemy109* e = Boss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->runningSpeed, c.running) << "by the level";
        EXPECT_FLOAT_EQ(e->hommingMissle1MoveSpeed, c.missileSpeed);
        ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
        EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, Enemy109::kLauncherID);
        EXPECT_EQ(e->GetKindOfWeaponNumber(), 6);
        EXPECT_GT(e->rb->gravityScale(), 0.0f) << "a Staff kind, but its own weapon does not float it";
        EXPECT_FLOAT_EQ(e->attackRange.x, 4.0f);
        EXPECT_FLOAT_EQ(e->attackRange.y, 4.0f);
        EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
        EXPECT_EQ(e->shootSkyHommingCount, 0);
        // The smoke rides on the muzzle.
        engine::Transform* muzzle = e->SCRT_WeaponAbility->trail->transform();
        // Adds one for each copy that is both active and parented to this muzzle; an active smoke
        // elsewhere does not count. Exactly one is expected, so a second smoke on the same muzzle
        // fails too.
        int smokes = 0;
        for (int i = 0; i < h.BuildPool().Prefabs[Consts::Obj::SmokeEffectForAdding].amount; ++i) {
            engine::GameObject* s = h.Copy(Consts::Obj::SmokeEffectForAdding, i);
            smokes += s->activeSelf() && s->transform()->parent() == muzzle;
        }
        EXPECT_EQ(smokes, 1);
        Next();
    }
}

TEST_F(MissileBossTest, Decisions) {
    Enemy109* e = Boss();
    ASSERT_NE(e, nullptr);
    // The far distance begins at hit size + range + 3. With a range of 4 that is hit size + 7, and
    // the row using h0 + 3.5 stands at hit size + 7.5, half a unit outside.
    const float h0 = Player::instance->hitSize + e->attackRange.x;
    const float reach = e->attackRange.x * 0.5f;
    struct Case {
        const char* what;
        // Goes into sameAttackCount: 0 leaves the long jump and the fan open at a distance, while
        // -1 marks a recent shot and turns the same distance into a run. A player high above
        // overrides that, as the row with playerY 8 shows.
        int count;
        Scene scene;
        std::set<Move> moves;
    } cases[] = {
        {"stunned", 0, {.playerX = 15, .stun = 0.3f}, {Move::Stunned}},
        {"in reach: strike or a shot", 0, {.playerX = reach}, {Move::Attack, Move::Shot}},
        {"in reach right after a shot: may jump away", -1, {.playerX = reach}, {Move::Dodge, Move::Attack, Move::Shot}},
        {"high in the air: a shot", 0, {.playerX = 20, .enemyY = 6, .grounded = false}, {Move::Shot}},
        {"far: jumps at him or fires the fan", 0, {.playerX = 30}, {Move::LongJump, Move::Volley}},
        {"just past hit size + range + 3: already far", 0, {.playerX = h0 + 3.5f}, {Move::LongJump, Move::Volley}},
        {"far right after a shot: runs", -1, {.playerX = 30}, {Move::Run}},
        {"player above within + 10", -1, {.playerX = 3, .playerY = 8}, {Move::LongJump, Move::Volley}},
        {"far beyond the edge: catch-up jump", 0, {.playerX = 30, .margins = {-60, 10}}, {Move::CatchUpJump}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto seen = BossFixture::Moves<Enemy109>(*e, c.scene, [&](Enemy109& b) { b.sameAttackCount = c.count; });
        // The sets must be equal, so a listed move that never turns up fails the row just as an
        // unlisted one does.
        EXPECT_EQ(seen, c.moves);
        // Shots and volleys chosen in this row would otherwise still be flying in the next.
        ClearMissiles();
    }
}

TEST_F(MissileBossTest, TheFanWidensWithTheLevel) {
    struct Case {
        int level;
        // Degrees added to the event's angle, one entry per missile. The fan grows from one
        // missile to six at level 10, and level 14 expects the same six.
        std::vector<float> offsets;
    } cases[] = {
        {0, {0}},
        {1, {0}},
        {3, {-30, 30}},
        {4, {0, -50, 50}},
        {7, {-20, 20, -60, 60}},
        {8, {0, -30, 30, -70, 70}},
        {10, {-20, 20, -50, 50, -80, 80}},
        {14, {-20, 20, -50, 50, -80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HiddenLevelController::hiddenLevel = c.level;
        Enemy109* e = Boss();
        ASSERT_NE(e, nullptr);
        for (bool left : {false, true}) {
            ClearMissiles();
            // The animation state decides what a missile event fires, and this one selects the
            // fan. It has to be set before the event is called.
            Put(*e, {.playerX = 30, .facingLeft = left, .state = "Figgan_SpecialMotionTwo"});
            e->ShootHommingMissle1(10);
            auto missiles = Missiles();
            ASSERT_EQ(missiles.size(), c.offsets.size());
            // Multisets ignore the order of firing but still count duplicates, so two missiles on
            // one heading cannot pass for one.
            std::multiset<float> want, got;
            // Facing left mirrors 10 degrees to 180 - 10 = 170. The offsets come in symmetric
            // pairs, so adding them is right for both sides: at level 3 the headings are 340 and
            // 40, or mirrored 140 and 200.
            const float base = left ? 170.0f : 10.0f;
            // Rounding to whole degrees on both sides lets the sets be compared exactly despite
            // float error in the velocities.
            for (float o : c.offsets) want.insert(std::round(engine::Mathf::NormalizeAngle(base + o)));
            for (HommingMissle1* m : missiles) got.insert(std::round(Heading(*m)));
            EXPECT_EQ(got, want) << (left ? "mirrored" : "as given");
        }
        // Turn factors: 1 for the inner pair or the centre, less outside; levels 2 and 3 differ.
        std::vector<float> turns;
        for (const Enemy109::FanShot& s : Enemy109::FanOf(c.level)) turns.push_back(s.turn);
        EXPECT_FLOAT_EQ(turns.front(), 1.0f);
        Next();
    }
    // Level 2 has no row in the table above, so its outer turn factor is checked here.
    EXPECT_FLOAT_EQ(Enemy109::FanOf(2)[1].turn, 0.7f);
}

TEST_F(MissileBossTest, TheSkySeriesFollowsTheStoredCapes) {
    struct Case {
        // The expected shots fit 1 + (capes + 1) / 2 in whole numbers: 2 capes give 1 + 1 = 2, 3
        // give 1 + 2 = 3, and 14 give 1 + 7 = 8.
        int capes, shots;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {14, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capes);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.capes);
        // Level 0 is held for all rows, so the length of the series can only come from the stored
        // count.
        HiddenLevelController::hiddenLevel = 0;
        Enemy109* e = Boss();
        ASSERT_NE(e, nullptr);
        Put(*e, {.playerX = 30, .facingLeft = false, .state = "Figgan_SpecialMotionThree"});
        int shots = 0;
        std::vector<float> headings;
        // One event fires one missile, and the series is over once shootSkyHommingCount is back at
        // 0. The limit of 20 ends the loop if the count never returns there.
        do {
            ClearMissiles();
            // The state has to last through the whole series, because in another state the next
            // event would not continue it.
            ASSERT_TRUE(e->at->IsName("Figgan_SpecialMotionThree"));
            e->ShootHommingMissle1(60);
            ++shots;
            ASSERT_EQ(Missiles().size(), 1u);
            headings.push_back(Heading(*Missiles()[0]));
        } while (e->shootSkyHommingCount != 0 && shots < 20);
        EXPECT_EQ(shots, c.shots);
        EXPECT_NEAR(headings[0], 60.0f, 0.01f) << "the first shot flies exactly along the event";
        // Later shots may stray up to 30 degrees to either side, that is between 30 and 90.
        for (float a : headings) EXPECT_LE(std::fabs(a - 60.0f), 30.0f);
        Next();
    }
}

TEST_F(MissileBossTest, AMissileEventInAnyOtherStateFiresOneStraightTurner) {
    Enemy109* e = Boss();
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = -30, .facingLeft = true, .state = "Figgan_SpecialMotionZero"});
    e->ShootHommingMissle1(-20);
    auto missiles = Missiles();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_NEAR(Heading(*missiles[0]), 200.0f, 0.01f) << "mirrored: -180 - angle, that is -160";
    // The turning speed is a twentieth of the flying speed: 15 gives 0.75.
    EXPECT_FLOAT_EQ(missiles[0]->defaultRotationSpeed, e->hommingMissle1MoveSpeed * 0.05f);
    EXPECT_EQ(missiles[0]->target, Player::instance->transform());
    EXPECT_EQ(missiles[0]->targetTag, "Player");
}

TEST_F(MissileBossTest, AHitOnTheGroundMayStartTheSkySeriesFromLevelThree) {
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        HiddenLevelController::hiddenLevel = level;
        Enemy109* e = Boss();
        ASSERT_NE(e, nullptr);
        // Enough health for the boss to outlive all the hits below, so no death animation mixes
        // into the counts.
        e->hp = e->maxHP = 1e6f;
        int series = 0, flinches = 0;
        for (int i = 0; i < 120; ++i) {
            // Placing the scene again before each hit undoes the state the last one caused, so
            // each count reflects one hit.
            Put(*e, {.playerX = 20});
            e->defenseType = DefenseType::normal;
            e->Damaged(Hit(1));
            series += e->at->IsName("Figgan_SpecialMotionThree");
            flinches += e->at->IsName("Figgan_Damaged");
        }
        if (level < 3) {
            EXPECT_EQ(series, 0);
            // Half the hits win the roll and then do nothing at all; a third of the rest flinch.
            EXPECT_NEAR(flinches, 20, 12);
        } else {
            // Half of 120 hits is 60. The spread of such a count is about 5.5, so a margin of 20
            // leaves room for chance.
            EXPECT_NEAR(series, 60, 20);
        }
        // An attacking boss neither answers nor flinches.
        Put(*e, {.playerX = 20});
        e->attackingNow = true;
        e->defenseType = DefenseType::normal;
        e->Damaged(Hit(1));
        EXPECT_TRUE(e->at->IsName("Figgan_Idle"));
        Next();
    }
}

TEST_F(MissileBossTest, TheDeathPaysTheGemsAndLeavesNoLauncher) {
    FileManager::SetInt(File::PlayerGem, 50);
    FileManager::SetInt(File::CurrentGemCountForGemBoss, 0);
    HiddenLevelController::hiddenBossDie = false;
    Enemy109* e = Boss();
    ASSERT_NE(e, nullptr);
    // Kept aside before the blow, since the boss's own pointer is null once the weapon has been
    // dropped.
    WeaponAbility* launcher = e->SCRT_WeaponAbility;
    e->defenseType = DefenseType::normal;
    // The cast drops any fraction, so the added 1 makes the damage exceed the remaining health.
    e->Damaged(Hit(static_cast<int>(e->hp) + 1));
    h.StepSeconds(0.5);
    EXPECT_TRUE(HiddenLevelController::hiddenBossDie);
    // The 50 gems held before the fight plus 5 for the win.
    EXPECT_EQ(FileManager::GetInt(File::CurrentGemCountForGemBoss), 55);
    EXPECT_EQ(e->SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(launcher->equipType, "NoPickup");
    if (ShowGotRewardItems::instance) ShowGotRewardItems::instance->GO_Container->SetActive(false);
}

// Each life takes one muzzle smoke and gives it back with its launcher, so lives in a row never
// run the smoke's copies out, and no later weapon in the same holder comes up smoking.
TEST_F(MissileBossTest, EveryLifeGivesItsMuzzleSmokeBack) {
    constexpr int kSmoke = Consts::Obj::SmokeEffectForAdding;
    RealTimeData::kindOfStage = Consts::Stage::Area;
    for (int life = 0; life < 4; ++life) {
        SCOPED_TRACE(life);
        Enemy109* e = Boss();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(h.ActiveCopies(kSmoke), 1) << "the held launcher smokes";
        WeaponAbility* launcher = e->SCRT_WeaponAbility;
        ASSERT_NE(launcher, nullptr);
        e->defenseType = DefenseType::normal;
        e->Damaged(Hit(static_cast<int>(e->hp) + 1));
        ASSERT_TRUE(
            StepUntil([&] { return !launcher->gameObject()->activeSelf() && !e->gameObject()->activeSelf(); }, 12.0));
        EXPECT_EQ(h.ActiveCopies(kSmoke), 0) << "the dropped launcher is gone, and its smoke with it";
    }
    // The holder the launchers used, now in the player's hand: no smoke rides on it.
    Player::instance->WeaponGetOrDrop("Player", true, 1, 1, -1);
    WeaponAbility* sword = Player::instance->SCRT_WeaponAbility;
    ASSERT_NE(sword, nullptr);
    // Hidden copies are checked as well as active ones: a smoke still parented to the holder would
    // ride along as soon as it was switched on again.
    for (int c = 0; c < h.BuildPool().Prefabs[kSmoke].amount; ++c)
        EXPECT_FALSE(h.Copy(kSmoke, c)->transform()->IsChildOf(sword->transform()));
}

class MissileBossStageTest : public GemBossStage {};

TEST_F(MissileBossStageTest, TheSixthGemBossComesFiresMissilesAndPays) {
    // Five bosses already cleared make the next one the sixth, which is kind 109.
    FileManager::SetInt(File::CurrentClearedGemBoss, 5);
    FileManager::SetInt(File::CurrentUnlockedCloakNumber, 4);
    GM::instance->GoToTheHiddenBossStage(200);
    // The player has to survive the boss's attacks until the test kills it.
    Player::instance->hp = Player::instance->maxHP = 1e6f;
    EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 109);
    h.StepSeconds(1.1);
    Enemy109* e = Find<Enemy109>();
    ASSERT_NE(e, nullptr);
    h.StepSeconds(2.5);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    bool fired = false;
    // Looks after each frame, because a missile may be fired and gone between two distant looks.
    // The loop stops at the first one or after 1500 frames.
    for (int i = 0; i < 1500 && !fired; ++i) {
        h.StepFrames(1);
        for (int c = 0; c < h.BuildPool().Prefabs[kMissile].amount; ++c) fired |= h.Copy(kMissile, c)->activeSelf();
    }
    EXPECT_TRUE(fired);
    Kill(*e, 7.0);
    ExpectPaid(6);
}

}  // namespace
