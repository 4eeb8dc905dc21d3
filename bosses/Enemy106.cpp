#include "bosses/Enemy106.hpp"

#include <algorithm>
#include <array>

#include "bosses/FlyingLightningBallRobot.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

using engine::Random;

namespace {
const FlyingLightningBallRobotStat& DroneRow(int level) {
    const auto& list = VariousInfo::flyingLightningBallRobotStatList;
    return list[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

std::string Enemy106::SpeechLine() const { return LineOf(VariousInfo::gemBoss3SpeechList); }

void Enemy106::SetUpOwn() {
    // Its melee/special counter starts over with each life, unlike the first gem boss's.
    sameAttackCount = 0;
    sameShootingLimiter = 0;
}

void Enemy106::CallCompanion() {
    // A drone of an earlier life must not answer for this one; the new drone links itself.
    SCRT_FlyingLightningBallRobot = nullptr;
    const auto& row = DroneRow(difficultyLevel);
    const float power = static_cast<float>(basicAtkPower) * Random::RangeFloat(1.0f, 1.2f);
    Generator::Get().SpawnObj(
        Consts::Obj::FlyingLightningBallRobot, tf->position().xy(),
        {static_cast<float>(arrayNumForAllObjectsInfo), row.moveSpeed, row.bigBalls, row.ballSpeed, power}, tf);
}

bool Enemy106::CompanionBusy() const {
    // Without a live drone an order would go nowhere: the boss keeps to its fists.
    const FlyingLightningBallRobot* d = SCRT_FlyingLightningBallRobot;
    return !d || !d->gameObject()->activeInHierarchy() || d->shootingON;
}

void Enemy106::CompanionOnHit() {
    if (defenseType != DefenseType::normal || CompanionBusy()) return;
    if (Random::RangeInt(0, kChargeOdds) == 0) SCRT_FlyingLightningBallRobot->MoveToThePlayerAndCircleElectricAttack(1);
}

bool Enemy106::NextShotIsBig() {
    if (sameShootingLimiter > 0) {
        temp = -1;
        --sameShootingLimiter;
        return false;
    }
    if (sameShootingLimiter < 0) {
        temp = 1;
        ++sameShootingLimiter;
        return true;
    }
    temp += Random::RangeInt(0, 2) == 0 ? 1 : -1;
    if (temp == 1) {
        sameShootingLimiter = 1;
        return true;
    }
    sameShootingLimiter = -1;
    return false;
}

void Enemy106::ShootLightningBall() {
    // The walk moves even when the drone is gone or busy and the shot is lost.
    const bool big = NextShotIsBig();
    FlyingLightningBallRobot* d = SCRT_FlyingLightningBallRobot;
    if (!d || !d->gameObject()->activeInHierarchy()) return;
    const auto& row = DroneRow(difficultyLevel);
    if (big)
        d->ShootLightningBall(row.bigBalls);
    else
        d->ShootSmallLightningBall(3.0f * row.smallBallFactor);
}
