#pragma once
#include "weapons/LightningStrike.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 20: a bolt from the sky onto the ground, leaning to one side (the copy's x scale
/// mirrors it). On the hostile layer a warning marks its path first; then the strike clip plays,
/// which switches the strike on, off, and ends the copy.
class Lightning1 final : public LightningStrike {
public:
    /// The bolt meets the ground kGroundOffset in front of the copy (by its x scale) and leans
    /// kLean units sideways for each unit of height, so it passes kGroundOffset + kLean x h
    /// across at height h.
    static constexpr float kGroundOffset = 3.0f;
    static constexpr float kLean = 0.5f;
    /// Seconds between the warning going and the bolt.
    static constexpr float kAfterWarning = 0.1f;

    engine::SpriteRenderer* SR_Lightning = nullptr;
    engine::SpriteRenderer* SR_IMG_AttackZone = nullptr;

    void Awake() override;
    /// localScaleX 1 or -1; layerNumber 12, 13 or 17; type the zone type 0 to 3; chance the stun
    /// chance of the stunning zone types and, on layer 12, the warning's seconds; time the stun
    /// seconds.
    void Init(float localScaleX, float arrayNumber, float power, float layerNumber, float type, float chance,
              float time);
    void Show(float castMagicSpeed);

private:
    engine::Routine IE_Show(float castMagicSpeed);
};
