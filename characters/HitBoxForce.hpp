#pragma once
#include <string>

#include "engine/core/Vec2.hpp"

class AttackInfo;

/// Resolves an angle-coded force of a record in place: strength force.y at the angle from the
/// attack position to the hurt box plus force.x - AttackInfo::kAngleCode degrees. Returns that
/// angle in degrees.
float ResolveAngleCodedForce(AttackInfo& attackInfo, engine::Vec2 attackPos, engine::Vec2 hurtBoxPos);

/// The zone tags a hurt box takes hits from ("FreezingZone" and the rest are ignored).
inline bool IsHitZoneTag(const std::string& tag) {
    return tag == "AttackZone" || tag == "ShockStunZone" || tag == "LightingStunZone";
}
