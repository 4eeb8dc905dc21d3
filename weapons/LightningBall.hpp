#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 48: the large lightning ball. It flies straight, may bounce on the ground, off the
/// top and the sides of the view (those two only until its bounce time), may fly through
/// characters, and is put back inside the battleship arena's walls. It ends at a character
/// (unless it passes through), at the ground (unless it bounces there) or far out of view.
class LightningBall final : public AttackObject {
public:
    LightningBall() : AttackObject(2) {}

    engine::SpriteRenderer* sr = nullptr;
    /// Game-clock seconds until which the top and side bounces act.
    float bounceTime = 0.0f;
    bool bounceGround = false;
    bool bounceSideScreen = false;
    bool passThrough = false;
    /// How far out of view (negative screen margins) it may fly: x for the sides, y for the top.
    engine::Vec2 margin{-20.0f, -20.0f};
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    /// data: [0] attack layer, [1] owner, [2] power, [3] [4] velocity, [5] stun chance (percent),
    /// [6] stun time (s), [7] bounce on the ground, [8] pass through characters, [9] bounce at the
    /// sides of the view, [10] bounce time (s); flags are set when not 0.
    void Init(std::vector<float> data);
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CO_CheckBounce();
    engine::Routine IE_Deactive();
    void SetVelocity(engine::Vec2 v);
    bool ending_ = false;
};
