#pragma once
#include <array>
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 50: the plasma rifle's large shot. It leaves fast and brakes under a strong drag;
/// once slow enough, or low over the ground, it bursts into lightning balls (pool kind 48): the
/// four diagonals or the four axes, all eight from hidden level 7 and always near the ground. A
/// character it touches takes its hit and it ends without bursting.
class PlasmaPulse final : public AttackObject {
public:
    /// Below this height it bursts, put back up to kBurstHeight first.
    static constexpr float kGroundY = 1.4f;
    static constexpr float kBurstHeight = 1.5f;
    /// Burst directions: the diagonals first (left at length 1.41), then the axes.
    static constexpr std::array<engine::Vec2, 8> velocityList = {
        {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

    PlasmaPulse() : AttackObject(1) {}

    engine::SpriteRenderer* sr = nullptr;
    /// Burst balls fly at this factor of the entries of velocityList.
    float lightningBallSpeed = 0.0f;
    /// The body's drag (at least 1), and the speed below which it bursts.
    float linerDrag = 0.0f;
    /// The burst range [from, to) over velocityList.
    std::array<int, 2> list{0, 8};
    /// The velocity of the ball being spawned.
    engine::Vec2 shootVel{};

    void Awake() override;
    /// data: [0] attack layer, [1] owner, [2] power, [3] [4] velocity, [5] stun chance (percent),
    /// [6] stun time (s).
    void Init(std::vector<float> data);
    /// All eight above hidden level 6; else the diagonals or the axes, 1 in 2 each.
    void SetShootType();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CO_CheckDistance();
    void Burst(int from, int to);
};
