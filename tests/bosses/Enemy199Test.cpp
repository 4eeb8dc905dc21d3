/*
 * Builds a gorilla boss by hand, puts it into a registry slot and checks its entrance, its choice
 * of moves, the bouncing spin attack and its death. Make does the set-up that a spawn would
 * otherwise do and can cut the entrance short for tests that need a ready boss. During the
 * entrance getDamage is false and hits cost nothing, so the death test waits for it to open. The
 * level and the bracers number are global and have to be set before Make.
 */
#include <gtest/gtest.h>

#include <set>

#include "bosses/Enemy199.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/HiddenLevelController.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "tests/support/BossFixture.hpp"

namespace {

using File = Consts::File;
constexpr int kSlot = 7;

// No pool row or dispatcher case leads to this class: the test builds its fighter and binds it to
// a registry slot the way the spawner binds the others.
class Enemy199Test : public BossFixture {
public:
    // These values are global and outlive a test, so each one starts from level 0, no bracers and
    // a hidden boss that is not yet dead.
    Enemy199Test() : BossFixture(1, 0) {
        RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
        HiddenLevelController::hiddenLevel = 0;
        HiddenLevelController::hiddenBossDie = false;
        FileManager::SetInt(File::CurrentUnlockedBracersNumber, 0);
    }
    // The registry entry is filled before Init receives the slot number. Init starts the entrance
    // as a coroutine; stopping it at once leaves the boss set up but without the speech or the
    // raised health.
    Enemy199* Make(bool entrance) {
        FighterRig::Options o;
        o.name = "Enemy199(Clone)";
        o.playerSide = false;
        o.position = {0, 0, 0};
        o.maxHP = 450.0f;
        o.basicAtkPower = 14;
        o.basicAttackRangeWidth = 3;
        o.basicAttackRangeHeight = 3;
        auto* e = FighterRig::Build<Enemy199>(h.scene(), o);
        auto* sel = e->gameObject()->GetComponent<EnemySelecter>();
        sel->SCRT_TypeOfEnemy = e;
        sel->kindOfCharacter = 199;
        AllObjectsInfo::SCRT_EnemyList[kSlot] = sel;
        e->Init(kSlot, 0);
        if (!entrance) e->StopCoroutine(e->CO_Motions);
        return e;
    }
};

}  // namespace

TEST_F(Enemy199Test, ItsEntranceRaisesItsHealthAndOnlyThenDoHitsCost) {
    struct Case {
        int level, bracers;
        // The rows fit a scale of 1.7 + 0.1 * bracers and a spin speed of 50 + level * bracers /
        // 2. With level 4 and 12 bracers that is 1.7 + 1.2 = 2.9 and 50 + 24 = 74.
        float scale, spinSpeed;
    } cases[] = {{0, 0, 1.7f, 50}, {4, 12, 2.9f, 74}, {14, 14, 3.1f, 148}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HiddenLevelController::hiddenLevel = c.level;
        FileManager::SetInt(File::CurrentUnlockedBracersNumber, c.bracers);
        Enemy199* e = Make(true);
        // It keeps growing past the first gorilla's limit.
        EXPECT_FLOAT_EQ(e->characterScale, c.scale);
        EXPECT_FLOAT_EQ(e->spinAttackSpeed, c.spinSpeed);
        const float full = e->maxHP;
        h.StepSeconds(0.3);
        // Each level adds 15 percent: level 4 gives 1.6 times the full health and level 14 gives
        // 3.1 times. Above level 0 the health therefore stands higher than maxHP.
        const float raised = full * (1.0f + 0.15f * static_cast<float>(c.level));
        EXPECT_FLOAT_EQ(e->hp, raised);
        EXPECT_FLOAT_EQ(e->maxHP, full) << "the bar's maximum stays";
        EXPECT_FLOAT_EQ(e->Row()->hp, raised);
        EXPECT_FALSE(e->getDamage);
        e->Damaged(Hit(10));
        EXPECT_FLOAT_EQ(e->hp, raised) << "nothing during the speech";
        h.StepSeconds(2.5);
        EXPECT_TRUE(e->getDamage);
        EXPECT_EQ(e->defenseType, DefenseType::justNoDamage) << "the gate, not the defence, opens";
        e->Damaged(Hit(10));
        // The power alone, whatever the level.
        EXPECT_FLOAT_EQ(e->hp, raised - 10.0f);
        EXPECT_FLOAT_EQ(e->Row()->hp, raised - 10.0f);
        // This boss did not come from the pool, so it is switched off by hand. The registry is
        // cleared before the next Make writes to the same slot.
        e->gameObject()->SetActive(false);
        AllObjectsInfo::Reset();
    }
}

TEST_F(Enemy199Test, Decisions) {
    Enemy199* e = Make(false);
    struct Case {
        const char* what;
        Scene scene;
        int slams;
        std::set<Move> moves;
    } cases[] = {
        {"mid punch", {.playerX = 3, .state = "Figgan_FrontPunchR"}, 0, {Move::Busy}},
        {"within the widened reach: the base attack", {.playerX = 3}, 0, {Move::Attack}},
        {"within reach in the air too", {.playerX = 3, .grounded = false}, 0, {Move::Attack}},
        {"out of reach: a spin or a slam", {.playerX = 30}, 0, {Move::Spin, Move::GroundSlam}},
        {"one slam made: still a slam", {.playerX = 30}, 1, {Move::Spin, Move::GroundSlam}},
        {"two slams made: a spin or nothing", {.playerX = 30}, 2, {Move::Spin, Move::None}},
        {"player dead", {.playerX = 3, .playerHp = 0}, 0, {Move::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sets are compared for equality, so a listed move that does not turn up fails the
        // case just as an unlisted one does. The lambda puts the slam count in place on the boss.
        EXPECT_EQ(Moves<Enemy199>(
                      *e, c.scene, [&](Enemy199& b) { b.groundHitCount = c.slams; }, 60),
                  c.moves);
    }
    Put(*e, {.playerX = 30});
    HiddenLevelController::hiddenLevel = 10;
    e->ShowMotionOfEnemy();
    EXPECT_TRUE(e->at->IsName("Figgan_SpecialMotionZero"));
    // Read with no step after the order, so the motion has not advanced and its starting point,
    // five percent in, can be checked closely.
    EXPECT_NEAR(e->at->GetCurrentAnimatorStateInfo().normalizedTime, 0.05f, 1e-4f);
    EXPECT_TRUE(e->attackingNow);
    // The motion above left the boss busy; placing it anew makes it ready for the slam.
    Put(*e, {.playerX = 30});
    e->HitTheGround();
    EXPECT_TRUE(e->at->IsName("Figgan_FrontPunchL"));
    EXPECT_TRUE(e->attackingNow);
}

// The ricochets run while its own spin state plays; off the sides and the ceiling they only turn
// and count, off the floor they also crack it.
TEST_F(Enemy199Test, TheBounceCheckTurnsAndCountsOnlyWhileItsSpinStatePlays) {
    Enemy199* e = Make(false);
    Put(*e, {.playerX = 30, .enemyY = 5, .grounded = false});
    e->at->Play("Figgan_MotionOfEnemy", -1, 0.0f);
    // The spin state is already playing at this point. The bounce check lives only as long as that
    // state does and would end early under another one.
    e->GorillaSpinAttack();
    ASSERT_TRUE(e->CO_Bounce.IsRunning());
    const engine::Vec2 view = Cam::instance->screenSize;
    const float camX = Cam::instance->tf->position().x;
    const int sparks = h.ActiveCopies(Consts::Obj::ExplosionEffect3);
    const int cracks = h.ActiveCopies(Consts::Obj::GroundCrack);

    // Past the ceiling while rising.
    e->tf->SetPosition({camX, view.y, 0});
    // A bounce needs the boss to be past an edge and still moving outwards. If it were not rising
    // here, the ceiling would have nothing to turn.
    ASSERT_GT(e->rb->velocity().y, 0.0f);
    h.StepPhysics(1);
    EXPECT_EQ(e->bounceCount, 1);
    EXPECT_LT(e->rb->velocity().y, 0.0f);
    // Below the floor while falling.
    e->tf->SetPosition({camX, -0.5f, 0});
    // The ceiling bounce left the boss falling, which is just what the floor bounce needs, so only
    // its position had to be changed.
    h.StepPhysics(1);
    EXPECT_EQ(e->bounceCount, 2);
    EXPECT_GT(e->rb->velocity().y, 0.0f);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::GroundCrack), cracks + 1);
    EXPECT_TRUE(Audio::instance->sfx[Consts::Sfx::Explosion1]->isPlaying());
    // Beyond a side while moving out.
    const float vx = e->rb->velocity().x;
    // The side is chosen by the direction of flight, so the boss is moving out of view. A height
    // of 5 keeps it away from floor and ceiling, and the count rises by one and not two.
    e->tf->SetPosition({vx > 0 ? camX + view.x : camX - view.x, 5, 0});
    h.StepPhysics(1);
    EXPECT_EQ(e->bounceCount, 3);
    EXPECT_FLOAT_EQ(e->rb->velocity().x, -vx);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::ExplosionEffect3), sparks) << "no spark on any bounce";

    // Another state: the check ends and the spin with it.
    e->at->Play("Figgan_Idle", -1, 0.0f);
    // The end of the spin also gives back the normal gravity; without that the boss would keep the
    // spin's gravity in its later moves.
    h.StepPhysics(2);
    EXPECT_FALSE(e->CO_Bounce.IsRunning());
    EXPECT_FLOAT_EQ(e->rb->gravityScale(), e->characterGravity);
    // The first gorilla's spin state does not count as its spin.
    e->at->Play("Figgan_SpecialMotionZero", -1, 0.0f);
    EXPECT_FALSE(e->Spinning());
}

TEST_F(Enemy199Test, ItsDeathEndsTheHiddenStageWithItsOwnSound) {
    Enemy199* e = Make(true);
    h.StepSeconds(2.5);
    // A hit before the gate opens would cost nothing, and everything below would then test a
    // living boss.
    ASSERT_TRUE(e->getDamage);
    e->Damaged(Hit(static_cast<int>(e->hp) + 1, {3, 5}));
    EXPECT_LE(e->hp, 0.0f);
    EXPECT_TRUE(HiddenLevelController::hiddenBossDie);
    EXPECT_FALSE(e->COL_HitBox->enabled());
    // The hit's slow motion stretches the death's short waits.
    bool sound = false;
    EXPECT_TRUE(StepUntil(
        [&] {
            // The sound may be over before the ragdoll starts, so it is looked for at each check
            // and remembered once heard.
            sound = sound || Audio::instance->sfx[Consts::Sfx::monsterDie1]->isPlaying();
            return !e->at->enabled();
        },
        5.0))
        << "a ragdoll in the end";
    EXPECT_TRUE(sound);
    const float hpAtDeath = e->hp;
    e->Damaged(Hit(50));
    EXPECT_FLOAT_EQ(e->hp, hpAtDeath) << "a dead gorilla takes no more hits";
    // The body stays in the scene for a while after the ragdoll starts and is switched off within
    // eight seconds.
    EXPECT_TRUE(StepUntil([&] { return !e->gameObject()->activeSelf(); }, 8.0)) << "parked";
}
