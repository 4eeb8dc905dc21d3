/*
 * Checks the steering rule on a bare body first, then the flight of pooled balls and of a falling
 * pod, mostly by the heading and size of their velocity. Launch values travel in a list whose
 * slots differ from class to class, and an optional transform names the target. The usual course
 * is to fire, let game time pass across a known change of behaviour, and compare both sides of it.
 * Cases in a loop share the object pool, the enemy registry and global clock or stage values, so
 * leftovers are cleared or values restored where the next case or test would feel them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/Enemy1.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/HomingSteer.hpp"
#include "weapons/HommingMagic1.hpp"
#include "weapons/HommingMagic2.hpp"
#include "weapons/HommingMagic3.hpp"
#include "weapons/HommingMagic3Shooter.hpp"

namespace {

using engine::Vec2;

// Facing and flight direction are read from different sources but normalised alike, so they can be
// compared directly: -90 and 270 come out as the same heading.
float Heading(const engine::Transform& tf) { return engine::Mathf::NormalizeAngle(tf.rotation()); }
float HeadingOf(Vec2 v) { return engine::Mathf::NormalizeAngle(HomingSteer::AngleOf(v)); }

class HomingTest : public EnemyFixture {
public:
    HomingTest() { Player::instance->transform()->SetPosition({0, 0, 0}); }

    /// The copy of kind that the spawn activated.
    template <typename T>
    T* Fire(int kind, Vec2 at, std::initializer_list<float> data, engine::Transform* target = nullptr) {
        // A failed spawn is passed on as null for the caller to assert on. The children are
        // searched too, so the component need not sit on the root of the copy.
        engine::GameObject* go = h.SpawnCopy(kind, at, data, target);
        return go ? go->GetComponentInChildren<T>() : nullptr;
    }
    /// Only the balls of kind that are flying now, by their headings.
    std::vector<float> Headings(int kind) {
        std::vector<float> out;
        int amount = h.BuildPool().Prefabs[static_cast<size_t>(kind)].amount;
        for (int c = 0; c < amount; ++c) {
            engine::GameObject* go = h.Copy(kind, c);
            if (go->activeSelf()) out.push_back(HeadingOf(go->GetComponent<engine::Rigidbody2D>()->velocity()));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    /// Game seconds (a hit's slow motion stretches real time).
    void Run(double seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end - 1e-6) h.StepFrames(1);
    }
    Enemy1* StillEnemy(Vec2 at) { return Hanging<Enemy1>(17, at, {1}); }
};

// A bare body the step drives: the rule itself, on the real physics.
TEST_F(HomingTest, TheSteeringStepTurnsByAFractionOfTheRemainingAngleAndScalesWithTheStep) {
    // With a step of 0.02 s, turn rate 5 closes 5 x 0.02 = 0.1 of the remaining angle, so 90
    // degrees yields 9, and speed 100 gives 100 x 0.02 = 2. Turn rate 100 would give a fraction of
    // 2, which has to stop at 1. In the case across 180 the aim lies at about 190, so half of the
    // remaining 20 degrees leads from 170 to 180.
    struct Case {
        const char* what;
        float timeScale, heading, turnRate, speed, factor;
        Vec2 aim;
        float wantHeading, wantSpeed;
    } cases[] = {
        {"a tenth of a right angle", 1.0f, 0, 5, 100, 1, {0, 10}, 9.0f, 2.0f},
        {"slow motion halves the turn and the speed", 0.5f, 0, 5, 100, 1, {0, 10}, 4.5f, 1.0f},
        {"a class factor scales only the speed", 1.0f, 0, 5, 100, 50, {0, 10}, 9.0f, 100.0f},
        {"a fast turn stops on the aim, never past it", 1.0f, 0, 100, 100, 1, {0, 10}, 90.0f, 2.0f},
        {"the short way round across 180", 1.0f, 170, 25, 100, 1, {-10, -1.763f}, 180.0f, 2.0f},
        {"on course stays on course", 1.0f, 45, 5, 100, 1, {10, 10}, 45.0f, 2.0f},
    };
    engine::GameObject* go = h.scene().CreateGameObject("Steered");
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::timeScale = c.timeScale;
        // The fixed step has to shrink along with the time scale, here to 0.01 s at half speed,
        // because the expected turn and speed both follow the step length.
        engine::Time::fixedDeltaTime = 0.02f * c.timeScale;
        go->transform()->SetPosition({0, 30, 0});
        go->transform()->SetRotation(c.heading);
        // The aim is shifted by the same 30 units as the body, so the table can hold directions
        // relative to it. No simulation step follows: the checks read what one call wrote.
        HomingSteer::Toward(*go->transform(), *rb, c.aim + Vec2{0, 30}, c.turnRate, c.speed, c.factor);
        EXPECT_NEAR(Heading(*go->transform()), c.wantHeading, 0.05f);
        EXPECT_NEAR(rb->velocity().magnitude(), c.wantSpeed, 1e-3f);
        EXPECT_NEAR(HeadingOf(rb->velocity()), c.wantHeading, 0.05f) << "it flies where it faces";
    }
    // Both values are global and would carry the last case's settings into whatever runs next.
    engine::Time::timeScale = 1.0f;
    engine::Time::fixedDeltaTime = 0.02f;
}

// The launch and the steering use different speed scales: 1200 x 0.05 = 60 on the way out, then
// 1200 x 0.02 = 24 once the ball turns. A drop in speed therefore marks the change of phase as
// clearly as the change of heading does.
TEST_F(HomingTest, ABossBallFliesOutThenTurnsOntoThePlayerAndBurstsOnIt) {
    Player* p = Player::instance;
    p->transform()->SetPosition({0, 0, 0});
    float hp = p->hp;
    // Launched away to the left from 12 units left of the player: layer 12, owner 3, speed 1200.
    HommingMagic1* b = Fire<HommingMagic1>(28, {-12, 3}, {12, 3, 180, 1200, 10}, p->tf);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->targetTag, "Player");
    EXPECT_FLOAT_EQ(b->rotationSpeed, 2.4f);
    EXPECT_NEAR(b->rb->velocity().x, -60.0f, 1e-3f) << "launch speed x 0.05";
    // The two waits end at 0.26 and 0.56 s, one on each side of the 0.3 s at which steering
    // begins.
    Run(0.26);
    EXPECT_NEAR(HeadingOf(b->rb->velocity()), 180.0f, 0.01f) << "straight for 0.3 s";
    Run(0.3);
    EXPECT_GT(std::fabs(HeadingOf(b->rb->velocity()) - 180.0f), 10.0f) << "turning back toward the player";
    EXPECT_NEAR(b->rb->velocity().magnitude(), 24.0f, 1e-3f) << "h x speed once steering";
    EXPECT_FLOAT_EQ(b->SCRT_AttackInfo->force.x, b->rb->velocity().x) << "the push follows the flight";
    int bursts = h.ActiveCopies(Consts::Obj::ExplosionEffect4);
    auto* hb = p->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
    // The frame limit keeps a ball that misses from hanging the test; the check after the loop
    // then reports it.
    for (int i = 0; i < 200 && b->go->activeSelf(); ++i) h.StepFrames(1);
    EXPECT_FALSE(b->go->activeSelf()) << "it ended on the player within its life";
    // This ball's damage reaches the player by way of the hurt box. The lightning ball hits
    // directly and leaves the same counter at 0.
    EXPECT_EQ(hb->forwardedHits, 1);
    EXPECT_LT(p->hp, hp);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::ExplosionEffect4), bursts + 1);
}

// In the hidden boss stage a ball on layer 12 lives longer as the hidden level rises, from 0.5 s
// at level 0 to 4 s at level 3. In the area stage it gets 4 s at level 0, and layer 17 gets 10 s.
TEST_F(HomingTest, TheBallsLifeByStageAndHiddenLevel) {
    struct Case {
        int stage, hiddenLevel, layer;
        float life;
    } cases[] = {
        {Consts::Stage::HiddenBoss, 0, 12, 0.5f}, {Consts::Stage::HiddenBoss, 1, 12, 1.0f},
        {Consts::Stage::HiddenBoss, 2, 12, 1.5f}, {Consts::Stage::HiddenBoss, 3, 12, 4.0f},
        {Consts::Stage::Area, 0, 12, 4.0f},       {Consts::Stage::Area, 0, 17, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << "/" << c.hiddenLevel << "/" << c.layer);
        RealTimeData::kindOfStage = c.stage;
        HiddenLevelController::hiddenLevel = c.hiddenLevel;
        // High above everything, climbing slowly, with nobody to hunt.
        HommingMagic1* b = Fire<HommingMagic1>(28, {200, 200}, {static_cast<float>(c.layer), -999, 90, 10, 1});
        ASSERT_NE(b, nullptr);
        // The ball is looked at 0.06 s before and 0.04 s after its expected end. For a life of 0.5
        // s that means at 0.44 and 0.54 s, so an end even a tenth of a second off fails.
        Run(c.life - 0.06);
        EXPECT_TRUE(b->go->activeSelf());
        Run(0.1);
        EXPECT_FALSE(b->go->activeSelf());
    }
    // The stage kind is static and outlives the fixture, so the area stage is put back for later
    // tests.
    RealTimeData::kindOfStage = Consts::Stage::Area;
}

// The player's ball hunts the closest live enemy; without one it flies on along its facing.
TEST_F(HomingTest, APlayersBallSteersAtALiveEnemyAndFliesStraightWhenItIsLostOrDead) {
    struct Case {
        const char* what;
        bool enemy, dead, offScreen;
        bool turns;
    } cases[] = {
        {"a live enemy in view", true, false, false, true},
        {"no enemy", false, false, false, false},
        {"the enemy is dead", true, true, false, false},
        {"the enemy is far outside the view", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From the ball at (0, 8) an enemy at (8, 0) lies at 315 degrees. Turning toward it from 0
        // the short way runs down through 359, which is why the check expects a heading between
        // 270 and 359.
        Enemy1* e = c.enemy ? StillEnemy(c.offScreen ? Vec2{300, 0} : Vec2{8, 0}) : nullptr;
        // Only the hp in the enemy's shared row is cleared and its object stays active, so this
        // case shows that the search goes by the row and not by whether the object exists.
        if (e && c.dead) e->Row()->hp = 0;
        HommingMagic2* b = Fire<HommingMagic2>(52, {0, 8}, {0, 0, 20, 10});
        ASSERT_NE(b, nullptr);
        Run(0.34);
        if (c.turns) {
            EXPECT_LT(HeadingOf(b->rb->velocity()), 359.0f);
            EXPECT_GT(HeadingOf(b->rb->velocity()), 270.0f) << "down toward the enemy";
            EXPECT_EQ(b->foundEnemyNumber, e->arrayNumForAllObjectsInfo);
        } else {
            EXPECT_NEAR(HeadingOf(b->rb->velocity()), 0.0f, 0.01f);
            EXPECT_EQ(b->foundEnemyNumber, engine::kNone);
        }
        EXPECT_NEAR(b->rb->velocity().magnitude(), 40.0f, 1e-3f) << "move speed 20 steers at 40 units/s";
        // The ball, the pooled objects and the registry are all cleared, or the enemy of one case
        // could still be found in the next, which expects none.
        b->go->SetActive(false);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
    }
}

TEST_F(HomingTest, ALostTargetIsTakenUpAgainWhenAnEnemyComes) {
    HommingMagic2* b = Fire<HommingMagic2>(52, {0, 10}, {0, 0, 20, 10});
    Run(0.4);
    EXPECT_NEAR(HeadingOf(b->rb->velocity()), 0.0f, 0.01f);
    // Placed relative to where the ball is by now: 2 units ahead and at height 12 against the
    // launch height of 10, so taking up the target has to show as an upward turn.
    Enemy1* e = StillEnemy({b->Position2D().x + 2, 12});
    Run(0.1);
    EXPECT_EQ(b->foundEnemyNumber, e->arrayNumForAllObjectsInfo);
    EXPECT_GT(HeadingOf(b->rb->velocity()), 5.0f) << "turning up toward the enemy above";
}

// A large ball splits however it ends; the halves fly back to both sides and never split.
TEST_F(HomingTest, ALargeBallSplitsHoweverItEnds) {
    struct Case {
        const char* what;
        Vec2 at;
        float angle, moveSpeed;
        bool enemy, lifeEnds;
    } cases[] = {
        {"on an enemy", {0, 6}, 0, 20, true, false},
        {"on the ground", {0, 4}, 270, 20, false, false},
        {"past the screen's edge", {0, 6}, 90, 20, false, false},
        {"at the end of its life, standing still", {0, 6}, 90, 0.1f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.enemy) StillEnemy({7, 4});
        // The leading 1 makes the ball a large one; the halves it leaves report 0 in the same
        // field, which is what keeps them from splitting again.
        HommingMagic2* b = Fire<HommingMagic2>(52, c.at, {1, c.angle, c.moveSpeed, 300});
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->kindOfAttack, 1);
        EXPECT_TRUE(b->PS_DustEffect->gameObject()->activeSelf());
        float heading = 0.0f;
        // The count of active copies leaves 1 as soon as the halves appear. The heading is noted
        // before each frame because the ball's velocity after its end no longer tells which way it
        // flew, and the halves are aimed from that direction.
        for (int i = 0; i < 350 && h.ActiveCopies(Consts::Obj::HommingMagic2) == 1; ++i) {
            heading = HeadingOf(b->rb->velocity());
            h.StepFrames(1);
        }
        // At the end of its life the split is measured from 0 and not from the last flight heading
        // of about 90, so the halves are expected at 220 and 140.
        if (c.lifeEnds) heading = 0.0f;
        ASSERT_FALSE(b->col->enabled()) << "it ended";
        std::vector<float> halves;
        int amount = h.BuildPool().Prefabs[52].amount;
        for (int k = 0; k < amount; ++k) {
            // The argument true includes inactive objects, as idle pool copies are looked up here
            // too before being skipped.
            auto* half = h.Copy(52, k)->GetComponentInChildren<HommingMagic2>(true);
            if (half == b || !half->go->activeSelf()) continue;
            EXPECT_EQ(half->kindOfAttack, 0);
            EXPECT_EQ(half->SCRT_AttackInfo->power, 10);
            EXPECT_NEAR(half->rb->velocity().magnitude(), 20.0f, 1e-3f);
            halves.push_back(HeadingOf(half->rb->velocity()));
        }
        ASSERT_EQ(halves.size(), 2u);
        // A ball flying at 0 gives -140 and -220, normalised to 220 and 140: backwards, 40 degrees
        // to either side of the reverse direction. Both lists are sorted before comparing, since
        // the order of copies in the pool says nothing about which half is which.
        std::vector<float> want = {engine::Mathf::NormalizeAngle(heading - 140),
                                   engine::Mathf::NormalizeAngle(heading - 220)};
        std::sort(want.begin(), want.end());
        std::sort(halves.begin(), halves.end());
        EXPECT_NEAR(halves[0], want[0], 2.0f);
        EXPECT_NEAR(halves[1], want[1], 2.0f);
        h.pool()->DeActiveAllObject();
        AllObjectsInfo::Reset();
        h.StepFrames(1);
    }
}

TEST_F(HomingTest, ALightningBallFliesFiveUnitsStraightThenHitsThePlayerOnce) {
    Player* p = Player::instance;
    p->transform()->SetPosition({0, 0, 0});
    float hp = p->hp;
    // From 10 units left at chest height, launched level at the player: the aim is its feet.
    HommingMagic3* b = Fire<HommingMagic3>(62, {-10, 2}, {12, 4, 10, 1, 0, 25, 3}, p->tf);
    ASSERT_NE(b, nullptr);
    // Every frame up to 4.9 units has to be level and at full speed. The check stops just short of
    // the five-unit mark, and the three frames that follow carry the ball across it.
    while ((b->Position2D() - Vec2{-10, 2}).magnitude() < 4.9f) {
        EXPECT_NEAR(b->rb->velocity().x, 25.0f, 1e-3f);
        EXPECT_NEAR(b->rb->velocity().y, 0.0f, 1e-3f);
        h.StepFrames(1);
    }
    h.StepFrames(3);
    EXPECT_LT(b->rb->velocity().y, 0.0f) << "turning down toward the feet";
    // A factor of 50 times the 0.02 s step is 1, so steering gives 25 x 0.02 x 50 = 25.
    EXPECT_NEAR(b->rb->velocity().magnitude(), 25.0f, 1e-3f) << "factor 50 keeps the launch speed";
    auto* hb = p->COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
    for (int i = 0; i < 400 && b->go->activeSelf(); ++i) h.StepFrames(1);
    EXPECT_FALSE(b->go->activeSelf());
    EXPECT_LT(p->hp, hp) << "hit directly";
    EXPECT_EQ(hb->forwardedHits, 0) << "the hurt box never takes the ball's own tag";
}

// The pod passes values from its own list on to its balls: the 7 returns as their power and the 30
// as their speed. The samples at 1.1 and 1.6 s fall before and after the shot, and by the second
// one the pod itself is gone.
TEST_F(HomingTest, APodFallsWarnsAndFiresOneLightningBallFromEachEmitter) {
    HommingMagic3Shooter* pod = Fire<HommingMagic3Shooter>(69, {0, 20}, {3, 10, 7, 30, 0.6f, 0});
    ASSERT_NE(pod, nullptr);
    EXPECT_TRUE(pod->GO_Container->activeSelf());
    EXPECT_FALSE(pod->GO_ShowAttackZoneContainer->activeSelf());
    Run(1.1);
    EXPECT_TRUE(pod->GO_ShowAttackZoneContainer->activeSelf()) << "braking, it shows where it fires";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic3), 0);
    Run(0.5);
    EXPECT_FALSE(pod->go->activeSelf());
    ASSERT_EQ(h.ActiveCopies(Consts::Obj::HommingMagic3), HommingMagic3Shooter::kEmitters);
    for (int k = 0; k < HommingMagic3Shooter::kEmitters; ++k) {
        // Reads copies 0 to kEmitters - 1 by index, so it relies on the pool handing out its first
        // copies first.
        auto* ball = h.Copy(62, k)->GetComponentInChildren<HommingMagic3>(true);
        EXPECT_EQ(ball->SCRT_AttackInfo->power, 7);
        EXPECT_EQ(ball->target, Player::instance->tf);
        EXPECT_NEAR(ball->rb->velocity().magnitude(), 30.0f, 1e-3f);
        // Uses the point where the ball started and not where it is now, because the line from the
        // pod to that point is the outward direction whatever distance the ball has flown since.
        EXPECT_NEAR(HeadingOf(ball->rb->velocity()), HeadingOf(ball->startPos - pod->Position2D()), 1.0f) << "outward";
    }
}

}  // namespace
