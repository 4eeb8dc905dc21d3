#pragma once
#include <cstdint>

#include "engine/ui/Graphic.hpp"

namespace engine {
struct Sprite;
}

namespace engine::ui {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// A sprite (or a flat colour without one) stretched over its rectangle; sliced keeps the
/// sprite's border, filled shows only fillAmount of it.
class Image final : public Graphic {
public:
    /// Not owned (SpriteLibrary); null draws a flat colour.
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the corner or edge the
    /// fill starts from, 0 bottom, 1 right, 2 top, 3 left for 180 and 360, 0 bottom-left,
    /// 1 top-left, 2 top-right, 3 bottom-right for 90.
    int fillOrigin = 0;
    /// Radial fills run clockwise when set.
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle (simple images).
    bool preserveAspect = false;

    /// 0..1.
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float f);

    void Populate(const UIDrawContext& ctx) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
