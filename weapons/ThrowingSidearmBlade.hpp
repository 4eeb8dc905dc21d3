#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// A small blade of the fan a charged Blade fires at a rebound (pool kind 121): it curves back
/// across the fan's direction, bounces off the top and the sides until its bounce time is over,
/// and ends at an enemy, at the floor, beyond its margin or at a battleship wall.
class ThrowingSidearmBlade final : public AttackObject {
public:
    ThrowingSidearmBlade() : AttackObject(2) {}

    engine::SpriteRenderer* sr = nullptr;
    engine::Vec2 isVisibleOnScreen{};
    /// How far beyond the screen it may go before it ends.
    engine::Vec2 margin{-5.0f, -5.0f};
    /// An enemy contact or the floor ends it.
    bool justExplosion = true;
    /// Game clock until which it bounces.
    float bounceTime = 0.0f;
    /// The steering force.
    engine::Vec2 addForce{};
    float speed = 0.0f;
    float flyingTime = 0.0f;

    void Awake() override;
    /// data: [owner, weapon id (picture), size, base angle, angle offset, speed, power, bounce time].
    void Init(std::vector<float> data);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IE_CheckBounce();
    engine::Routine IE_ColEnable();
    engine::Routine IE_End();
    void End();
    void Clink() const;
};
