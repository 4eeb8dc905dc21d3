#include "weapons/WeaponAbility.hpp"

#include "engine/render/TrailRenderer.hpp"

void WeaponAbility::ChangeWeaponTrailShowingTime(float time) {
    if (trail) trail->time = time;
}
