#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 83: the missile gem boss's homing missile. It leaves along its launch angle, flies
/// straight for a moment, turns hard toward the target for 0.5 s and then chases it faster with
/// a gentler turn, trailing smoke. It explodes on a character of its side's target, on the
/// ground, at an arena wall or after 7 s; far off the screen it just ends.
class HommingMissle1 final : public AttackObject {
public:
    static constexpr float kLife = 7.0f;
    static constexpr float kSharpTurnSeconds = 0.5f;
    /// The velocity factors of the steering step: sharp turn, chase.
    static constexpr float kTurnFactor = 30.0f;
    static constexpr float kChaseFactor = 70.0f;
    /// Co slots: 0 flight, 1 danger marking, 2 return to the pool, 3 wall check, 4 ground and
    /// screen check, 5 life timer.
    HommingMissle1() : AttackObject(6) {}

    engine::SpriteRenderer* GO_IMG_HommingMissle1 = nullptr;
    engine::ParticleSystem* PS_Smoke = nullptr;
    engine::SpriteRenderer* TF_PS_LightLoop = nullptr;
    float speed = 0.0f;
    /// The chase's turn rate: speed x 0.05 x the turn factor (five times it in the sharp turn).
    float defaultRotationSpeed = 0.0f;
    float rotationSpeed = 0.0f;
    engine::Vec2 fixedTargetPos{};
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// data: [0] attack layer, [1] owner character number, [2] launch angle in degrees, [3] speed,
    /// [4] power, [5] turn factor. TF_Target: what it chases, aiming 2 above it; null: straight on.
    void Init(engine::Transform* TF_Target, std::vector<float> data);
    void DeActive() override;
    /// Smoke at 40 puffs a second and the exhaust light, or neither.
    void PS_SmokeControl(bool swt);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Scaled seconds it flies straight before turning.
    static float StraightSeconds(float speed);

private:
    engine::Routine IE_MovingMissle();
    engine::Routine ExplosionTimer();
    engine::Routine IE_CheckSideWall();
    engine::Routine IE_CheckHitGround();
    void Steer(float factor);
    /// The burst where it ends: the big explosion, dust and particles at its x.
    void Explode();
};
