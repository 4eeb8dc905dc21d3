#include "engine/ui/GridLayoutGroup.hpp"

#include <vector>

#include "tests/engine/ui/UIFixture.hpp"

using engine::Vec2;
using engine::ui::GridLayoutGroup;
using engine::ui::RectTransform;

class GridLayoutGroupTest : public UIFixture {
protected:
    GridLayoutGroupTest() {
        box = Element("box", root(), {0, 0}, {500, 400});
        grid = box->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        grid->padding = {5, 0, 7, 0};
        for (int i = 0; i < 10; ++i) {
            icons.push_back(RectTransform::Create(scene, "icon", box->transform(), false));
        }
    }
    // The centre of a cell in the box's local space.
    Vec2 Cell(int col, int row) const { return {-250 + 5 + col * 110 + 50.0f, 200 - 7 - row * 70 - 25.0f}; }
    Vec2 Local(int i) const { return icons[static_cast<size_t>(i)]->transform()->localPosition(); }

    RectTransform* box = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> icons;
};

TEST_F(GridLayoutGroupTest, ChildrenArePlacedRightAfterActivation) {
    // Four 100-wide cells with 10 between fit into 500 minus the padding.
    for (int i = 0; i < 6; ++i) {
        icons[static_cast<size_t>(i)]->gameObject()->SetActive(true);
        EXPECT_EQ(Local(i), Cell(i % 4, i / 4)) << i;
        EXPECT_EQ(icons[static_cast<size_t>(i)]->size(), (Vec2{100, 50}));
    }
    // Deactivating one closes the gap at once.
    icons[1]->gameObject()->SetActive(false);
    EXPECT_EQ(Local(2), Cell(1, 0));
    EXPECT_EQ(Local(5), Cell(0, 1));
    // World positions are right in the same frame too.
    Vec2 w = icons[5]->transform()->position();
    EXPECT_EQ(w, box->transform()->TransformPoint(Cell(0, 1)));
}

TEST_F(GridLayoutGroupTest, ConstraintsCornersAndAxes) {
    for (int i = 0; i < 5; ++i) icons[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->Relayout();
    EXPECT_EQ(Local(3), Cell(1, 1));
    EXPECT_EQ(Local(4), Cell(0, 2));
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->Relayout();
    // Two columns of five: three rows, filled down first.
    EXPECT_EQ(Local(3), Cell(1, 0));
    EXPECT_EQ(Local(2), Cell(0, 2));
    grid->startAxis = GridLayoutGroup::Axis::Horizontal;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    grid->Relayout();
    EXPECT_EQ(Local(0), Cell(1, 0));
    // Centred alignment splits the spare width evenly.
    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
    grid->Relayout();
    const float spare = 500 - 5 - 210;
    EXPECT_NEAR(Local(0).x, -250 + 5 + spare / 2 + 50, 1e-4f);
}
