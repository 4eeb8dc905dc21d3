#pragma once
#include <vector>

#include "weapons/LightningStrike.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 59: a bolt shot from the caster's hand along an angle, with no warning. Its strike
/// clip switches the strike on, off, and ends the copy.
class Lightning2 final : public LightningStrike {
public:
    /// The record's knock-back along the bolt.
    static constexpr float kPush = 30.0f;

    engine::SpriteRenderer* sr = nullptr;

    void Awake() override;
    /// data: [0] angle in degrees (0 along +x), [1] owner, [2] power, [3] layer, [4] zone type,
    /// [5] stun chance, [6] stun time.
    void Init(std::vector<float> data);
    void Show();
};
