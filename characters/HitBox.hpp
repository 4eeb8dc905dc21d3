#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

class AttackInfo;

/// What both sides' hurt boxes share: the trigger contact of a tagged attack becomes a hit for
/// the owner, unless the owner made the attack itself.
class HitBox : public engine::Behaviour {
public:
    /// The record of the last tagged attack that touched it. Not owned.
    AttackInfo* attackInfo = nullptr;
    std::string tagName;
    /// Degrees of the last resolved angle-coded force.
    float forceAngle = 0.0f;
    /// Hits handed on to the owner.
    int forwardedHits = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) final;
    void CalcForce(engine::Collider2D& other);

protected:
    virtual bool IsOwnAttack(const AttackInfo& info) const = 0;
    virtual void Forward(AttackInfo& info) = 0;
};
