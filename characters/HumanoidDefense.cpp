/*
 * Decides whether a hit goes on to hurt. A lightning shield changes state before the push, so it
 * answers one hit, and further hits are swallowed while the state stays brokenShield.
 */
#include "characters/AttackInfo.hpp"
#include "characters/Humanoid.hpp"
#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "engine/physics/Rigidbody2D.hpp"

bool Humanoid::DefenseTakesTheHit(const AttackInfo& attackInfo, float pushFactor) {
    if (hp <= 0.0f) return true;
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return true;
    if (defenseType != DefenseType::lightningShield) return false;
    defenseType = DefenseType::brokenShield;
    if (rb) rb->SetVelocity(attackInfo.force * pushFactor);
    Cam::Get().Shake(0.1f, 0.3f);
    GM::Get().SlowMotion(0.1f, 0.1f, true);
    return true;
}
