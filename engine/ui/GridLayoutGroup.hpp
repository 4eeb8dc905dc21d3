#pragma once
#include <cstdint>

#include "engine/core/Vec2.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::ui {

/// Lays its active children (by activeSelf, in sibling order) out in a grid of equal cells,
/// setting their anchors to the top-left corner, their size to cellSize and their anchored
/// position. A child that is activated or deactivated moves the others at once; changes to the
/// fields here take effect at Relayout or at the latest in LateUpdate. Canvas units.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Padding padding;
    Corner startCorner = Corner::UpperLeft;
    /// The direction the cells fill first.
    Axis startAxis = Axis::Horizontal;
    /// Where the block of cells sits in the padded rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Relayout() override;
    void LateUpdate() override { Relayout(); }

private:
    bool busy_ = false;
};

}  // namespace engine::ui
