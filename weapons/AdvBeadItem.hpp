#pragma once
#include <vector>

#include "engine/core/Color.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 86: the advanced power ball that two merged power balls leave. It hangs where it
/// appeared, pulses, can be taken after 1 s and goes when its lifetime ends. Only the player
/// takes it; taking it fires one of four advanced powers and records the ball's id for the run.
class AdvBeadItem final : public AttackObject {
public:
    /// Offset of the advanced kinds among the eight power-ball kinds.
    static constexpr int kFirstAdvancedBead = 4;

    AdvBeadItem() : AttackObject(3, true) {}

    engine::SpriteRenderer* SR_Icon = nullptr;
    /// The small machines circling the icon; they run by themselves.
    engine::Animator* AT_SideMechForAdvBeadItem = nullptr;
    engine::ParticleSystem* PS_LightningEffect = nullptr;
    engine::Color defaultColor = engine::Color::white();
    int kindOfItem = 0;
    float timer = 0.0f;
    bool specialSkillON = false;

    void Awake() override;
    void OnDisable() override;
    /// data: [0] advanced kind 0 to 3, [1] lifetime in scaled seconds.
    void Init(std::vector<float> data);
    /// base x (powerPercentage + 100) / 100 of that advanced kind's level; base for an unknown kind.
    static float GetAdvBeadPower(int advBeadNum, float power);
    void ShootLightningBall(float power, float stunTime);
    void MechStunBall_HitGround(float power, float stunTime);
    /// Goes at once.
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// False for a kind that has no power.
    bool FirePower();
    void CallUpBlaster();
    engine::Routine IE_Show();
    engine::Routine IE_DeactiveTimer(float seconds);
    /// Set by the first touch: a body and its hurt box may both touch in one step.
    bool taken_ = false;
};
