#pragma once
#include "engine/core/Vec2.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

/// Pool kind 75: the bomb drone's timed bomb. It falls, beeps ever faster over its last second
/// and explodes like a grenade, but the blast reaches only the player and the foreground rocks.
class MechBomb final : public AttackObject {
public:
    MechBomb() : AttackObject(0) {}

    engine::Transform* TF_Shadow = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* SR_ExplosionZone = nullptr;
    /// Reach of the blast beyond the player's hit size.
    int expolosionRange = 4;
    float bombTimer = 0.0f;
    float dist = 0.0f;

    void Awake() override;
    void Init(engine::Vec2 throwingPow, float timer, float power);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Explode();
    engine::Routine ChangeColor();
    engine::Routine IE_DrawShadow();
    engine::Routine Timer();
};
