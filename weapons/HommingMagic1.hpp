#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 28: the magic ball of bosses and traps. In layer 12 it hunts the transform it was
/// handed (the player); in any other layer it hunts whoever is closest each step, the player or
/// an enemy, and also bursts on the floor. It ends on its first victim or when its life runs out.
class HommingMagic1 final : public AttackObject {
public:
    /// Lives of the two modes, and the delays before the collider and the steering start.
    static constexpr float kLifeOneTarget = 4.0f;
    static constexpr float kLifeAllCharacters = 10.0f;

    HommingMagic1() : AttackObject(3) {}

    engine::SpriteRenderer* sr = nullptr;
    float speed = 0.0f;
    /// Turn rate of the steering step.
    float rotationSpeed = 0.0f;
    /// The aim point of the last steering step.
    engine::Vec2 fixedTargetPos{};

    void Awake() override;
    /// data: [0] attack layer (12, 13 or 17), [1] owner character number, [2] launch angle in
    /// degrees, [3] speed, [4] power. TF_Target: the target of layer 12 (may be null: it then
    /// flies straight).
    void Init(engine::Transform* TF_Target, std::vector<float> data);
    /// The closest live character to the ball, the player or an enemy; null when none.
    void FindTarget();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The life of a ball whose Init gave `life`: on an early hidden stage it is cut short.
    static float LifeOnThisStage(float life);

private:
    engine::Routine IE_MoveToOnlyOneTarget();
    engine::Routine IE_MoveToAllCharaters();
    engine::Routine IE_ExplosionTimer(float life);
    void Burst(int sound);
};
