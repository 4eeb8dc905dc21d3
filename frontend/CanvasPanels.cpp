// The panels the title opens: equipment, power-ball upgrade, and the mode and area selectors (their
// lists are built in CanvasEquipPanels.cpp and CanvasSelectors.cpp). Each panel opens, names itself and closes.
#include <string>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/UiKit.hpp"

namespace CanvasBuilder {

namespace {

using engine::ui::TextAnchor;
namespace ui = engine::ui;

// Gives the rectangle that the close icon is attached to; the caller uses it without a null check.
ui::RectTransform* RectOf(ui::Button* b) { return b->gameObject()->GetComponent<ui::RectTransform>(); }

// A full-screen dimmer with a centred box, a heading and, when given, a close button.
engine::Transform* Panel(engine::Scene& scene, engine::Transform* root, const char* name, const char* heading,
                         std::function<void()> close, engine::GameObject*& out) {
    // The outer object covers the screen and is the one that gets switched on and off, while the
    // box inside it carries the visible content.
    auto* panel = UiKit::Fill(scene, name, root, false);
    panel->gameObject()->AddComponent<ui::Image>()->color = {0.02f, 0.02f, 0.04f, 0.55f};
    auto* box = UiKit::Element(scene, "Box", panel->transform(), {0.5f, 0.5f}, {0, -10}, {1380, 820});
    UiKit::Picture(*box->gameObject(), "panel", UiKit::kPanel);
    auto* head = UiKit::Element(scene, "TXT_Heading", box->transform(), {0.5f, 1.0f}, {0, -70}, {1000, 90});
    UiKit::Label(scene, head->transform(), heading, 56);
    if (close) {
        // The callback is moved into the button, so close is empty afterwards; the test above has
        // to come first.
        auto* b = UiKit::MakeButton(scene, "BTN_Close", box->transform(), {1.0f, 1.0f}, {-62, -62}, {88, 88}, true,
                                    std::move(close));
        UiKit::Icon(scene, RectOf(b)->transform(), "icon_close", 44, {0, 0}, UiKit::kAccentText);
    }
    // Two different objects leave this function. The outer panel goes into the hub's field for the
    // toggles, and the box is returned as the parent for the panel's list.
    out = panel->gameObject();
    return box->transform();
}

}  // namespace

// Builds a video button at the parent's lower right corner and returns its object so that the
// caller can keep it. The press passes on the rewardKind copied at build time.
engine::GameObject* VideoOffer(engine::Scene& scene, engine::Transform* parent, const char* name, const char* text,
                               int rewardKind) {
    auto* b = UiKit::MakeButton(scene, name, parent, {1.0f, 0.0f}, {-250, 90}, {420, 110}, true,
                                [rewardKind] { TimeReward::Get().TouchedRewardedAdBtn(rewardKind); });
    engine::Transform* tf = b->gameObject()->transform();
    UiKit::Icon(scene, tf, "icon_video", 60, {-150, 0}, UiKit::kAccentText);
    auto* label = UiKit::Element(scene, "TXT", tf, {0.5f, 0.5f}, {40, 0}, {300, 90});
    ui::Text* t =
        UiKit::Label(scene, label->transform(), text, 36, TextAnchor::MiddleCenter, UiKit::kAccentText, true, true);
    // The gem picture takes index 3 of the text's sprite sheet; the three null entries before it
    // hold that position.
    t->spriteSheet = {nullptr, nullptr, nullptr, engine::SpriteLibrary::Find("gem")};
    // The offer starts hidden and stays so until other code activates the returned object.
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

// Creates each panel's frame first and then has its list built inside the returned box. By then
// the hub's panel pointer is already set, so the list builders can rely on it.
void BuildPanels(engine::Scene& scene, CanvasList& list, engine::Transform* root) {
    CanvasList* hub = &list;
    // The close button passes true, so leaving the panel by hand brings the title props back and
    // can lead to the rating request.
    engine::Transform* equip = Panel(
        scene, root, "Panel_Equip", "SELECT", [hub] { hub->Panel_Equip_Toggle(true); }, list.GO_Panel_Equip);
    BuildEquipPanel(scene, list, equip);

    engine::Transform* upgrade = Panel(
        scene, root, "Panel_Upgrade", "Power Ball Upgrade", [hub] { hub->Panel_Upgrade_Toggle(true); },
        list.GO_Panel_Upgrade);
    BuildUpgradePanel(scene, list, upgrade);

    // The mode selector leaves by its own buttons only; the back key does nothing there.
    engine::Transform* mods = Panel(
        scene, root, "Panel_ModSelector", "MOD", [hub] { hub->Panel_ModSelector_Toggle(); }, list.GO_Panel_ModSelector);
    BuildModList(scene, list, mods);

    // Closing goes through ToggleSelector, which hides the selector before it shows the title
    // props.
    engine::Transform* areas = Panel(
        scene, root, "Panel_AreaSelector", "SELECT AREA", [hub] { hub->Panel_AreaSelector_Toggle(); },
        list.GO_Panel_AreaSelector);
    BuildAreaList(scene, list, areas);

    // The result screen has no title toggle; BuildResultScreen makes its own backdrop and box
    // under the same root and sets GO_ResultScreen itself.
    BuildResultScreen(scene, list, root);
}

}  // namespace CanvasBuilder
