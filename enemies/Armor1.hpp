#pragma once
#include <array>

#include "engine/core/None.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class AttackInfo;

/// Pool kind 105: the shield a shield bearer holds. It absorbs blocked power until it breaks
/// off, then falls; the electric kind bursts into a stunning circle, the shield-giving kind
/// sends out three balls that shield other enemies.
class Armor1 final : public engine::Behaviour {
public:
    enum Kind { Light = 0, Heavy = 1, ElectricCircle = 2, ShieldGiving = 3 };

    /// Blocked power it can still absorb; it breaks off below 0.
    float defencePower = 0.0f;
    int kindOfArmor = 0;
    /// Character number of the bearer.
    int parentArray = engine::kNone;

    // Entry 0 of each belongs to the electric circle.
    std::array<AttackInfo*, 1> SCRT_AttackInfoList{};
    std::array<engine::SpriteRenderer*, 1> IMG_AttackZoneList{};
    std::array<engine::Collider2D*, 1> COL_AttackZoneList{};
    /// [0] the kind's glow while held, [1] the burst.
    std::array<engine::ParticleSystem*, 2> psList{};
    engine::Coroutine CO_DeActiveTimer;
    engine::Coroutine CO_Skill;
    engine::Rigidbody2D* rb = nullptr;
    engine::Collider2D* col = nullptr;
    engine::SpriteRenderer* sr = nullptr;

    /// Adds the shield's picture, glow and electric circle to a pool template.
    static void Dress(engine::GameObject& root);
    void Awake() override;

    void Init(engine::Transform* TF_Parent, float parentArrayNumber, float kindOfArmorNumber);
    void SetShield();
    void Set();
    /// The bearer lets go of the broken shield.
    void Drop();
    /// timer in scaled seconds.
    void DeActiveTimer(int timer);
    /// Both times in scaled seconds.
    void AttackElectricCircleSkill(float colWaitTime, float colActiveTime);
    void LightningShieldToEnemiesSkill(float waitTime, float activeShieldTime);
    void DeActive();
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    engine::Routine IE_DeActiveTimer(int timer);
    engine::Routine IE_AttackElectricCircle(float colWaitTime, float colActiveTime);
    engine::Routine IE_LightningShieldToEnemies(float waitTime, float activeShieldTime);
    void BreakApart(int sound);
    engine::Transform* tf = nullptr;
};
