/*
 * Runs the handlers of TriggerForAnim on a player and an enemy and reads the outcome from the
 * fighter's body, colliders and attack record. A rig takes its side when it wakes, and that side
 * decides which events count and how their arguments are limited. Most tests call the handlers
 * directly, with facing and attackingNow set first because the handlers read them; two let real
 * clips fire the events while frames are stepped. The rest cover the state log, sound playback and
 * clip names. Player::instance, the log level and the audio sources are shared beyond a single
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/CustomStateMachineBehaviour.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/TriggerForAnim.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/characters/TriggerFixture.hpp"

namespace {

TEST_F(TriggerForAnimTest, RigWakesWithItsSide) {
    Player* p = MakePlayer();
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    TriggerForAnim* tp = TriggerOf(p);
    TriggerForAnim* te = TriggerOf(e);
    ASSERT_NE(tp, nullptr);
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(tp->parentName, "Player");
    EXPECT_EQ(tp->SCRT_Player, p);
    EXPECT_EQ(te->parentName, "Enemy");
    EXPECT_EQ(te->SCRT_EnemySelecter, e->gameObject()->GetComponent<EnemySelecter>());
    // Enemy events travel from the trigger through the selecter to the enemy object, so both links
    // are checked.
    EXPECT_EQ(te->SCRT_EnemySelecter->SCRT_TypeOfEnemy, e);

    FighterRig::Options o;
    o.name = "Dummy";
    o.playerSide = false;
    // Built as a full TypeOfEnemy, so that the name alone leaves this rig without a side.
    Humanoid* d = FighterRig::Build<TypeOfEnemy>(h.scene(), o);
    TriggerForAnim* td = TriggerOf(d);
    EXPECT_EQ(td->parentName, "Dummy");
    // The side-dependent events do nothing for it.
    td->AttackingNowON();
    td->AttackZoneColOn("BoxCol,20,10,1");
    EXPECT_FALSE(d->attackingNow);
    EXPECT_FALSE(d->COL_AttackZone->enabled());
}

// The argument table of the collider event, on each side.
TEST_F(TriggerForAnimTest, ColliderEventArgumentsOnEachSide) {
    Player* p = MakePlayer();
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    Arm(p, 1, 20);
    Arm(e, 1, 20);
    struct Case {
        const char* arg;
        bool player;
        bool collider;   // the collider is on afterwards
        float multiply;  // the multiplier the event settled on
    } cases[] = {
        {"BoxCol,20,10,1.5", true, true, 1.0f},
        {"BoxCol,20,10,1.5", false, true, 1.5f},
        {"BoxCol,20,10,0.5", true, true, 0.5f},
        {"BoxCol,20,10,0.5", false, true, 1.0f},
        {"BoxCol,20,10,abc", true, true, 1.0f},
        {"BoxCol,20,10,abc", false, true, 1.0f},
        {"BoxCol,20,10,1,extra", true, true, 1.0f},
        {"BoxCol", true, false, 1.0f},
        {"BoxCol", false, false, 1.0f},
        {"BoxCol,x,10,1", true, false, 1.0f},
    };
    // The sides limit the multiplier in opposite directions: the player keeps 0.5 but falls back
    // to 1 on 1.5, the enemy keeps 1.5 but falls back to 1 on 0.5. A multiplier that can't be
    // parsed counts as 1, whereas a force that can't be parsed keeps the collider off. Parts after
    // the fourth are ignored.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arg) + (c.player ? " player" : " enemy"));
        // The cast gives both branches a common type, as neither fighter's pointer converts to the
        // other's.
        Humanoid* f = c.player ? static_cast<Humanoid*>(p) : e;
        TriggerForAnim* t = TriggerOf(f);
        f->attackingNow = true;
        f->AttackZoneColOn(false, "BoxCol");
        // No swing yields -1, so it shows whether the event recorded a power.
        f->SCRT_AttackInfo->power = -1;
        t->AttackZoneColOn(c.arg);
        EXPECT_EQ(f->COL_AttackZone->enabled(), c.collider);
        // The field outlives the event: the enemy's 1.5 from the second row must not carry over
        // into the fourth.
        EXPECT_FLOAT_EQ(t->multiply, c.multiply);
        if (c.collider) {
            // AttackPower of a base of 20 lies in [20, 30).
            EXPECT_GE(f->SCRT_AttackInfo->power, TriggerForAnim::SwingPower(20, c.multiply));
            // For a multiplier of 1.5 the bounds are 30 and 44, since 29 x 1.5 = 43.5 rounds to
            // the even 44; for 0.5 they are 10 and 14.
            EXPECT_LE(f->SCRT_AttackInfo->power, TriggerForAnim::SwingPower(29, c.multiply));
            EXPECT_EQ(f->SCRT_AttackInfo->kindOfWeapon, 1);
        } else {
            EXPECT_EQ(f->SCRT_AttackInfo->power, -1);
        }
    }
}

// Two or three parts leave everything as it was, unlike a lone collider name, which switches the
// collider off.
TEST_F(TriggerForAnimTest, ThreePartsDoNothingAndAnIdleFighterSwitchesOff) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "enemy");
        Humanoid* f = player ? static_cast<Humanoid*>(MakePlayer()) : MakeCountingEnemy({5, 0, 0});
        TriggerForAnim* t = TriggerOf(f);
        f->attackingNow = true;
        // The collider starts on and the power at a marker value, so any effect of the short
        // arguments would be seen.
        f->AttackZoneColOn(true, "BoxCol");
        f->SCRT_AttackInfo->power = 77;
        t->AttackZoneColOn("BoxCol,20,10");
        t->AttackZoneColOn("BoxCol,20");
        EXPECT_TRUE(f->COL_AttackZone->enabled());
        EXPECT_EQ(f->SCRT_AttackInfo->power, 77);
        // Four parts while not attacking: off, nothing recorded.
        f->attackingNow = false;
        t->AttackZoneColOn("BoxCol,20,10,1");
        EXPECT_FALSE(f->COL_AttackZone->enabled());
        EXPECT_EQ(f->SCRT_AttackInfo->power, 77);
    }
}

// A positive x scale means facing left, and then the x force changes sign while y stays: 20
// becomes -20, and -5 becomes 5.
TEST_F(TriggerForAnimTest, ForceXFollowsTheFacing) {
    Player* p = MakePlayer();
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    struct Case {
        bool player;
        bool faceLeft;
        const char* arg;
        engine::Vec2 force;
    } cases[] = {
        {true, false, "BoxCol,20,10,1", {20, 10}},        {true, true, "BoxCol,20,10,1", {-20, 10}},
        {false, false, "BoxCol,20,10,1", {20, 10}},       {false, true, "BoxCol,20,10,1", {-20, 10}},
        {false, true, "BoxCol,99045,40,1", {-99045, 40}}, {true, true, "CircleCol,-5,0,1", {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arg) + (c.player ? " player" : " enemy") + (c.faceLeft ? " left" : " right"));
        Humanoid* f = c.player ? static_cast<Humanoid*>(p) : e;
        // The facing has to be set before the event, because the sign is settled when the force is
        // recorded.
        Face(f, c.faceLeft);
        f->attackingNow = true;
        TriggerOf(f)->AttackZoneColOn(c.arg);
        EXPECT_FLOAT_EQ(f->SCRT_AttackInfo->force.x, c.force.x);
        EXPECT_FLOAT_EQ(f->SCRT_AttackInfo->force.y, c.force.y);
    }
    // The last row names CircleCol, so the circle has to be the collider that came on.
    EXPECT_TRUE(p->COL_AttackZoneCircle->enabled());
}

TEST_F(TriggerForAnimTest, ChangeAttackZoneLimitsThePlayerOnly) {
    Player* p = MakePlayer();
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    // Both additions exceed the player's limits of 0.5 and 2 and are dropped, not cut to the
    // limit: the player gets 2 + 1 + 0 = 3 by 2 + 0 = 2, the enemy 2 + 1 + 1 = 4 by 2 + 3 = 5.
    TriggerOf(p)->ChangeAttackZone("BoxCol,1,3,0");
    TriggerOf(e)->ChangeAttackZone("BoxCol,1,3,0");
    // Box = attack range + (1 + addX, addY); both built with range (2, 2).
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().x, 3.0f);
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().y, 2.0f);
    EXPECT_FLOAT_EQ(e->COL_AttackZone->size().x, 4.0f);
    EXPECT_FLOAT_EQ(e->COL_AttackZone->size().y, 5.0f);
    TriggerOf(p)->ChangeAttackZone("BoxCol,0.5,2,0");  // at the limit: kept
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().x, 3.5f);
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().y, 4.0f);
    TriggerOf(p)->ChangeAttackZone("BoxCol,0.2,1");  // three parts: nothing
    // Had the call been applied, the width would now be 3.2.
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().x, 3.5f);
}

TEST_F(TriggerForAnimTest, MotionEventsOnEachSide) {
    Player* p = MakePlayer();
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    for (Humanoid* f : {static_cast<Humanoid*>(p), static_cast<Humanoid*>(e)}) {
        SCOPED_TRACE(f->gameObject()->name());
        TriggerForAnim* t = TriggerOf(f);
        f->runningSpeed = 8;
        Face(f, false);
        t->RunningSpeed();
        EXPECT_FLOAT_EQ(f->rb->velocity().x, 8.0f);
        Face(f, true);
        t->RunningSpeed();
        EXPECT_FLOAT_EQ(f->rb->velocity().x, -8.0f);
        // The argument is an angle in degrees and a speed.
        t->ChangeVelocityForAngle("0,5");
        EXPECT_FLOAT_EQ(f->rb->velocity().x, -5.0f);  // facing left mirrors x
        Face(f, false);
        t->ChangeVelocityForAngle("90,4");
        // The cosine of 90 degrees isn't exactly 0 in floating point, hence the tolerance.
        EXPECT_NEAR(f->rb->velocity().x, 0.0f, 1e-5f);
        EXPECT_FLOAT_EQ(f->rb->velocity().y, 4.0f);
        t->StopVelocity();
        EXPECT_FLOAT_EQ(f->rb->velocity().x, 0.0f);
        EXPECT_FLOAT_EQ(f->rb->velocity().y, 0.0f);
        // A value of its own, so that the restore below can be told from the 0 set in between.
        f->characterGravity = 3.0f;
        t->ChangeCharacterGravity(0);
        EXPECT_FLOAT_EQ(f->rb->gravityScale(), 0.0f);
        // -999 restores the fighter's own gravity on both sides.
        t->ChangeCharacterGravity(-999);
        EXPECT_FLOAT_EQ(f->rb->gravityScale(), 3.0f);
        t->DashMotion();
        EXPECT_TRUE(f->at->IsName("Figgan_Dash"));
    }
    Face(e, false);
    TriggerOf(e)->DashRunSpeedEnemy();
    // Twice the running speed of 8 set in the loop.
    EXPECT_FLOAT_EQ(e->rb->velocity().x, 16.0f);
    // Cleared first, so that any speed found afterwards would come from the event.
    p->rb->SetVelocity({0, 0});
    TriggerOf(p)->DashRunSpeedEnemy();  // enemies only
    EXPECT_FLOAT_EQ(p->rb->velocity().x, 0.0f);
    p->velocityForSwipeAttack = {3, 2};
    TriggerOf(p)->ChangeVelocityForSwipeAttack();
    EXPECT_FLOAT_EQ(p->rb->velocity().x, 3.0f);
}

TEST_F(TriggerForAnimTest, EnemyOnlyEventsReachTheEnemyAlone) {
    Player* p = MakePlayer({0, 0, 0});
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0});
    Player::instance = p;  // the main scene's own player stand-in woke first
    // Starts facing right, so that the turn to the left can be seen.
    Face(e, false);
    TriggerOf(e)->LoockAtTheTarget();
    EXPECT_GT(e->transform()->localScale().x, 0.0f);  // the player is to its left
    e->rb->SetVelocity({4, 0});
    TriggerOf(e)->LookingTowardsVelocity();
    // Moving right turns the enemy to the right, which is a negative x scale.
    EXPECT_LT(e->transform()->localScale().x, 0.0f);
    TriggerOf(e)->Attack(3);
    // The count lives in the derived class, so it rises only if the call arrives through the
    // virtual Attack.
    EXPECT_EQ(e->attacks, 1);
    TriggerOf(e)->AttackingNowON();
    EXPECT_TRUE(e->attackingNow);
    TriggerOf(e)->AttackingNowOFF();
    EXPECT_FALSE(e->attackingNow);
    // The player's rig ignores the enemies' facing events.
    Face(p, false);
    // Moving left would turn an enemy to the left; the player's scale has to stay negative.
    p->rb->SetVelocity({-4, 0});
    TriggerOf(p)->LookingTowardsVelocity();
    TriggerOf(p)->LoockAtTheTarget();
    EXPECT_LT(p->transform()->localScale().x, 0.0f);
    // The warning zone is sized and shown on enemies only.
    engine::Vec2 before = p->COL_AttackZone->size();
    TriggerOf(p)->ShowAttackZone("BoxCol,1,1,0");
    TriggerOf(e)->ShowAttackZone("BoxCol,1,1,0");
    EXPECT_FLOAT_EQ(p->COL_AttackZone->size().x, before.x);
    // Same sum as for ChangeAttackZone: 2 + 1 + 1 wide and 2 + 1 high.
    EXPECT_FLOAT_EQ(e->COL_AttackZone->size().x, 4.0f);
    EXPECT_FLOAT_EQ(e->COL_AttackZone->size().y, 3.0f);
}

// Events reach the fighter through its own animator playing the real base clips.
TEST_F(TriggerForAnimTest, RealPunchClipSwitchesTheColliderWithPowerAndClearsAttacking) {
    Player* p = MakePlayer({0, 0, 0});
    // Far enough away that neither attack box touches the other fighter, as a hit would disturb
    // the clips.
    CountingEnemy* e = MakeCountingEnemy({30, 0, 0});
    Face(p, false);
    Face(e, true);
    h.StepFrames(2);
    p->at->Play("Figgan_FrontPunchR", -1, 0.0f);
    e->at->Play("Figgan_FrontKickR", -1, 0.0f);
    // Both colliders must be on in the same frame for this wait to end, so the checks below see
    // both attacks in progress.
    ASSERT_TRUE(StepUntil([&] { return p->COL_AttackZone->enabled() && e->COL_AttackZone->enabled(); }));
    // Nothing in this test sets the flag, so it must have come from the clips' own events.
    EXPECT_TRUE(p->attackingNow);
    EXPECT_TRUE(e->attackingNow);
    EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->force.x, 20.0f);  // facing right
    EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->force.y, 10.0f);
    EXPECT_FLOAT_EQ(e->SCRT_AttackInfo->force.x, -25.0f);  // facing left
    EXPECT_FLOAT_EQ(e->SCRT_AttackInfo->force.y, 15.0f);
    EXPECT_GE(p->SCRT_AttackInfo->power, 10);  // base 10 x [1, 1.5)
    EXPECT_LE(p->SCRT_AttackInfo->power, 14);
    EXPECT_GE(e->SCRT_AttackInfo->power, 10);
    EXPECT_LE(e->SCRT_AttackInfo->power, 14);
    // The waits follow the order in which a clip winds down: collider off, attack flag cleared,
    // then back to idle. StepUntil tests its condition before stepping, so a stage that is already
    // reached costs no frame.
    ASSERT_TRUE(StepUntil([&] { return !p->COL_AttackZone->enabled() && !e->COL_AttackZone->enabled(); }));
    ASSERT_TRUE(StepUntil([&] { return !p->attackingNow && !e->attackingNow; }));
    ASSERT_TRUE(StepUntil([&] { return p->at->IsName("Figgan_Idle") && e->at->IsName("Figgan_Idle"); }));
}

TEST_F(TriggerForAnimTest, RealRunClipDrivesTheBodyEachCycle) {
    Player* p = MakePlayer({0, 0, 0});
    p->runningSpeed = 6;
    Face(p, false);
    h.StepFrames(5);
    p->at->Play("Figgan_Run", -1, 0.0f);
    // Slightly below the speed of 6, in case the physics step takes a little off before the value
    // is read.
    ASSERT_TRUE(StepUntil([&] { return p->rb->velocity().x > 5.9f; }));
    // A later cycle starts the run again after something stopped it.
    p->rb->SetVelocity({0, p->rb->velocity().y});
    // No new Play call is made, so the speed can return only if the looping clip fires its event
    // again.
    ASSERT_TRUE(StepUntil([&] { return p->rb->velocity().x > 5.9f; }, 40));
}

TEST_F(TriggerForAnimTest, StateEntriesAreLoggedWithSideAndClip) {
    // The entries are logged at Debug level. The destructor puts Info back on every way out of the
    // test, so later tests don't inherit the noisier level.
    struct LevelGuard {
        LevelGuard() { engine::Log::SetLevel(engine::LogLevel::Debug); }
        ~LevelGuard() { engine::Log::SetLevel(engine::LogLevel::Info); }
    } guard;
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    Player* p = MakePlayer();
    CountingEnemy* e = MakeCountingEnemy({5, 0, 0}, "Enemy57(Clone)");
    // Gives the enemy a number that can be recognised in the log line.
    e->arrayNumForAllObjectsInfo = 7;
    h.StepFrames(2);
    // Drops whatever was logged while the rigs were waking, leaving just the two states played
    // next.
    lines.clear();
    p->at->Play("Figgan_FrontKickL", -1, 0.0f);
    e->at->Play("Figgan_Throwing", -1, 0.0f);
    h.StepFrames(2);
    // The sink refers to the local lines, so it has to go before they do.
    engine::Log::RemoveSink(sink);
    auto has = [&](const std::string& s) {
        for (const std::string& l : lines) {
            if (l.find(s) != std::string::npos) return true;
        }
        return false;
    };
    // The bracket holds the fighter's name and number, with -1 for the player, followed by the
    // clip.
    EXPECT_TRUE(has("0> [Player(-1)] Figgan_FrontKickL0"));
    EXPECT_TRUE(has("0> [Enemy57(Clone)(7)] Figgan_Throwing0"));
}

TEST_F(TriggerForAnimTest, PlaySoundLeavesTheSourcesPitchAlone) {
    // These two checks guard the access to entry 3 below.
    ASSERT_NE(Audio::instance, nullptr);
    ASSERT_GT(Audio::instance->sfx.size(), 3u);
    engine::AudioSource* s = Audio::instance->sfx[3];
    // An unusual pitch, so that a handler which reset it would be noticed.
    s->pitch = 0.7f;
    Player* p = MakePlayer();
    TriggerOf(p)->PlaySound(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->pitch, 0.7f);
    TriggerOf(p)->PlaySound(-1);  // outside the table: nothing
    // The size is the first index past the end; together with -1 it tries both edges of the table.
    TriggerOf(p)->PlaySound(static_cast<int>(Audio::instance->sfx.size()));
}

TEST_F(TriggerForAnimTest, AnimationNameIsTheCurrentClip) {
    EXPECT_EQ(Calc::GetAnimationName(nullptr), "");
    Player* p = MakePlayer();
    EXPECT_EQ(Calc::GetAnimationName(p->at), "Figgan_Idle0");
    p->at->Play("Figgan_SpecialMotionFour", -1, 0.0f);
    // The state's name and its clip's name can differ: Figgan_SpecialMotionFour plays
    // Figgan_SpecialMotion3. The new clip is reported straight after Play, with no frame stepped.
    EXPECT_EQ(Calc::GetAnimationName(p->at), "Figgan_SpecialMotion3");
}

}  // namespace
