#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 79: a spinning electric ring that, after a short charge, shocks the player every
/// physics step for 0.5 s while he stands inside it. It tests the distance itself; enemies are
/// never touched.
class ElectricCircle final : public AttackObject {
public:
    ElectricCircle() : AttackObject(1) {}

    engine::SpriteRenderer* SR_AttackZone = nullptr;
    engine::SpriteRenderer* SR_Ring = nullptr;
    /// Reach beyond the player's hit size.
    float attackRange = 3.0f;

    void Awake() override;
    void Init(float power, float attackRangeAmount);
    void DeActive() override;

private:
    engine::Routine IE_Attack();
    void ShockOnce();
};
