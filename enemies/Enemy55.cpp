/*
 * Supplies the clip, early teleport and ranged cast of the mage.
 */
#include "enemies/Enemy55.hpp"

#include "characters/AnimClips.hpp"
#include "core/AllAreasInfo.hpp"
#include "engine/core/Random.hpp"

void Enemy55::ChangeMotionOfEnemy(int /*num*/) { SetSlot("Figgan_SpecialMotion0", AnimClips::Get().specialAttack, 2); }

// The draw is 0 to 3, so one hit gives one chance in four.
bool Enemy55::EarlyTeleport() { return AllAreasInfo::areaNumber > 5 && engine::Random::RangeInt(0, 4) < hitCount; }

AreaBoss::Move Enemy55::CastAtRange() {
    Attack();
    return Move::SkyStrike;
}
