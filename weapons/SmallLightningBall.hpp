#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 54: the small lightning ball. It flies straight and bursts at its first character,
/// or falls under gravity (mode -2), or bounces off the top of the view for a time (any mode
/// t >= 0); it ends at a character, at the ground (bursting modes), at an arena wall or far out
/// of view.
class SmallLightningBall final : public AttackObject {
public:
    SmallLightningBall() : AttackObject(2) {}

    engine::SpriteRenderer* sr = nullptr;
    bool justExplosion = true;
    /// Game-clock seconds until which the ball bounces off the top of the view.
    float dontBounceTime = 0.0f;
    /// How far out of view (negative screen margins) it may fly: x for the sides, y for the top.
    engine::Vec2 margin{-5.0f, -5.0f};
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// data: [0] attack layer, [1] owner character number, [2] power, [3] [4] velocity,
    /// [5] stun chance (percent), [6] stun time (s), [7] mode: -1 straight, -2 falling, else
    /// seconds of top bounce.
    void Init(std::vector<float> data);
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CO_CheckBounce();
};
