/*
 * Places the active children in equal cells. Relayout collects them, settles the number of columns
 * and rows, aligns the whole block within the padding and then writes anchors, size and position
 * to the children, using their index as cell number.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

void GridLayoutGroup::Relayout() {
    RectTransform* self = gameObject()->GetComponent<RectTransform>();
    // Moving children can lead back into Relayout; the flag makes such a nested call return at
    // once.
    if (busy_ || !self) return;
    busy_ = true;
    std::vector<RectTransform*> kids;
    for (Transform* c : transform()->children()) {
        if (!c->gameObject()->activeSelf()) continue;
        if (RectTransform* rt = c->gameObject()->GetComponent<RectTransform>()) kids.push_back(rt);
    }
    const int n = static_cast<int>(kids.size());
    const Vec2 size = self->size();
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    const float availX = size.x - padding.left - padding.right, availY = size.y - padding.top - padding.bottom;
    auto fit = [](float avail, float cell, float gap) {
        // A row of k cells has k - 1 gaps, so one gap is added before dividing. With 320
        // available, cells of 100 and gaps of 10, 330 / 110 gives 3. The small term keeps an exact
        // fit from rounding down to 2.
        return std::max(1, static_cast<int>(std::floor((avail + gap + 1e-3f) / std::max(cell + gap, 1e-3f))));
    };
    int cols = 1, rows = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = std::max(1, (n + rows - 1) / rows);
    } else if (startAxis == Axis::Horizontal) {
        // No more columns than children, so the alignment below works with the width really used.
        cols = std::min(fit(availX, cellSize.x, spacing.x), std::max(1, n));
        rows = std::max(1, (n + cols - 1) / cols);
    } else {
        rows = std::min(fit(availY, cellSize.y, spacing.y), std::max(1, n));
        cols = std::max(1, (n + rows - 1) / rows);
    }
    const float usedX = cols * cellSize.x + (cols - 1) * spacing.x, usedY = rows * cellSize.y + (rows - 1) * spacing.y;
    // Reads the anchor as three rows of three: the remainder is the column and the quotient the
    // row, which become shares of 0, 0.5 or 1 of the free space.
    const int ac = static_cast<int>(childAlignment) % 3, ar = static_cast<int>(childAlignment) / 3;
    const float offX = padding.left + (availX - usedX) * (ac * 0.5f);
    const float offY = padding.top + (availY - usedY) * (ar * 0.5f);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int y = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirrored within the full grid, so with 3 columns child 3 moves from column 0 to column 2
        // of its row.
        if (right) x = cols - 1 - x;
        if (bottom) y = rows - 1 - y;
        RectTransform* k = kids[static_cast<size_t>(i)];
        const Vec2 p = k->pivot();
        k->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        k->SetSizeDelta(cellSize);
        // Offsets count down from the top edge while y grows upward, hence the minus sign. The
        // position is that of the pivot: a centred pivot in a first cell of 100x100 without
        // padding lands at (50, -50).
        k->SetAnchoredPosition({offX + x * stepX + p.x * cellSize.x, -(offY + y * stepY + (1.0f - p.y) * cellSize.y)});
    }
    busy_ = false;
}

}  // namespace engine::ui
