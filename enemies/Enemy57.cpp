/*
 * Supplies one guard boss's settings and its answer to a distant player: FarMove starts the cast,
 * whose clip then releases homing balls one call at a time.
 */
#include "enemies/Enemy57.hpp"

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "engine/physics/Rigidbody2D.hpp"

const GuardBoss::Settings& Enemy57::Own() const {
    static constexpr Settings s{1, 1, false, 4, 1, 4, 1.5f, 30.0f, false};
    return s;
}

bool Enemy57::FarMove(Move& move) {
    if (!(DistanceToPlayer() > Reach(10.0f)) || !(isVisibleOnScreen.x > 2.0f)) return false;
    // Far and on screen settles the choice even with the player dead: the result is then true with
    // Move::None.
    move = Move::None;
    if (Player::Alive()) {
        ShowMotionOfEnemy2();
        move = Move::Cast;
    }
    return true;
}

void Enemy57::ShowMotionOfEnemy2() {
    if (!Player::Alive()) return;
    attackingNow = true;
    motionCommander = 1;
    Play(Consts::Anim::specialMotion[1], 0.0f);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    SlowMotionControl(0.4f - 0.02f * static_cast<float>(difficultyLevel));
}

void Enemy57::ShootHommingMagic3(float shootingAngle) {
    if (RB_IKList[3]) ShootHommingMagicAt(RB_IKList[3]->position(), shootingAngle);
}
