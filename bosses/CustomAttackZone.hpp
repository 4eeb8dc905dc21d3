#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 112: the shot marker that flashes where a shock ball is about to land. It carries
/// no attack record and hurts nobody; it shows for 1 s and ends.
class CustomAttackZone final : public AttackObject {
public:
    CustomAttackZone() : AttackObject(1) {}

    engine::SpriteRenderer* sr = nullptr;
    float size = 1.0f;

    void Awake() override;
    /// size: the marker's diameter in world units.
    void Init(float size);
    void DeActive() override;

private:
    engine::Routine IE_Show();
};
