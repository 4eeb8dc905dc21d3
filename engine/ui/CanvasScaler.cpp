/*
 * Computes how many pixels one canvas unit covers and has the canvas on the same object fit itself
 * again when a setting changes. The setters store the value, cleaned up where needed, and then
 * call Refit, which does nothing without an object or a canvas.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine::ui {

float CanvasScaler::ScaleFor(int width, int height) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
    // The logarithms below need positive sizes, so an empty screen or reference gives a neutral
    // scale of 1.
    if (width <= 0 || height <= 0 || reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
    // Blending in log space makes a 2x wider and 2x narrower screen meet at the same middle.
    float lw = std::log2(static_cast<float>(width) / reference_.x);
    float lh = std::log2(static_cast<float>(height) / reference_.y);
    // With a 1920x1080 reference and a 3840x1080 screen, lw is 1 and lh is 0, so match 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(Mathf::LerpUnclamped(lw, lh, match_));
}

void CanvasScaler::Refit() {
    if (Canvas* c = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr) c->FitToScreen();
}

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    mode_ = m;
    Refit();
}
void CanvasScaler::SetReferenceResolution(Vec2 r) {
    reference_ = r;
    Refit();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
    Refit();
}
void CanvasScaler::SetConstantScaleFactor(float s) {
    constant_ = s > 0.0f ? s : 1.0f;
    Refit();
}

void CanvasScaler::OnEnable() { Refit(); }
void CanvasScaler::OnDisable() { Refit(); }

}  // namespace engine::ui
