#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 118: the big mech spider's shock bomb. A spinning ball that flies straight inside
/// an electric circle that stuns what it touches, and bounces off the floor, the top and (with
/// its flag) the sides of the view until its bounce time has passed; the next bounce after that
/// bursts it. In the battleship arena it stays inside the walls and marks the danger map.
class ElectricShockCircleBullet final : public AttackObject {
public:
    /// The stun circle's radius before the shock size scales it.
    static constexpr float kCircleRadius = 3.0f;

    ElectricShockCircleBullet() : AttackObject(4) {}

    engine::Transform* TF_LightningShock = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    /// Kept invisible (alpha 0).
    engine::SpriteRenderer* IMG_AttackZone = nullptr;
    bool bounceSides = false;
    /// Game time (scaled seconds) after which the next bounce bursts it.
    float bounceTime = 0.0f;
    engine::ParticleSystem* PS_ElectricCircleStarter = nullptr;
    engine::CircleCollider2D* COL_LightningStunZone = nullptr;

    void Awake() override;
    /// layer: attack layer; gravity: the body's gravity scale; bouncetime in seconds from now;
    /// power truncated toward zero; shockTime: stun seconds; attackRange: the circle's scale;
    /// bouncesides 1 bounces off the sides of the view.
    void Init(float layer, float arrayNumber, float gravity, float bouncetime, float power, engine::Vec2 throwingPow,
              float shockTime, float attackRange, float bouncesides);
    /// The burst: pieces, a flash, and off after one physics step.
    void DeActive() override;

private:
    void SetVelocity(engine::Vec2 v, bool withForce);
    bool PastBounceTime() const;
    engine::Routine IE_DrawShadow();
    engine::Routine IE_SetDangerPos();
    engine::Routine IE_CheckSideWall();
    engine::Routine IE_CheckBounce();
};
