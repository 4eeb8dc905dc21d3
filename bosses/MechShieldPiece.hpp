#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

/// Pool kind 76: a spinning shard of the shield orb. It flies straight from the ground and ends
/// on touching the player, on leaving the view the way it moves, or after 3 s.
class MechShieldPiece final : public AttackObject {
public:
    static constexpr float kLifeSeconds = 3.0f;
    /// Degrees per second.
    static constexpr float kSpin = 2000.0f;

    MechShieldPiece() : AttackObject(1) {}

    void Awake() override;
    /// data: [0] owner's character number, [1] angle (degrees), [2] speed, [3] power.
    void Init(std::vector<float> data);
    void DeActive() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IE_DeActiveTimer();
};
