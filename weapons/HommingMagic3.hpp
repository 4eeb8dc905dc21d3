#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 62: the area bosses' lightning ball. It flies straight for its first 5 units, then
/// steers after the transform it was handed and hits the player directly; its collider's tag is
/// one the player's hurt box ignores, so one ball never hits twice.
class HommingMagic3 final : public AttackObject {
public:
    static constexpr float kLife = 10.0f;
    /// Distance from the launch point it flies straight.
    static constexpr float kStraightRun = 5.0f;
    /// The tag of its collider: no hurt box takes it.
    static constexpr const char* kBallTag = "MagicBall";

    HommingMagic3() : AttackObject(3) {}

    engine::SpriteRenderer* sr = nullptr;
    float speed = 0.0f;
    float rotationSpeed = 0.0f;
    engine::Vec2 startPos{};
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// data: [0] attack layer, [1] owner, [2] power, [3] and [4] launch direction (a unit
    /// vector), [5] speed, [6] turn rate. TF_Target: whom it steers at (may be null: straight on).
    void Init(engine::Transform* TF_Target, std::vector<float> data);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine MovingMissle();
    engine::Routine ExplosionTimer();
    engine::Routine CO_CheckHitGround();
};
