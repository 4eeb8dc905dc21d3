#pragma once
#include <string_view>

#include "engine/anim/AnimEventTable.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
}

/// What the two lightning strikes share: the strike clip on their animator switches the strike
/// collider on and off and ends the copy through these events, and their records take the stun
/// values of the stunning zone types only.
class LightningStrike : public AttackObject, public engine::AnimEventReceiver {
public:
    engine::Animator* at = nullptr;

    // Events of the strike clips.
    void StrikeColOn();
    void StrikeColOff();
    void EndStrike();
    void PlaySound(int number);
    const engine::AnimEventTable& animEventTable() const override;
    static const engine::AnimEventTable& Table();

protected:
    LightningStrike() : AttackObject(1) {}

    /// The animator on the copy, playing controllerName (default state idle, no collider).
    void AddAnimator(std::string_view controllerName);
    /// Layer and side, owner, weapon id 0, power, the zone tag on the copy and its collider, and
    /// time and chance for the zone types 1 to 3 only.
    void SetStrike(int layer, float owner, float power, int zoneType, float chance, float time);
};
