/*
 * Supplies one guard boss's settings, a dash-run chosen by chance within range, and the homing
 * ball its clips throw.
 */
#include "enemies/Enemy58.hpp"

#include "characters/Player.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

const GuardBoss::Settings& Enemy58::Own() const {
    static constexpr Settings s{2, 27, true, 0, 1, 5, 1.5f, 30.0f, false};
    return s;
}

bool Enemy58::FarMove(Move& move) {
    if (!(isVisibleOnScreen.x > 2.0f) || !(DistanceToPlayer() < Reach(18.0f)) || !Player::Alive()) return false;
    // Rolled only after the range checks pass; 0, 1 and 2 are equally likely, so one try in three
    // dashes.
    if (engine::Random::RangeInt(0, 3) != 0) return false;
    DashRunAttack();
    move = Move::DashRun;
    return true;
}

void Enemy58::DashRunAttack() { DashRun(0.4f - 0.02f * static_cast<float>(difficultyLevel)); }

void Enemy58::ShootHommingMagic3(float shootingAngle) {
    if (RB_IKList[3]) ShootHommingMagicAt(RB_IKList[3]->position(), shootingAngle);
}
