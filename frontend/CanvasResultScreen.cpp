// The end-of-run screen's scene: a dimmed backdrop, a panel with the result icons in a grid and
// the double-reward and exit buttons.
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/UiKit.hpp"

namespace CanvasBuilder {

namespace {

namespace ui = engine::ui;
// Side of one grid cell. The icon decorations are scaled from it, so a change here resizes them
// along with the grid.
constexpr float kCell = 104.0f;

// One result icon: the item picture with [0] a twinkle, [1] a power-ball ring, [2] a side-mech badge.
void ResultIcon(engine::GameObject& go) {
    // Fits out an object that already belongs to a scene. The decorations are found by child
    // index, so their order below must stay as it is, and a new one belongs at the end.
    engine::Scene& scene = *go.scene();
    auto* img = go.AddComponent<ui::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    // The picture stays disabled at first because no sprite has been assigned yet.
    img->SetEnabled(false);
    engine::Transform* tf = go.transform();
    // Twinkle and ring are larger than the cell, 130 and 119.6 units against 104, so they show
    // around the item picture.
    UiKit::Decor(scene, tf, "Twinkle", "twinkle", kCell * 1.25f);
    UiKit::Decor(scene, tf, "BeadCircle", "bead_ring", kCell * 1.15f);
    // The badge is about 44 units wide and moved about 35 right and 35 down, which puts it over
    // the lower right corner of the cell.
    UiKit::Decor(scene, tf, "SideMech", "side_mech_badge", kCell * 0.42f, {kCell * 0.34f, -kCell * 0.34f});
}

}  // namespace

// Builds the screen's objects first, then adds the ResultScreen component and hands it what it
// works with: backdrop, icon container, icon template, reward text and buttons.
void BuildResultScreen(engine::Scene& scene, CanvasList& list, engine::Transform* root) {
    auto* result = UiKit::Fill(scene, "ResultScreen", root, false);
    engine::Transform* tf = result->transform();
    auto* background = UiKit::Fill(scene, "IMG_Background", tf);
    auto* dim = background->gameObject()->AddComponent<ui::Image>();
    // The backdrop starts fully transparent; ResultScreen receives this image below as
    // IMG_Background.
    dim->color = {0.0f, 0.0f, 0.0f, 0.0f};

    auto* box = UiKit::Element(scene, "Box", tf, {0.5f, 0.5f}, {0, 0}, {1460, 780});
    UiKit::Picture(*box->gameObject(), "panel", UiKit::kPanel);
    auto* head = UiKit::Element(scene, "TXT_Heading", box->transform(), {0.5f, 1.0f}, {0, -72}, {1000, 90});
    UiKit::Label(scene, head->transform(), "RESULT", 60, ui::TextAnchor::MiddleCenter, engine::Color::white(), true,
                 true);

    auto* items = UiKit::Element(scene, "TF_GotItemsContainer", box->transform(), {0.5f, 0.5f}, {0, 40}, {1300, 400});
    auto* grid = items->gameObject()->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {18.0f, 22.0f};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Ten columns need 10 * 104 + 9 * 18 = 1202 of the container's 1300 units. Three rows need 3 *
    // 104 + 2 * 22 = 356 of its 400, so thirty icons fit.
    grid->constraintCount = 10;
    grid->childAlignment = ui::TextAnchor::MiddleCenter;

    ResultScreen* screen = result->gameObject()->AddComponent<ResultScreen>();
    screen->IMG_Background = dim;
    screen->TF_GotItemsContainer = items->transform();
    // The template is a function that equips an object as an icon, so no hidden sample icon has to
    // sit in the grid and take up a cell.
    screen->itemTemplate = ResultIcon;

    // The double-reward button plays a video of reward kind 2.
    auto* more = UiKit::MakeButton(scene, "BTN_DoubleReward", box->transform(), {0.5f, 0.0f}, {-250, 110}, {440, 150},
                                   true, [] { TimeReward::Get().TouchedRewardedAdBtn(2); });
    UiKit::Icon(scene, more->gameObject()->transform(), "icon_video", 70, {-150, 0}, UiKit::kAccentText);
    auto* moreText =
        UiKit::Element(scene, "TXT_DoubleReward", more->gameObject()->transform(), {0.5f, 0.5f}, {45, 0}, {320, 130});
    // The caption is left empty here and the text handed to ResultScreen. Its sprite sheet holds
    // the gem at index 3, as in VideoOffer.
    screen->TXT_DoubleReward = UiKit::Label(scene, moreText->transform(), "", 40, ui::TextAnchor::MiddleCenter,
                                            UiKit::kAccentText, false, true);
    screen->TXT_DoubleReward->spriteSheet = {nullptr, nullptr, nullptr, engine::SpriteLibrary::Find("gem")};
    more->gameObject()->SetActive(false);

    // The exit callback copies this pointer. The component sits on the screen's root object, above
    // the button that calls it.
    ResultScreen* s = screen;
    auto* exit = UiKit::MakeButton(scene, "BTN_Exit", box->transform(), {0.5f, 0.0f}, {250, 110}, {340, 130}, false,
                                   [s] { s->BTN_Exit(); });
    UiKit::Label(scene, exit->gameObject()->transform(), "OK", 52, ui::TextAnchor::MiddleCenter, engine::Color::white(),
                 false, true);
    exit->gameObject()->SetActive(false);
    // Both buttons start hidden and are reached by position: 0 is the double reward, 1 the exit.
    // Keep this order when adding a button.
    screen->GO_ButtonList = {more->gameObject(), exit->gameObject()};
    list.GO_ResultScreen = result->gameObject();
}

}  // namespace CanvasBuilder
