/*
 * Follows a thrown saw blade through its four states: held in the boss's hand, flying, stuck in
 * the ground and returning. The boss and blade point at each other, and the boss's hand is both
 * the parent of a held blade and the target of a returning one. Tests get a blade in the hand
 * first, throw it, and then step physics until the state they want appears. A catch is recognised
 * by the change it makes to the boss's attack range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/MechSawTooth.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/FighterRig.hpp"
#include "core/Cam.hpp"
#include "enemies/Enemy64.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

using engine::Vec2;
using S = MechSawTooth::Status;

// A blade in the hand of a boss built on the real rig, away from the player.
class MechSawToothTest : public EnemyFixture {
public:
    // The boss stands 8 units left of the camera's centre with health above zero, because a blade
    // in flight bursts once its boss's health is gone.
    MechSawToothTest() {
        Player::instance->transform()->SetPosition({0, 0, 0});
        FighterRig::Options o;
        o.name = "Enemy64(Clone)";
        o.playerSide = false;
        o.position = {CamX() - 8, 0, 0};
        boss = FighterRig::Build<Enemy64>(h.scene(), o);
        boss->hp = boss->maxHP = 100;
        // Zero differs from the saw reach, so Caught() turns true only after a catch has written
        // it. Nothing sets it back, so it then stays true for the rest of the test.
        boss->attackRange = {0, 0};
        // Without gravity the boss and its hand keep their height while the blade is away.
        boss->rb->SetGravityScale(0);
    }
    static float CamX() { return Cam::instance->tf->position().x; }
    static Vec2 Screen() { return Cam::instance->screenSize; }
    MechSawTooth* Blade(float speed = 50) {
        engine::Transform* hand = boss->TF_InHands[0];
        // The list holds owner number 4, power 30 and the flight speed, followed by two zeros. The
        // return value is the blade's index in the registry, and a negative one means no blade was
        // spawned.
        int n = h.generator()->SpawnObj(Consts::Obj::MechSawTooth, hand->position().xy(), {4, 30, speed, 0, 0}, hand);
        if (n < 0) return nullptr;
        MechSawTooth* s = AllObjectsInfo::SCRT_MechSawTooth[static_cast<size_t>(n)];
        // Both links are needed: the blade finds its hand and its boss's health through this one,
        // and the boss reaches the blade through the pointer set next.
        s->SetMechSawTooth(boss);
        boss->SCRT_MechSawTooth = s;
        return s;
    }
    /// The boss's catch puts its saw reach back.
    bool Caught() const { return boss->attackRange.x == Enemy64::kSawRangeWidth; }
    /// Out of the hand at a chosen point, thrown at angle.
    void ThrowFrom(MechSawTooth& s, Vec2 at, float angle) {
        // The throw comes first because it takes the blade out of the hand; only then is it moved
        // to the chosen world position.
        s.ShootMechSawTooth(angle);
        s.tf->SetPosition({at.x, at.y, 0});
    }
    Enemy64* boss = nullptr;
};

TEST_F(MechSawToothTest, HeldItSpinsInTheHandHarmlessAndJoinedByTheLine) {
    MechSawTooth* s = Blade();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentStatus, S::Held);
    EXPECT_EQ(s->tf->parent(), boss->TF_InHands[0]);
    EXPECT_EQ(s->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(s->col->enabled());
    EXPECT_EQ(s->SCRT_AttackInfo->arrayNumber, 4);
    EXPECT_EQ(s->SCRT_AttackInfo->power, 30);
    float before = s->TF_SawTooth->localRotation();
    h.StepPhysics(50);
    EXPECT_NE(s->TF_SawTooth->localRotation(), before) << "the disc spins";
    // The disc starts at -1000 and slows by 200 in the first second, giving -800. It reaches -200
    // after 4 s and must then hold, although the steps run on to 6 s.
    EXPECT_NEAR(s->rotationSpeed[0], -800.0f, 5.0f) << "slowing by 200 a second toward -200";
    h.StepPhysics(250);
    EXPECT_FLOAT_EQ(s->rotationSpeed[0], -200.0f);
    EXPECT_NEAR(s->SR_LightningLineEffect->transform()->localScale().x, 0.0f, 1e-6f) << "no line until the boss asks";
    s->ShootMechSawTooth(0);
    s->showChainLightning = true;
    h.StepPhysics(5);
    float apart = (s->Position2D() - boss->TF_InHands[0]->position().xy()).magnitude();
    // At 50 a second the blade covers 1 unit in a step of 0.02 s, so the 0.6 of slack is less than
    // one step of flight.
    EXPECT_NEAR(s->SR_LightningLineEffect->transform()->localScale().x, apart, 0.6f) << "the line spans hand to blade";
}

// Each state the blade can be in, entered the way the boss enters it.
TEST_F(MechSawToothTest, TheBladesStates) {
    // At 1 unit a step the side throws start 12 from the centre and have 12 steps, enough to meet
    // the edge and turn back once. Only side ricochets mirror the blade. Hitting the ground counts
    // as a bounce too, and the fall from 5 to 1 takes about 4 of its 10 steps.
    struct Case {
        const char* what;
        Vec2 from;  // relative to the camera's x; y absolute
        float angle;
        int steps;
        S status;
        int bounces;
        Vec2 velocitySign;  // -1, 0 or 1 per axis after the steps
        bool mirrored;
    } cases[] = {
        {"flying", {0, 8}, 20, 3, S::Flying, 0, {1, 1}, false},
        {"ricochet off the left edge", {-12, 8}, 180, 12, S::Flying, 1, {1, 0}, true},
        {"ricochet off the right edge", {12, 8}, 0, 12, S::Flying, 1, {-1, 0}, true},
        {"ricochet off the ceiling", {6, 8}, 90, 12, S::Flying, 1, {0, -1}, false},
        {"stuck in the ground", {6, 5}, 270, 10, S::Stuck, 1, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MechSawTooth* s = Blade();
        ASSERT_NE(s, nullptr);
        Vec2 at{CamX() + c.from.x, c.from.y};
        ThrowFrom(*s, at, c.angle);
        EXPECT_EQ(s->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_NEAR(s->rb->velocity().magnitude(), 50.0f, 1e-3f);
        h.StepPhysics(c.steps);
        EXPECT_EQ(s->currentStatus, c.status);
        EXPECT_EQ(s->bounceCount, c.bounces);
        Vec2 v = s->rb->velocity();
        // The threshold is there because the sine or cosine of a right angle is not exactly zero
        // in floating point, and that remainder must not count as a direction.
        auto sign = [](float f) { return std::fabs(f) < 1e-3f ? 0.0f : (f > 0 ? 1.0f : -1.0f); };
        EXPECT_EQ(sign(v.x), c.velocitySign.x);
        EXPECT_EQ(sign(v.y), c.velocitySign.y);
        EXPECT_FLOAT_EQ(s->SCRT_AttackInfo->force.x, v.x) << "the push is the flight";
        EXPECT_FLOAT_EQ(s->SCRT_AttackInfo->force.y, v.y);
        EXPECT_EQ(s->tf->localScale().x < 0, c.mirrored);
        Vec2 p = s->Position2D();
        // The blade turns 2 units inside each side edge and 3 below the top, with a small
        // allowance for rounding.
        EXPECT_GE(p.x, CamX() - Screen().x + 2 - 1e-3f) << "never past the side edges";
        EXPECT_LE(p.x, CamX() + Screen().x - 2 + 1e-3f);
        EXPECT_LE(p.y, Screen().y - 3 + 1e-3f) << "never through the ceiling";
        if (c.status == S::Stuck) {
            EXPECT_FLOAT_EQ(p.y, 1.0f);
            EXPECT_FALSE(s->col->enabled()) << "harmless while stuck";
            EXPECT_EQ(s->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
            // A hundred steps is 2 s, the whole wait before a blade of speed 50 may be recalled,
            // and it must still not leave by itself.
            h.StepPhysics(100);
            EXPECT_EQ(s->currentStatus, S::Stuck) << "it waits for the recall";
            EXPECT_FLOAT_EQ(s->Position2D().y, 1.0f);
        }
        s->go->SetActive(false);
    }
}

TEST_F(MechSawToothTest, AThrowWhileOutAndACatchWhileHeldAreIgnored) {
    MechSawTooth* s = Blade();
    // A catch while held must do nothing, which shows in the attack range staying at zero.
    s->GrabWeapon();
    EXPECT_FALSE(Caught());
    ThrowFrom(*s, {CamX(), 8}, 0);
    Vec2 v = s->rb->velocity();
    // If this second throw were accepted, the blade would turn from flying right to flying up.
    s->ShootMechSawTooth(90);
    EXPECT_FLOAT_EQ(s->rb->velocity().x, v.x);
    EXPECT_FLOAT_EQ(s->rb->velocity().y, v.y);
}

TEST_F(MechSawToothTest, ARicochetedBladeIsCaughtAsItPassesNearTheHand) {
    MechSawTooth* s = Blade();
    Vec2 hand = boss->TF_InHands[0]->position().xy();
    // Thrown left at the side edge from right of the hand: back past the hand after the bounce.
    ThrowFrom(*s, {hand.x - 3, hand.y}, 180);
    h.StepPhysics(1);
    EXPECT_EQ(s->currentStatus, S::Flying) << "no catch before a ricochet";
    // The limit of 100 steps is 2 s of flight, so a blade that is missed fails the check below
    // instead of looping for ever.
    for (int i = 0; i < 100 && s->currentStatus != S::Held; ++i) h.StepPhysics(1);
    EXPECT_EQ(s->currentStatus, S::Held);
    EXPECT_TRUE(Caught());
    // A catch clears the bounce count. A leftover bounce would let the next throw be caught
    // straight away.
    EXPECT_EQ(s->bounceCount, 0);
    EXPECT_EQ(s->tf->parent(), boss->TF_InHands[0]);
    EXPECT_FALSE(s->col->enabled());
}

TEST_F(MechSawToothTest, StuckItMayBeRecalledAfterSevenLessATenthOfItsSpeedSeconds) {
    // The wait is 7 - speed / 10 seconds: 50 gives 2, 55 gives 1.5 and 70 gives 0.
    struct Case {
        float speed, wait;
    } cases[] = {{50, 2.0f}, {55, 1.5f}, {70, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        MechSawTooth* s = Blade(c.speed);
        ThrowFrom(*s, {CamX() + 6, 3}, 270);
        // The loop stops on the step the blade sticks, because the wait is measured from there.
        for (int i = 0; i < 20 && s->currentStatus != S::Stuck; ++i) h.StepPhysics(1);
        ASSERT_EQ(s->currentStatus, S::Stuck);
        int steps = static_cast<int>(std::lround(c.wait / 0.02f));
        if (steps >= 2) {
            // Samples two steps either side of the deadline. For 2 s, which is 100 steps, that
            // means checking after 98 and again after 102, leaving room for rounding.
            h.StepPhysics(steps - 2);
            EXPECT_FALSE(s->isPossibleToReturn()) << "not yet";
            h.StepPhysics(4);
        } else {
            h.StepPhysics(1);
        }
        EXPECT_TRUE(s->isPossibleToReturn());
        s->go->SetActive(false);
    }
}

TEST_F(MechSawToothTest, RecalledFromFarAwayItComesBackStraightGrindingTheGroundAndIsCaught) {
    MechSawTooth* s = Blade();
    ThrowFrom(*s, {CamX() + 10, 3}, 270);
    h.StepPhysics(10);
    ASSERT_EQ(s->currentStatus, S::Stuck);
    // The camera moved on: the blade lies far beyond the right edge.
    s->tf->SetPosition({CamX() + Screen().x + 40, 1, 0});
    // Counted after the blade has stuck, so a crack from that impact is not taken for one made on
    // the way back.
    int cracks = h.ActiveCopies(Consts::Obj::GroundCrack);
    s->ReturnMechSawTooth();
    h.StepPhysics(1);
    EXPECT_EQ(s->currentStatus, S::Returning);
    EXPECT_TRUE(s->col->enabled());
    EXPECT_LE(s->Position2D().x, CamX() + Screen().x + 0.01f) << "put on the right edge first";
    Vec2 hand = boss->TF_InHands[0]->position().xy();
    Vec2 v = s->rb->velocity();
    EXPECT_NEAR(v.magnitude(), 50.0f, 1e-3f);
    // The expected direction is measured from where the blade was put at the edge, not from the
    // far point where it lay.
    Vec2 to = (hand - s->Position2D()).normalized();
    EXPECT_NEAR(v.x / 50.0f, to.x, 0.02f) << "straight at the hand";
    EXPECT_FLOAT_EQ(s->SCRT_AttackInfo->force.x, v.x);
    // Starts at 1 for the step already taken since the recall.
    int steps = 1;
    for (; steps < 200 && s->currentStatus != S::Held; ++steps) h.StepPhysics(1);
    EXPECT_EQ(s->currentStatus, S::Held);
    EXPECT_TRUE(Caught());
    EXPECT_LT(steps, 60) << "about 35 units at 50 a second";
    EXPECT_GT(h.ActiveCopies(Consts::Obj::GroundCrack), cracks) << "low on its way back it grinds the ground";
}

TEST_F(MechSawToothTest, TheBossDyingWhileItFliesBurstsItIntoDebris) {
    MechSawTooth* s = Blade();
    ThrowFrom(*s, {CamX(), 8}, 30);
    h.StepPhysics(2);
    int debris = h.ActiveCopies(Consts::Obj::MechBrokenPieces);
    // Only the health is changed and no death routine is called, so the blade has to notice it in
    // its own step.
    boss->hp = 0;
    h.StepPhysics(1);
    EXPECT_FALSE(s->go->activeSelf());
    EXPECT_EQ(boss->SCRT_MechSawTooth, nullptr) << "the boss keeps no reference to it";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), debris + 1);
    EXPECT_FALSE(s->SR_LightningLineEffect->enabled());
}

TEST_F(MechSawToothTest, ABladeSwitchedOffInTheHandLeavesTheHand) {
    MechSawTooth* s = Blade();
    boss->gameObject()->SetActive(false);
    EXPECT_FALSE(s->go->activeSelf()) << "free for the pool again";
    // Leaving the hand matters because a child left there would still belong to this boss when the
    // pool hands the blade out again.
    EXPECT_NE(s->tf->parent(), boss->TF_InHands[0]);
    boss->gameObject()->SetActive(true);
    EXPECT_FALSE(s->go->activeSelf()) << "it does not come back with the boss";
}

TEST_F(MechSawToothTest, FlyingItHurtsThePlayerThroughTheHurtBox) {
    MechSawTooth* s = Blade();
    float hp = Player::instance->hp;
    // Starting 6 units to the left at 1 unit a step, the blade crosses the player within the 10
    // steps.
    ThrowFrom(*s, {Player::instance->tf->position().x - 6, 2}, 0);
    s->col->SetEnabled(true);  // the boss's clip switches it on with the throw
    h.StepPhysics(10);
    EXPECT_LT(Player::instance->hp, hp);
}

}  // namespace
