/*
 * Supplies the volley fan, clip and close-range hop that the base frame calls for.
 */
#include "enemies/Enemy54.hpp"

#include "characters/AnimClips.hpp"
#include "core/AllAreasInfo.hpp"

// Angle 90 gives 110 and 70, or 90, 120 and 60.
std::vector<float> Enemy54::VolleyAngles(float angle) const {
    if (AllAreasInfo::areaNumber < 3) return {angle + 20.0f, angle - 20.0f};
    return {angle, angle + 30.0f, angle - 30.0f};
}

void Enemy54::ChangeMotionOfEnemy(int /*num*/) { SetSlot("Figgan_SpecialMotion0", AnimClips::Get().specialAttack, 0); }

AreaBoss::Move Enemy54::CloseRangeMove() {
    JumpAwayToTheTarget();
    return Move::LeapOrHop;
}
