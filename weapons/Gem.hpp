#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 19: a gem flung out spinning. It bounces on the floor, can be taken from 1 s on
/// and vanishes 10 s later; the player's touch raises the run's gem counter.
class Gem final : public AttackObject {
public:
    /// Seconds before the gem can be taken, and how long it then waits.
    static constexpr float kPickableAfter = 1.0f;
    static constexpr float kLieTime = 10.0f;

    Gem() : AttackObject(2, true) {}

    engine::SpriteRenderer* sr = nullptr;
    /// Entry of Sprites::gemSpriteList shown, also the picture of the flying icon.
    int gemImageArrayNumber = 0;
    /// From Init until the gem is switched off; the AI fighters look for it.
    bool on = false;
    /// Picks made by anyone (the player or, in the battleship mode, an AI fighter).
    int pickedCount = 0;

    void Awake() override;
    void OnDisable() override;
    /// Launch speeds uniform between the two ends of each axis (either order), world units / s.
    void Init(float lowX, float highX, float lowY, float highY);
    static void GetAGem();
    /// The gem goes at once.
    void DeActive() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    engine::Routine IE_DeActive();
    engine::Routine IE_CheckSideWall();
};
