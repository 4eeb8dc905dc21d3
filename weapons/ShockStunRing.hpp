#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 25: the ring over a character stunned by a "ShockStunZone" hit. It follows the
/// character (never below the ground line) for the stun time; it changes nothing in the game.
class ShockStunRing final : public AttackObject {
public:
    ShockStunRing() : AttackObject(0) {}

    /// Game clock (scaled seconds) at which the ring ends.
    float endTime = 0.0f;
    engine::SpriteRenderer* sr = nullptr;

    void Awake() override;
    /// duration in scaled seconds; 0 ends the ring at once.
    void Init(engine::Transform* TF_Target, float duration);

private:
    engine::Routine IE_Show(engine::Transform* TF_Target);
};
