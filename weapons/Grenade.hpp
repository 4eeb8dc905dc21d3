#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 3: a bomb that flies, bounces and spins, blinks faster as its fuse runs out and
/// explodes. The blast belongs to nobody: it hurts the player and every enemy in reach alike,
/// knocks back the regular enemies just outside it and breaks the foreground rocks. It is a
/// distance scan over the player, the registry and the rock slots, never a physics query.
/// Kind 0 is timed; kind 1 (the mech grenade) arms for 1 s, waits for a fighter to come near
/// (or 10 s after the throw) and only then runs its fuse.
class Grenade final : public AttackObject {
public:
    static constexpr int kTimed = 0;
    static constexpr int kProximity = 1;
    /// Blast ranges (units) and body radii of the two kinds.
    static constexpr int kTimedRange = 4;
    static constexpr int kProximityRange = 6;
    static constexpr float kTimedRadius = 0.35f;
    static constexpr float kProximityRadius = 1.0f;
    /// A regular enemy this much beyond the reach is thrown back without damage.
    static constexpr float kKnockBackBand = 5.0f;
    /// Speed of the blast's push.
    static constexpr float kBlastForce = 20.0f;
    /// A proximity grenade triggers for anyone within their hit size plus this.
    static constexpr float kTriggerReach = 4.0f;
    /// A grenade exploding below this height leaves a crack on the ground.
    static constexpr float kGroundBurstBelow = 2.0f;

    Grenade() : AttackObject(5) {}

    engine::CircleCollider2D* circle = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* SR_ExplosionZone = nullptr;
    /// The armed mech grenade's look.
    engine::GameObject* GO_AT_MechGrenade = nullptr;
    int expolosionRange = kTimedRange;
    float bombTimer = 0.0f;
    /// The distance measured last.
    float dist = 0.0f;
    /// Game clock after which an armed proximity grenade goes off by itself.
    float explosionTimerForMechGrenade = 0.0f;
    float orgAttackPower = 0.0f;
    /// 0 timed, 1 proximity; set to 0 when a proximity grenade triggers (which starts its blink).
    int kindOfAttack = kTimed;
    /// Explosions of this copy (tests and tools read it).
    int explosions = 0;

    /// Whole degrees per second in [500, 1000), turning with the throw (negative unless vx > 0).
    static float ThrowSpin(float vx);

    void Awake() override;
    void Init(float kind, engine::Vec2 throwingPow, float timer, float power);
    /// Whether an armed proximity grenade should go off now.
    bool Check();
    /// The explosion at once: effects, the damage step, the return to the pool.
    void Explode();
    void DeActive() override;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    /// The player, then every enemy, then the rocks; a row without an enemy is passed over.
    void DamageStep();
    engine::Vec2 BlastForce(engine::Vec2 victim) const;
    engine::Routine IE_ChangeColor();
    engine::Routine IE_DrawShadow();
    engine::Routine IE_Timer();
    engine::Routine IE_CheckSideWall();
    engine::Routine IE_Deactive();
};
