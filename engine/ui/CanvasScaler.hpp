#pragma once
#include <cstdint>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {

enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };

/// Sets the scale factor of the screen canvas on its object. With ScaleWithScreenSize, a
/// canvas unit is a pixel of the reference resolution: match 0 fits the reference width to the
/// screen width, 1 the reference height to the screen height, and values between blend the two
/// logarithmically. Every change re-fits the canvas at once.
class CanvasScaler final : public Behaviour {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m);
    /// Canvas units (reference pixels).
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r);
    /// 0 (width) to 1 (height); clamped.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    /// Pixels per canvas unit in ConstantPixelSize mode.
    float constantScaleFactor() const { return constant_; }
    void SetConstantScaleFactor(float s);

    /// Pixels per canvas unit for a screen of width x height pixels.
    float ScaleFor(int width, int height) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refit();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1920.0f, 1080.0f};
    float match_ = 0.0f;
    float constant_ = 1.0f;
};

}  // namespace engine::ui
