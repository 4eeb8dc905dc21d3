/*
 * Drives the gorilla boss through its set-up, its choice of moves, the ground slam, the
 * ricocheting spin, its answer to hits and its death. The fixture tests first write stage, level
 * and unlock counts to shared static state and the save data, then spawn the boss, because its
 * set-up depends on those values. Clips, physics and coroutines then run in simulated time until a
 * condition holds or a time limit passes. One test builds its own harness instead and plays the
 * hidden stage from the boss's arrival to the stored reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "bosses/Enemy101.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/Sprites.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/EnergyBlastGenerator.hpp"
#include "tests/support/BossFixture.hpp"

namespace {

using File = Consts::File;
using engine::Vec2;
constexpr int kGorilla = 31;

class GorillaBossTest : public BossFixture {
public:
    GorillaBossTest() : BossFixture(5, 0) { OnStage(Consts::Stage::HiddenBoss, 0, 0, 0); }
    // Call this before Gorilla(): size, spin speed and blast pairs follow from these four values
    // at spawn. They are global, so they hold for every later spawn in the test until written
    // again.
    static void OnStage(int kind, int level, int bracers, int capes) {
        RealTimeData::kindOfStage = kind;
        HiddenLevelController::hiddenLevel = level;
        FileManager::SetInt(File::CurrentUnlockedBracersNumber, bracers);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, capes);
    }
    // Sets the defence to normal so that hits cost hp at once; on its real stage the boss begins
    // in justNoDamage. The result can be null, so callers assert on it first.
    Enemy101* Gorilla() {
        Enemy101* e = Boss<Enemy101>(kGorilla, {0});
        if (e) e->defenseType = DefenseType::normal;
        return e;
    }
    // Clears both the pooled objects and the shared object lists, so the next case of a loop does
    // not meet the previous boss.
    void Reset() {
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
    int ActiveBlastGenerators() { return h.ActiveCopies(Consts::Obj::EnergyBlastGenerator); }
    // Walks the pool by copy index and returns the first active generator, or null when none is
    // out.
    engine::GameObject* BlastGenerator() {
        for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::EnergyBlastGenerator].amount; ++c)
            if (h.Copy(Consts::Obj::EnergyBlastGenerator, c)->activeSelf())
                return h.Copy(Consts::Obj::EnergyBlastGenerator, c);
        return nullptr;
    }
};

TEST_F(GorillaBossTest, SizeSpinSpeedAndBlastPairsGrowWithProgress) {
    // The rows fit scale = 1.7 + 0.1 per bracers, capped at 2.5, so 3 bracers give 2.0. Spin speed
    // fits 50 + level x 0.5 x bracers with the factor capped at 5: level 3 with 8 bracers gives 50
    // + 3 x 4 = 62, level 14 with 14 gives 50 + 14 x 5 = 120. No cape gives 1 pair, one or two
    // give 2, three or more give 3.
    struct Case {
        int level, bracers, capes;
        float scale, spinSpeed;
        int pairs;
    } cases[] = {
        {0, 0, 0, 1.7f, 50, 1}, {0, 12, 3, 2.5f, 50, 3},   {14, 10, 14, 2.5f, 120, 3},
        {3, 8, 1, 2.5f, 62, 2}, {14, 14, 2, 2.5f, 120, 2}, {5, 3, 20, 2.0f, 57.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bracers);
        Reset();
        OnStage(Consts::Stage::HiddenBoss, c.level, c.bracers, c.capes);
        Enemy101* e = Gorilla();
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->characterScale, c.scale);
        EXPECT_FLOAT_EQ(e->hitSize, c.scale * 0.8f);
        EXPECT_FLOAT_EQ(e->spinAttackSpeed, c.spinSpeed);
        EXPECT_EQ(e->energyBlastShootingAmount, c.pairs);
        EXPECT_EQ(e->SCRT_WeaponAbility, nullptr) << "bare fists";
        // It wears the bracers its death would open next: with none unlocked that is sprite index
        // 1, with 14 it is 15. The cap keeps the index from going beyond 15.
        const int n = std::min(c.bracers, 14);
        EXPECT_EQ(e->SR_Bracers[0]->sprite, Sprites::At(Sprites::instance->bracersSpriteList, n + 1));
        EXPECT_EQ(e->SR_Bracers[1]->sprite, e->SR_Bracers[0]->sprite);
    }
}

TEST_F(GorillaBossTest, Decisions) {
    Enemy101* e = Gorilla();
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* what;
        Scene scene;
        int slams;  // groundHitCount before the decision
        std::set<Move> moves;
    } cases[] = {
        {"mid punch", {.playerX = 3, .state = "Figgan_FrontPunchR"}, 0, {Move::Busy}},
        {"stunned means nothing to it", {.playerX = 3, .stun = 1}, 0, {Move::Attack, Move::GroundSlam, Move::Spin}},
        {"close", {.playerX = 3}, 0, {Move::Attack, Move::GroundSlam, Move::Spin}},
        {"close after two slams: no third", {.playerX = 3}, 2, {Move::Attack, Move::Spin}},
        {"far on screen", {.playerX = 30}, 0, {Move::Run, Move::GroundSlam, Move::Spin}},
        {"far after two slams", {.playerX = 30}, 2, {Move::Run, Move::Spin}},
        {"far but off screen: walks up", {.playerX = 30, .margins = {-5, 10}}, 0, {Move::Run}},
        {"in the air", {.playerX = 30, .enemyY = 3, .grounded = false}, 0, {Move::Airborne}},
        {"player dead", {.playerX = 3, .playerHp = 0}, 0, {Move::None}},
    };
    // The sets must match exactly: each listed move has to turn up within the 80 tries, and an
    // unlisted one fails the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Moves<Enemy101>(
                      *e, c.scene, [&](Enemy101& b) { b.groundHitCount = c.slams; }, 80),
                  c.moves);
    }
}

// Through the clip: the slam's event sends the wave of blast pairs from under the gorilla.
TEST_F(GorillaBossTest, TheSlamSendsItsBlastWave) {
    // Three capes make three blast pairs, and the count has to be stored before the spawn.
    OnStage(Consts::Stage::HiddenBoss, 0, 0, 3);
    Enemy101* e = Gorilla();
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = 3});
    // Called directly, since ShowMotionOfEnemy() could just as well pick a punch or a spin at this
    // distance.
    e->HitTheGround();
    EXPECT_TRUE(e->attackingNow);
    ASSERT_TRUE(StepUntil([&] { return ActiveBlastGenerators() > 0; }, 3.0));
    engine::GameObject* g = BlastGenerator();
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->transform()->position().x, e->tf->position().x, 0.5f);
    // The clip must also end the attack; a flag left up would keep the boss attacking.
    ASSERT_TRUE(StepUntil([&] { return !e->attackingNow; }, 3.0));
}

// The whole spin: launched by its clip, it ricochets off the sides, the ceiling and the floor,
// rolls on through touch-downs with too few ricochets, and lands once it has enough.
TEST_F(GorillaBossTest, TheSpinRicochetsUntilItHasEnoughAndThenLands) {
    Enemy101* e = Gorilla();
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = 3});
    e->ShowMotionOfEnemy();
    ASSERT_TRUE(StepUntil([&] { return e->CO_Bounce.IsRunning(); }, 2.0)) << "launched";
    // Without gravity the path between two ricochets stays straight and the speed stays near
    // spinAttackSpeed.
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), 0.0f);
    EXPECT_NEAR(e->rb->velocity().magnitude(), e->spinAttackSpeed, 0.5f);
    const Vec2 view = Cam::instance->screenSize;
    int touchDownsWhileSpinning = 0;
    // Remembers the previous step, so a stay near the floor counts as one touch-down and not one
    // per step. A spin that is still low on the first sample counts too, which is why more than
    // one is asked for below.
    bool wasLow = false;
    // How far it got past the view's sides (the camera follows and shakes) and its top.
    float beyondSides = -1e9f, highestY = -1e9f;
    const bool landed = StepUntil(
        [&] {
            const engine::Vec3 p = e->tf->position();
            const float camX = Cam::instance->tf->position().x;
            // Positive once the boss is past a side: with a half width of 20 and the boss 21 from
            // the camera, this gives 1. The camera is read anew each step because it moves.
            beyondSides = std::max(beyondSides, std::fabs(p.x - camX) - view.x);
            highestY = std::max(highestY, p.y);
            const bool low = p.y < 0.3f;
            if (low && !wasLow && e->Spinning()) ++touchDownsWhileSpinning;
            wasLow = low;
            return !e->Spinning();
        },
        20.0);
    ASSERT_TRUE(landed);
    EXPECT_GE(static_cast<float>(e->bounceCount), e->LandingBounces() + 7.0f);
    EXPECT_GT(touchDownsWhileSpinning, 1) << "bounced on the floor before it landed";
    // It never left the view.
    EXPECT_LT(beyondSides, 2.5f);
    EXPECT_LT(highestY, view.y);
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), e->characterGravity) << "its weight is back";
    EXPECT_FALSE(e->attackingNow) << "a landed gorilla is no longer a spinning weapon";
}

TEST_F(GorillaBossTest, AStunNeverFreezesItAndHitsCostNothingWhileItSpeaks) {
    Enemy101* e = Gorilla();
    ASSERT_NE(e, nullptr);
    // Hit() hands back a reference, so the plain blow can be turned into a certain two-second stun
    // before it is dealt.
    AttackInfo& stun = Hit(10);
    stun.kindOfAttack = "ShockStunZone";
    stun.time = 2.0f;
    stun.chance = 100.0f;
    const float full = e->hp;
    e->attackingNow = true;
    e->Damaged(stun);
    EXPECT_FLOAT_EQ(e->freezingTime, 0.0f);
    // Level 0 on its own stage: the power once more.
    EXPECT_FLOAT_EQ(e->hp, full - 20.0f);
    // In this state the same blow must leave hp where the first one put it, at 20 below full.
    e->defenseType = DefenseType::justNoDamage;
    e->Damaged(Hit(10));
    EXPECT_FLOAT_EQ(e->hp, full - 20.0f);
}

// The stage as the runner plays it: it walks in, speaks, fights and its death opens the bracers.
TEST(GorillaBossStage, ItsDeathUnlocksTheNextBracers) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    FileManager::SetInt(File::FirstPlay, 3);
    FileManager::SetInt(File::CurrentUnlockedBracersNumber, 0);
    GM::instance->GoToTheHiddenBossStage(101);
    // Plenty of hp, so that the player outlasts the seconds the test lets pass near the boss.
    Player::instance->hp = Player::instance->maxHP = 1000.0f;
    h.StepSeconds(1.2);
    Enemy101* e = nullptr;
    for (EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList)
        if (s) e = s->gameObject()->GetComponent<Enemy101>();
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->tf->position().x, Player::instance->transform()->position().x + 12.0f, 1.0f);
    EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
    // About 3.7 seconds in, the speech is over and hits count. The killing blow has to wait for
    // this, or it would cost nothing.
    h.StepSeconds(2.5);
    EXPECT_EQ(e->defenseType, DefenseType::normal);
    AttackInfo& a = *h.scene().CreateGameObject("Attack")->AddComponent<AttackInfo>();
    a.power = static_cast<int>(e->hp);
    a.kindOfAttack = "AttackZone";
    a.force = {4, 6};
    e->Damaged(a);
    EXPECT_TRUE(HiddenLevelController::hiddenBossDie);
    // The death flag is up as soon as the blow lands, but the unlock is checked only after the
    // death has had time to play out.
    h.StepSeconds(4.0);
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedBracersNumber), 1);
}

// In the areas it dies as an area boss, with score.
TEST_F(GorillaBossTest, InAnAreaItDiesAsAnAreaBoss) {
    OnStage(Consts::Stage::Area, 0, 0, 0);
    // The score is static, so it is zeroed to make the 5000 below this death's alone.
    RealTimeData::score = 0;
    Enemy101* e = Gorilla();
    ASSERT_NE(e, nullptr);
    e->Damaged(Hit(static_cast<int>(e->hp)));
    EXPECT_FALSE(HiddenLevelController::hiddenBossDie);
    h.StepSeconds(0.5);
    EXPECT_EQ(RealTimeData::score, 5000);
}

}  // namespace
