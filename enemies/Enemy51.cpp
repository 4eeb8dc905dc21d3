/*
 * Adds one motion slot to those of the base boss and a dash-run as far move: FarMove tests range,
 * luck and area, starts the run and reports it through its argument.
 */
#include "enemies/Enemy51.hpp"

#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Random.hpp"

void Enemy51::ChangeMotionOfEnemy(int num) {
    AreaBoss::ChangeMotionOfEnemy(num);
    SetSlot("Figgan_SpecialMotion1", AnimClips::Get().enemyMotionsForAxe, 0);
    ApplySlots();
}

bool Enemy51::FarMove(Move& move) {
    if (!(isVisibleOnScreen.x > 2.0f) || !(DistanceToPlayer() < Reach(18.0f)) || !Player::Alive()) return false;
    if (engine::Random::RangeInt(0, 3) != 0) return false;
    if (!(AllAreasInfo::areaNumber > 1 || RealTimeData::difficultOfArea > 0)) return false;
    DashRunAttack();
    move = Move::DashRun;
    return true;
}

// Each level takes off 0.02, so level 5 gives 0.5.
void Enemy51::DashRunAttack() { DashRun(0.6f - 0.02f * static_cast<float>(difficultyLevel)); }
