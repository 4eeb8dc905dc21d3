#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 111: the mech spider's shock ball. It glides to its target point, bursts there into
/// an electric circle that shocks for 0.3 s, and ends when the circle has faded.
class ElectricShockBall1 final : public AttackObject {
public:
    ElectricShockBall1() : AttackObject(2) {}

    engine::SpriteRenderer* sr = nullptr;
    /// The burst ring; it switches itself off when its show ends.
    engine::GameObject* GO_PS_ElectricCircle = nullptr;
    /// Approach time constant in seconds.
    float electricShockTime = 0.2f;
    engine::Vec3 startPos{};
    engine::Vec3 targetPos{};
    float timeToReachTarget = 0.2f;

    void Awake() override;
    /// data: [0] attack layer, [1] owner, [2] power, [3] [4] target point, [5] stun chance
    /// (percent), [6] stun time (s).
    void Init(std::vector<float> data);
    void SetDestination(engine::Vec3 destination, float time);
    void DeActive() override;

private:
    engine::Routine IE_Move();
    engine::Routine IE_Circle();
};
