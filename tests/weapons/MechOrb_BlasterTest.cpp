/*
 * Switches on the blaster orb that belongs to the player and checks its aim, firing rhythm,
 * hovering and the ways it can end. CallUp activates and initialises that one orb, so its timers
 * and shot counter start from there. The tests then step the game and watch shootingON, shotsFired
 * and the attack collider. An ending by time or by the player's death leaves debris, while a reset
 * of the run leaves none.
 */
#include <gtest/gtest.h>

#include "core/GM.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/weapons/AdvancedPowerFixture.hpp"
#include "weapons/MechOrb_Blaster.hpp"

namespace {

class MechOrbBlasterTest : public AdvancedPowerFixture {
public:
    MechOrbBlasterTest() {
        Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        // Without gravity the player stays where he was put, which keeps the orb's hover point
        // steady over many seconds.
        Player::instance->rb->SetGravityScale(0.0f);
        h.StepFrames(2);
    }
    // Reuses the player's single orb rather than spawning one, so a second call works on the same
    // object. It is made active before Init, which receives a start point 3 units above the
    // player.
    MechOrb_Blaster& CallUp(float special, float power = 80) {
        MechOrb_Blaster& orb = *Player::instance->SCRT_MechOrb_Blaster;
        orb.gameObject()->SetActive(true);
        orb.Init(Player::instance->transform()->position().xy() + engine::Vec2{0, 3}, {special, 10, 0, 0, power});
        return orb;
    }
};

TEST_F(MechOrbBlasterTest, AimsAtTheNearestEnemyAndShootsNoSoonerThanTwoSecondsWithItsBeam) {
    // Setting special to 1 doubles both beam width and power: 0.5 becomes 1.0, and 80 becomes 160.
    struct Case {
        float special;
        float width;
        int power;
    } cases[] = {{0, 0.5f, 80}, {1, 1.0f, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        AllObjectsInfo::Reset();
        // Subtracting the camera's height puts the enemy at y 0, on the ground and 12 units right
        // of the view's middle, so the beam has to point downward.
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), CamPos() + engine::Vec2{12, -CamPos().y}, 0);
        MechOrb_Blaster& orb = CallUp(c.special);
        ASSERT_NE(Player::instance->SCRT_MechOrb_Blaster, nullptr);
        EXPECT_FLOAT_EQ(orb.COL_Attack->size().x, c.width);
        const double start = engine::Time::time;
        std::vector<double> shots;
        bool wasOn = false;
        while (engine::Time::time < start + 6) {
            h.StepPhysics(1);
            const bool on = orb.COL_Attack->enabled();
            // A shot is the change of the collider from off to on; a beam that stays on for
            // several steps is counted once.
            if (on && !wasOn) shots.push_back(engine::Time::time - start);
            wasOn = on;
        }
        ASSERT_GE(shots.size(), 2u);
        // 2 s of timer plus 0.3 s of charge give the earliest first shot. The small margin covers
        // rounding in the summed time.
        EXPECT_GE(shots[0], 2.3 - 1e-6) << "the timer, then the 0.3 s charge";
        for (size_t i = 1; i < shots.size(); ++i)
            EXPECT_GE(shots[i] - shots[i - 1], 0.1 + 0.2 + 0.2 + 0.3 - 0.03) << "beam, pause, timer, charge";
        ASSERT_GE(e->hits, 1) << "the beam reaches the enemy's hurt box";
        EXPECT_EQ(e->last()->power, c.power);
        EXPECT_EQ(e->last()->kindOfWeapon, 2000);
        EXPECT_EQ(e->last()->kindOfAttack, "AttackZone");
        EXPECT_GT(e->last()->force.x, 0.0f) << "pushed along the beam";
        EXPECT_GT(h.ActiveCopies(Consts::Obj::GroundCrack), 0) << "the beam down at the enemy breaks the ground";
        // Both cases use the same orb, so it is switched off here, and the old enemy with it,
        // before the next call.
        orb.JustDeActive();
        e->gameObject()->SetActive(false);
    }
}

TEST_F(MechOrbBlasterTest, HoversBehindThePlayerAndHoldsFireWithNoEnemyInView) {
    MechOrb_Blaster& orb = CallUp(0);
    Player::instance->Face(false);
    StepGameSeconds(4);
    const engine::Vec2 p = Player::instance->transform()->position().xy();
    EXPECT_NEAR(orb.tf->position().x, p.x + 3.0f, 0.2f) << "behind a fighter facing left";
    EXPECT_NEAR(orb.tf->position().y, p.y + 6.0f, 0.2f);
    EXPECT_EQ(orb.shotsFired, 0);
    // After four seconds the timer still reads 0.5 s less one step, so with no enemy it does not
    // run down to a shot. With a step of 0.02 s it waits at 0.48.
    EXPECT_FLOAT_EQ(orb.shootingTimer, 0.5f - engine::Time::fixedDeltaTime);
}

TEST_F(MechOrbBlasterTest, ExplodesAfterTwentySecondsUnlessRenewedAndAtOnceWhenThePlayerDies) {
    MechOrb_Blaster& orb = CallUp(0);
    StepGameSeconds(15);
    // Renewed at 15 s, the orb must last until 35 s. The checks at 34.9 s and 35.1 s lie on either
    // side of that; without the renewal it would have gone at 20 s.
    orb.ResetDeActiveTimer();
    StepGameSeconds(19.9);
    EXPECT_TRUE(orb.gameObject()->activeSelf()) << "renewed for another 20 s";
    StepGameSeconds(0.2);
    EXPECT_FALSE(orb.gameObject()->activeSelf());
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), 1) << "it breaks into debris";

    // Clears the first debris, so that the count of 1 at the end belongs to the death of the
    // player.
    h.pool()->DeActiveAllObject();
    CallUp(0);
    StepGameSeconds(1.5);
    Player::instance->hp = 0;
    h.StepPhysics(2);
    EXPECT_FALSE(orb.gameObject()->activeSelf());
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), 1);
}

TEST_F(MechOrbBlasterTest, WhenItsTimeEndsDuringAShotItExplodesRightAfterTheShot) {
    MechOrb_Blaster& orb = CallUp(0);
    // No enemy is present until 19.3 s, so no shot has been fired. The waiting timer then needs
    // about half a second, which starts the shot shortly before the 20 s end.
    StepGameSeconds(19.3);
    RecordingEnemy::Make(h.scene(), CamPos() + engine::Vec2{10, -CamPos().y}, 0);
    const double start = engine::Time::time;
    while (!orb.shootingON && engine::Time::time < start + 0.7) h.StepPhysics(1);
    ASSERT_TRUE(orb.shootingON) << "a shot begins just before the 20 s end";
    // A shot begun near 19.8 s is now at about 20.05 s: the time is over, but the orb must stay
    // until the shot is done.
    StepGameSeconds(0.25);
    EXPECT_TRUE(orb.gameObject()->activeSelf()) << "past 20 s, still shooting";
    while (orb.shootingON) h.StepPhysics(1);
    h.StepPhysics(1);
    EXPECT_FALSE(orb.gameObject()->activeSelf());
    // The single shot was finished, and no second one began after the time had run out.
    EXPECT_EQ(orb.shotsFired, 1);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), 1);
}

TEST_F(MechOrbBlasterTest, AResetOfTheRunSwitchesItOffWithoutEffects) {
    MechOrb_Blaster& orb = CallUp(0);
    StepGameSeconds(1.5);
    // Init resets the run. The orb must be gone at once, with no step in between, and without the
    // debris of its other endings.
    GM::instance->Init();
    EXPECT_FALSE(orb.gameObject()->activeSelf());
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), 0);
}

TEST_F(MechOrbBlasterTest, ABeamThatNeverMeetsTheGroundMakesNoGroundEffects) {
    // At height 12 the enemy is above the orb's hover height of 6, so the beam points up and away
    // from the ground.
    RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {6, 12}, 0);
    MechOrb_Blaster& orb = CallUp(0);
    const double start = engine::Time::time;
    while (orb.shotsFired == 0 && engine::Time::time < start + 5) h.StepPhysics(1);
    // The loop above also stops after 5 s, so this makes sure that a shot was fired before the
    // missing cracks are taken as a result.
    ASSERT_EQ(orb.shotsFired, 1);
    EXPECT_GT(orb.Facing().y, 0.0f) << "aimed upward at an enemy above";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::GroundCrack), 0);
    (void)e;
}

}  // namespace
