/*
 * Replaces an angle-coded force with a plain push vector.
 */
#include "characters/HitBoxForce.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Calc.hpp"

float ResolveAngleCodedForce(AttackInfo& attackInfo, engine::Vec2 attackPos, engine::Vec2 hurtBoxPos) {
    int a = Calc::FindAngleBetweenTwoVectors(attackPos, hurtBoxPos);
    // A force.x of kAngleCode + 30 and 90 degrees between the positions give 120.
    float angle = attackInfo.force.x - AttackInfo::kAngleCode + static_cast<float>(a);
    engine::Vec3 d = Calc::AngleToVelocity(angle);
    attackInfo.force = {d.x * attackInfo.force.y, d.y * attackInfo.force.y};
    return angle;
}
