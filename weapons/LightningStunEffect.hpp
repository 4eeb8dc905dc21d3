#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 45: the crackle on a character stunned by lightning. It follows the character for
/// the stun time, with an electric sound now and then; it changes nothing in the game.
class LightningStunEffect final : public AttackObject {
public:
    LightningStunEffect() : AttackObject(2) {}

    /// The crackle's own object, offset by the kind of character.
    engine::Transform* TF_LightningShockParticle = nullptr;
    engine::SpriteRenderer* ps = nullptr;
    /// Game clock (scaled seconds) at which the marker ends.
    float endTime = 0.0f;
    /// World size of the crackle: 4 on a mech spider, else 5.
    float effectSize = 5.0f;

    void Awake() override;
    /// duration in scaled seconds; 0 ends the marker at once, after its first spark sound.
    void Init(engine::Transform* TF_Target, float duration);
    void SetSize(engine::Transform* TF_Target);
    void DeActive() override;

private:
    engine::Routine IE_Show(engine::Transform* TF_Target);
    engine::Routine IE_SoundEffect();
};
