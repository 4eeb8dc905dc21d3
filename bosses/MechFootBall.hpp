#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
struct Collision2D;
class Transform;
}  // namespace engine
class TypeOfEnemy;

/// Pool kind 90: a spinning metal ball launched along an angle. It bounces off the ground line
/// (or ends there), off the top of the view until its bounce time, off the battleship arena's
/// walls, and rebounds from every fighter it touches; the touched hurt box takes its record.
class MechFootBall final : public AttackObject {
public:
    /// Below this the ball has reached the ground line.
    static constexpr float kGroundY = 1.0f;
    /// Fraction of the view's height at which it meets the top.
    static constexpr float kTopFraction = 0.95f;
    /// Scaled seconds the trigger stays off after the launch and after a fighter rebound.
    static constexpr float kColliderRest = 0.1f;

    MechFootBall() : AttackObject(5) {}

    /// The spinning picture, turned every physics step by rotatorSpeed (degrees per second).
    engine::Transform* TF_Rotator = nullptr;
    float rotatorSpeed = 0.0f;
    /// The owner, when the spawn named one; kept, not read. Not owned.
    engine::Transform* TF_ParentCharacter = nullptr;
    TypeOfEnemy* SCRT_ParentCharacter = nullptr;
    bool powerON = false;
    bool bounceGround = false;
    /// Game-clock seconds until which it bounces off the top of the view.
    float bounceTime = 0.0f;
    /// How far outside the view (negative screen margins) it may go.
    engine::Vec2 margin{-20.0f, -20.0f};
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// data: [0] attack layer, [1] owner, [2] power, [3] angle (degrees), [4] speed, [5] gravity
    /// scale, [6] bounce on the ground when not 0, [7] bounce time (s).
    void Init(engine::Transform* parentCharacter, std::vector<float> data);
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    engine::Routine IE_ColliderBack();
    engine::Routine IE_CheckBounce();
    void SetVelocity(engine::Vec2 v);
    void GroundHit(float x);
};
