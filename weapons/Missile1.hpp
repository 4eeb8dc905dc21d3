#pragma once
#include <array>
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 85: the battleship mode's air-strike missile. It rises straight out of the picture
/// to y 60, warns and marks the danger map where it will come down, and after 0.5 s falls
/// straight through everyone below it until it strikes the floor.
class Missile1 final : public AttackObject {
public:
    static constexpr float kTopY = 60.0f;

    Missile1() : AttackObject(4) {}

    /// 0 rising, 1 falling.
    std::array<engine::SpriteRenderer*, 2> GO_MissleList{};
    engine::SpriteRenderer* IMG_DangerLine = nullptr;
    float speed = 0.0f;

    void Awake() override;
    /// data: [0] attack layer, [1] owner character number, [2] speed, [3] power.
    void Init(std::vector<float> data);
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IE_Show();
    void Blast(float shakeTime, float shakeMag, int sound);
};
