#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/FlyingLightningBallRobot.hpp"
#include "core/HiddenLevelController.hpp"
#include "enemies/Enemy1.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

/// A still grunt stands in for the drone's boss: the drone reads only its health, place and
/// facing.
class FlyingLightningBallRobotTest : public EnemyFixture {
public:
    Enemy1* owner = nullptr;

    // The owner stands at 0 with the player on its left at -6. It needs health above zero, because
    // the drone switches itself off once its boss is dead.
    FlyingLightningBallRobotTest() {
        owner = Spawn<Enemy1>(17, {0, 0}, {0});
        Still(*owner);
        Put(*owner, {.enemyX = 0.0f, .playerX = -6.0f});
        owner->hp = 1000.0f;
        Player::instance->hp = Player::instance->maxHP = 900.0f;
    }

    // Tests call this before they spawn a drone, since its timing is set up from the level.
    void Level(int level) {
        HiddenLevelController::hiddenLevel = level;
        HiddenLevelController::instance->SetEnemySpeedByLevel();
    }

    // Finds the new drone by taking the first active copy in the pool. This holds while no older
    // drone is active, so tests with several cases switch theirs off at the end of each. Returns
    // null if no copy is active.
    FlyingLightningBallRobot* Drone(engine::Vec2 at, float ballSpeed = 30.0f, float power = 10.0f) {
        int amount = h.BuildPool().Prefabs[Consts::Obj::FlyingLightningBallRobot].amount;
        Generator::instance->SpawnObj(
            Consts::Obj::FlyingLightningBallRobot, at,
            {static_cast<float>(owner->arrayNumForAllObjectsInfo), 6.0f, 1.0f, ballSpeed, power}, owner->transform());
        for (int c = 0; c < amount; ++c) {
            engine::GameObject* go = h.Copy(Consts::Obj::FlyingLightningBallRobot, c);
            if (go->activeSelf()) return go->GetComponent<FlyingLightningBallRobot>();
        }
        return nullptr;
    }

    /// The flight angles (degrees) of the copies of kind put into play, in the order seen, over
    /// at most steps physics steps or until `until` holds. The balls fly straight, so a copy seen
    /// with a new direction was put into play again.
    template <typename F>
    std::vector<float> ShotAngles(int kind, int steps, F until) {
        int amount = h.BuildPool().Prefabs[static_cast<size_t>(kind)].amount;
        // 1000 marks a copy that is not in flight. It lies outside the -180 to 180 degrees that
        // atan2 can give, so it cannot be taken for a real direction.
        std::vector<float> last(static_cast<size_t>(amount), 1000.0f);
        std::vector<float> angles;
        // The stop condition is asked before each step, so balls fired in the step that ends the
        // salvo are still counted.
        for (int s = 0; s < steps && !until(); ++s) {
            h.StepPhysics(1);
            for (int c = 0; c < amount; ++c) {
                engine::GameObject* go = h.Copy(kind, c);
                float& seen = last[static_cast<size_t>(c)];
                if (!go->activeSelf()) {
                    seen = 1000.0f;
                    continue;
                }
                engine::Vec2 v = go->GetComponent<engine::Rigidbody2D>()->velocity();
                const float a = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
                // DeltaAngle measures the short way round, so a change from 179.8 to -179.8 is 0.4
                // degrees and not a new shot. A larger turn means that the copy ended its flight
                // and was fired again between two looks.
                if (seen > 999.0f || std::fabs(engine::Mathf::DeltaAngle(seen, a)) > 1.0f) angles.push_back(a);
                seen = a;
            }
        }
        return angles;
    }
};

// The turn is signed and takes the short way: from 350 to 10 it is +20, not -340.
float Turn(float from, float to) { return engine::Mathf::DeltaAngle(from, to); }

TEST_F(FlyingLightningBallRobotTest, HoversBehindAndAboveItsBossAndGoesWhenTheBossDies) {
    FlyingLightningBallRobot* d = Drone({0, 7});
    ASSERT_NE(d, nullptr);
    owner->FaceLeft(true);
    // 150 steps are 3 s, enough for the drone to glide to its place before it is measured. It
    // hovers 4 units behind the boss, so the sign of x flips when the boss turns.
    h.StepPhysics(150);
    engine::Vec2 p = d->tf->position().xy();
    EXPECT_NEAR(p.x, 4.0f, 0.1f) << "behind a boss facing left is to its right";
    EXPECT_NEAR(p.y, 7.0f, 0.1f);
    owner->FaceLeft(false);
    h.StepPhysics(150);
    EXPECT_NEAR(d->tf->position().x, -4.0f, 0.1f);
    EXPECT_GT(d->tf->localScale().x, 0.0f) << "the player is to its left: it faces left";
    Player::instance->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    h.StepPhysics(1);
    EXPECT_LT(d->tf->localScale().x, 0.0f) << "and turns when he is to its right";

    d->ShootSmallLightningBall(3);
    // The boss has to die while the salvo is running and balls are in the air; the test waits
    // until both are so.
    h.StepSeconds(1.5);
    ASSERT_GT(h.ActiveCopies(Consts::Obj::SmallLightningBall), 0);
    owner->hp = 0.0f;
    h.StepPhysics(1);
    EXPECT_FALSE(d->go->activeSelf()) << "off at the next physics step, also during a salvo";
    EXPECT_GT(h.ActiveCopies(Consts::Obj::SmallLightningBall), 0) << "its balls fly on";
}

TEST_F(FlyingLightningBallRobotTest, TheBigBallFanOpensFiftyDegreesWithTheLevelsWarning) {
    struct Case {
        int level, balls;
        // Seconds from the first sight of the attack zone to the first ball. In steps of 0.02 s,
        // 1.1 s is 55 steps and 0.08 s is 4.
        float warning;
    } cases[] = {{0, 1, 1.1f}, {14, 5, 0.08f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        FlyingLightningBallRobot* d = Drone({0, 7}, 30.0f);
        ASSERT_NE(d, nullptr);
        h.StepPhysics(120);
        d->ShootLightningBall(static_cast<float>(c.balls));
        ASSERT_TRUE(d->shootingON);
        d->ShootSmallLightningBall(3);  // dropped: a salvo runs

        int warned = 0, firstWarning = -1;
        float facing = 0.0f;
        std::vector<float> angles;
        int amount = h.BuildPool().Prefabs[Consts::Obj::LightningBall].amount;
        std::vector<bool> was(static_cast<size_t>(amount), false);
        for (int s = 0; s < 1000 && d->shootingON; ++s) {
            h.StepPhysics(1);
            // Counting stops with the first ball, so a zone shown again later in the fan does not
            // lengthen the measured warning.
            if (d->IMG_AttackZone->enabled() && angles.empty()) ++warned;
            for (int i = 0; i < amount; ++i) {
                engine::GameObject* go = h.Copy(Consts::Obj::LightningBall, i);
                // A ball counts in the step where its copy goes from inactive to active, so one
                // flight is counted once however long it lasts.
                if (go->activeSelf() && !was[static_cast<size_t>(i)]) {
                    engine::Vec2 v = go->GetComponent<engine::Rigidbody2D>()->velocity();
                    EXPECT_NEAR(v.magnitude(), 30.0f, 0.5f);
                    angles.push_back(std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg);
                    if (firstWarning < 0) {
                        firstWarning = warned;
                        // The facing is kept from the moment of the first shot, because the drone
                        // may turn before the angles are checked.
                        facing = d->tf->localScale().x;
                    }
                }
                was[static_cast<size_t>(i)] = go->activeSelf();
            }
        }
        EXPECT_FALSE(d->shootingON);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::SmallLightningBall), 0);
        ASSERT_EQ(static_cast<int>(angles.size()), c.balls);
        // Facing left the muzzle's forward is the aim angle turned half round: 340 fires at 160.
        EXPECT_NEAR(Turn(facing > 0.0f ? 160.0f : 340.0f, angles[0]), 0.0f, 0.5f);
        // The step between neighbours is 50 divided by the number of balls: five balls lie 10
        // degrees apart and span 40 from first to last. A single ball has no neighbour, so the
        // loop does not run.
        for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(Turn(angles[i - 1], angles[i]), 50.0f / c.balls, 0.5f);
        EXPECT_NEAR(firstWarning * 0.02f, c.warning, 0.05f);
        // Needed so that Drone finds the new copy, not this one, in the next case.
        d->DeActive();
    }
}

TEST_F(FlyingLightningBallRobotTest, SmallBallCrossesTurnTwentyDegreesEachVolley) {
    Level(14);
    FlyingLightningBallRobot* d = Drone({0, 8}, 70.0f);
    ASSERT_NE(d, nullptr);
    d->ShootSmallLightningBall(24);
    std::vector<float> angles = ShotAngles(Consts::Obj::SmallLightningBall, 1500, [&] { return !d->shootingON; });
    ASSERT_EQ(angles.size(), 96u) << "24 crosses of four";
    // Entries 0 and 4 are the same arm of the first two crosses. The salvo may turn either way, so
    // the size is checked here and the sign is kept for the later volleys.
    const float turn = Turn(angles[0], angles[4]);
    EXPECT_NEAR(std::fabs(turn), 20.0f, 0.5f);
    for (size_t v = 0; v < 24; ++v) {
        // Volley v fills entries v * 4 to v * 4 + 3, so volley 2 is read from entries 8 to 11. Its
        // four arms must lie a quarter turn apart.
        for (size_t j = 1; j < 4; ++j) EXPECT_NEAR(Turn(angles[v * 4 + j - 1], angles[v * 4 + j]), 90.0f, 0.5f);
        if (v > 0) {
            EXPECT_NEAR(Turn(angles[(v - 1) * 4], angles[v * 4]), turn, 0.5f) << "one sense all salvo";
        }
    }
}

TEST_F(FlyingLightningBallRobotTest, TheDischargeHitsOnlyAPlayerInItsReachAndMarksOnlyAnUnshieldedOne) {
    Level(0);
    struct Case {
        const char* what;
        // The edge of the reach lies between 7 and 8. The shielded case sits well inside at 3, so
        // the shield and not the distance is what spares him.
        float gap;  // from the drone to the player's body centre, beyond his hit size
        DefenseType defense;
        bool hurt, marker;
        DefenseType defenseAfter;
    } cases[] = {
        {"inside", 7.0f, DefenseType::normal, true, true, DefenseType::brokenArmor},
        {"out of reach", 8.0f, DefenseType::normal, false, false, DefenseType::normal},
        {"shielded", 3.0f, DefenseType::lightningShield, false, false, DefenseType::brokenShield},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlyingLightningBallRobot* d = Drone({0, 7});
        ASSERT_NE(d, nullptr);
        d->StopAllCoroutines();  // no hover: the drone stays where the test puts it
        Player& p = *Player::instance;
        p.transform()->SetPosition({-6.0f, 0.0f, 0.0f});
        p.rb->SetVelocity({0.0f, 0.0f});
        h.StepPhysics(15);  // a knock-back and a broken-armour moment of the case before are over
        p.hp = 900.0f;
        p.freezingTime = 0.0f;
        p.defenseType = c.defense;
        const engine::Vec2 centre = p.TF_CenterBone->position().xy();
        // The hit size is added to the gap because the reach is counted from the edge of the
        // player's body, not from his centre.
        d->tf->SetPosition({centre.x + p.hitSize + c.gap, centre.y, 0.0f});
        d->CircleElectricAttack();
        // Nine steps are 0.18 s, just past the charge, and early enough to see the broken armour
        // or shield before it wears off.
        h.StepPhysics(9);  // the 0.15 s charge and the first shocks
        EXPECT_EQ(p.hp < 900.0f, c.hurt);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningStunEffect) > 0, c.marker);
        EXPECT_EQ(p.defenseType, c.defenseAfter);
        d->DeActive();
        // A marker left over from a hit would be counted in the next case, where none may be
        // expected.
        for (int i = 0; i < h.BuildPool().Prefabs[Consts::Obj::LightningStunEffect].amount; ++i)
            h.Copy(Consts::Obj::LightningStunEffect, i)->SetActive(false);
    }
}

TEST_F(FlyingLightningBallRobotTest, TheDiveEndsNextToThePlayerAndFreesTheDrone) {
    Level(0);
    FlyingLightningBallRobot* d = Drone({0, 7});
    ASSERT_NE(d, nullptr);
    h.StepPhysics(5);
    // The argument is the number of dives, so this order asks for a single one.
    d->MoveToThePlayerAndCircleElectricAttack(1);
    EXPECT_TRUE(d->shootingON);
    d->ShootLightningBall(1);  // dropped while it dives
    const float hp = Player::instance->hp;
    bool warned = false;
    for (int s = 0; s < 400 && d->shootingON; ++s) {
        h.StepPhysics(1);
        // The warning zone goes off again before the dive is over, so it is remembered from any
        // step in which it was seen.
        warned = warned || d->IMG_CircleAttackZone->enabled();
    }
    EXPECT_FALSE(d->shootingON);
    EXPECT_TRUE(warned);
    EXPECT_LT(Player::instance->hp, hp);
    // Confirms that the order given during the dive was dropped and not kept for later.
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningBall), 0);
    EXPECT_LT((d->tf->position().xy() - d->targetPos).magnitude(), 1.0f) << "it stays where it dived";

    d->MoveToThePlayerAndCircleElectricAttack(0);
    // One step is given for the empty order to end; a drone left busy here would refuse every
    // later order.
    h.StepPhysics(1);
    EXPECT_FALSE(d->shootingON) << "no dives: the order ends at once";
}

}  // namespace
