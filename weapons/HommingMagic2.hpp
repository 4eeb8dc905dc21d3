#pragma once
#include "engine/core/None.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 52: the player's magic ball, fired by the power balls. It hunts the closest enemy
/// (up to 2 units outside the screen) and bursts on it, on the ground or when its life runs
/// out; a large ball splits into two small ones however it ends.
class HommingMagic2 final : public AttackObject {
public:
    static constexpr float kLife = 4.0f;
    /// The halves: move speed and power, whatever the parent's.
    static constexpr float kHalfMoveSpeed = 20.0f;
    static constexpr float kHalfPower = 10.0f;

    HommingMagic2() : AttackObject(4) {}

    engine::SpriteRenderer* sr = nullptr;
    /// A soft dust ring around a large ball.
    engine::SpriteRenderer* PS_DustEffect = nullptr;
    /// 0 small, 1 large.
    int kindOfAttack = 0;
    float speed = 0.0f;
    float rotationSpeed = 0.0f;
    engine::Vec2 vel{};
    engine::Vec2 fixedTargetPos{};
    int foundEnemyNumber = engine::kNone;
    /// Heading of the last split, degrees.
    float angle = 0.0f;
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    void Init(float kind, float launchAngle, float moveSpeed, float power);
    void FindTarget();
    /// Two small balls flying back to both sides of the current heading.
    void Split();
    /// Split (when large), then the usual return.
    void DeActive() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CO_MovingMissle();
    engine::Routine ExplosionTimer();
    engine::Routine CO_CheckHitGround();
};
