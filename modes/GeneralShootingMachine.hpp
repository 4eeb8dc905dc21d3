#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 55: the spinning turret. It grows in where it is put, spins at 150 degrees a second
/// and sprays small lightning balls both ways along its gun (kind 0, 10 shots), along both of its
/// axes (kind 2, 20 shots), or bursts six grenades (kind 1), then shrinks away. It takes no hits.
class GeneralShootingMachine final : public engine::Behaviour {
public:
    /// Degrees per second, counter-clockwise.
    static constexpr float kSpin = 150.0f;

    engine::Transform* tf = nullptr;
    /// The gun: its axes give the firing directions.
    engine::Transform* TF_ShootingMachine = nullptr;
    engine::SpriteRenderer* SR_ShootingMachine = nullptr;
    engine::Transform* TF_CircleParticle = nullptr;
    engine::Vec2 shootVel{};
    /// The gun turns while set (from the end of the grow-in to the deactivation).
    bool spinning = false;

    void Awake() override;
    void FixedUpdate() override;
    /// kind 0 lightning spray, 1 grenade burst, 2 double spray; any other kind starts nothing.
    void Init(float kind, float attackLayerNumber, float arrayNumber, float power, float stunTime);
    void DeActive();

private:
    engine::Routine IE_GrowIn();
    engine::Routine IE_SmallLightningBall(float attackLayerNumber, float arrayNumber, float power, float stunTime,
                                          bool specialSkillON);
    engine::Routine IE_ShootingBombs(float power);
    engine::Routine IE_Shrink();
    engine::Routine IE_SetDangerPos();
    void SetLook(int entry);
};
