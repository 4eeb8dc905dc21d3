#pragma once
#include "engine/core/None.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// What the shield-giving and the healing ball share: they fly out, steer at an enemy they choose
/// by registry distance, help it once they are within its hit size and hit nobody. They end on
/// reaching it, on the ground, beyond their screen limit or after 4 s.
class SupportHomingBall : public AttackObject {
public:
    static constexpr float kLife = 4.0f;

    engine::SpriteRenderer* sr = nullptr;
    float speed = 0.0f;
    /// Turn rate of the steering step.
    float rotationSpeed = 0.0f;
    engine::Vec2 vel{};
    engine::Vec2 fixedTargetPos{};
    int foundEnemyArrayNumber = engine::kNone;
    float dist = 0.0f;
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// Chooses the enemy and sets target (null when there is none for this step).
    virtual void FindTarget() = 0;
    /// Helps the chosen enemy once the ball has reached it.
    virtual void CheckHitTheEnemy() = 0;

protected:
    SupportHomingBall() : AttackObject(3) {}

    /// The launch and the routines; launchFactor scales the velocity of the first 0.5 s.
    void Launch(float angle, float moveSpeed, float launchFactor);
    /// Beyond this screen margin (x or y) the ball just ends.
    virtual float ScreenLimit() const = 0;
    /// Where the ball strikes the ground before it ends.
    virtual void GroundEffects() = 0;
    virtual const char* Picture() const = 0;
    /// The chosen enemy's registry row is live and the ball is within its hit size.
    bool ReachedFoundEnemy();

private:
    engine::Routine CO_MovingMissle();
    engine::Routine ExplosionTimer();
    engine::Routine CO_CheckHitGround();
};
