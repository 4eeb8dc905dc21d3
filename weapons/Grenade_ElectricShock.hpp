#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 94: the grunts' electric grenade. It does no damage: 0.8 s after the throw it
/// switches on an electric circle that stuns whoever it touches for the shock time, and it
/// breaks into metal pieces at its second floor contact. A shock time of 0 makes a dud that
/// opens no circle and breaks at its first floor contact.
class Grenade_ElectricShock final : public AttackObject {
public:
    /// The stun circle's radius before its size scales it.
    static constexpr float kCircleRadius = 2.5f;

    Grenade_ElectricShock() : AttackObject(5) {}

    /// A further record that nothing reads; the circle's record is SCRT_AttackInfo.
    AttackInfo* attackInfo = nullptr;
    engine::CircleCollider2D* body = nullptr;
    engine::Transform* TF_LightningShock = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* IMG_AttackZone = nullptr;
    /// The circle's own look, shown while its collider is on.
    engine::SpriteRenderer* SR_LightningShock = nullptr;
    /// Never set: kept for the shared layout of the grenades.
    float dist = 0.0f;
    /// Floor contacts that count toward breaking.
    int bounceCount = 0;
    engine::ParticleSystem* PS_ElectricCircleStarter = nullptr;
    engine::CircleCollider2D* COL_LightningStunZone = nullptr;

    void Awake() override;
    void Init(engine::Vec2 throwingPow, float shockTime, float attackRange);
    void DeActive() override;
    /// The break: metal pieces, a burst, the return to the pool.
    void Break();

    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void CircleOn(bool on);
    engine::Routine IE_Timer();
    engine::Routine IE_DrawShadow();
    engine::Routine IE_CheckSideWall();
    engine::Routine IE_Deactive();
};
