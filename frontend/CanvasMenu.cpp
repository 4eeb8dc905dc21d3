// The menu: its page tabs, the statistics page, the settings page with its six switches and the
// credits.
#include <functional>
#include <string>

#include "core/GM.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/UiKit.hpp"

namespace CanvasBuilder {

namespace {

using engine::Vec2;
using engine::ui::TextAnchor;
namespace ui = engine::ui;

// The rows and labels hang their children on the button's rectangle. Callers use the result
// without a null check, so the button's object must carry a RectTransform.
ui::RectTransform* RectOf(ui::Button* b) { return b->gameObject()->GetComponent<ui::RectTransform>(); }

// Builds one line of the statistics page, with the label at the left and the number at the right.
// The text goes into slot i of TXT_StatList, which must already have that slot; CanvasList creates
// it with five.
void StatRow(engine::Scene& scene, CanvasList& list, engine::Transform* page, int i, const char* label) {
    // Rows step down by 90 from 150: row 0 sits at 150 and row 4 at -210. At a height of 76 this
    // leaves a gap of 14 between rows.
    float y = 150.0f - 90.0f * static_cast<float>(i);
    auto* row = UiKit::Element(scene, "Stat" + std::to_string(i), page, {0.5f, 0.5f}, {0, y}, {900, 76});
    UiKit::Picture(*row->gameObject(), "panel", {1, 1, 1, 0.5f});
    auto* name = UiKit::Element(scene, "Name", row->transform(), {0.0f, 0.5f}, {30, 0}, {560, 70}, true, {0.0f, 0.5f});
    UiKit::Label(scene, name->transform(), label, 34, TextAnchor::MiddleLeft, UiKit::kMuted);
    auto* value =
        UiKit::Element(scene, "Value", row->transform(), {1.0f, 0.5f}, {-30, 0}, {300, 70}, true, {1.0f, 0.5f});
    // The "0" is a placeholder that StatsTextSetting replaces when the menu opens.
    list.TXT_StatList[static_cast<size_t>(i)] =
        UiKit::Label(scene, value->transform(), "0", 40, TextAnchor::MiddleRight, engine::Color::white(), false, true);
}

// Builds one settings switch whose whole row is the button. The index i decides its place and also
// the slot in IMG_BTN_SwtichList, so it must be the index ShowSwitches uses for the same setting.
void SwitchRow(engine::Scene& scene, CanvasList& list, engine::Transform* page, int i, const char* label,
               std::function<void(CanvasList&)> toggle) {
    // Two columns, filled left to right and then downward. Switch 3 gives column 1, row 1, which
    // places it at x 230, y 94; switch 5 lands at x 230, y -2.
    int col = i % 2, row = i / 2;
    Vec2 pos{-230.0f + 460.0f * static_cast<float>(col), 190.0f - 96.0f * static_cast<float>(row)};
    // The button's callback runs long after this function returns, so it holds a pointer to the
    // hub and its own copy of toggle. The hub must outlive the button.
    CanvasList* hub = &list;
    auto* b = UiKit::MakeButton(scene, "Switch" + std::to_string(i), page, {0.5f, 0.5f}, pos, {430, 80}, false,
                                [hub, toggle] { toggle(*hub); });
    auto* name =
        UiKit::Element(scene, "Name", RectOf(b)->transform(), {0.0f, 0.5f}, {26, 0}, {270, 70}, true, {0.0f, 0.5f});
    UiKit::Label(scene, name->transform(), label, 30, TextAnchor::MiddleLeft);
    auto* knob = UiKit::Element(scene, "IMG_BTN_Swtich", RectOf(b)->transform(), {1.0f, 0.5f}, {-22, 0}, {104, 52},
                                true, {1.0f, 0.5f});
    auto* img = UiKit::Picture(*knob->gameObject(), "ui_switch_on");
    // The knob ignores raycasts so that a press on it reaches the row's button instead of stopping
    // at the picture.
    img->raycastTarget = false;
    list.IMG_BTN_SwtichList[static_cast<size_t>(i)] = img;
}

}  // namespace

// Builds the menu once and registers its parts with the hub: pages, statistic texts, switch images
// and the cloud-save line. Tabs, pages and rows are tied together by index alone, so a change of
// order in one place has to be repeated in the others.
void BuildMenu(engine::Scene& scene, CanvasList& list, engine::Transform* root) {
    auto* menu = UiKit::Fill(scene, "Panel_Menu", root, false);
    menu->gameObject()->AddComponent<ui::Image>()->color = {0.02f, 0.02f, 0.04f, 0.55f};
    auto* box = UiKit::Element(scene, "Box", menu->transform(), {0.5f, 0.5f}, {0, -10}, {1180, 860});
    UiKit::Picture(*box->gameObject(), "panel", UiKit::kPanel);
    CanvasList* hub = &list;

    // The logo answers presses, which a test device counts toward the debug prompt.
    auto* logo = UiKit::MakeButton(scene, "BTN_Logo", box->transform(), {0.5f, 1.0f}, {0, -62}, {520, 84}, false,
                                   [] { GM::Get().ShowCommander(); });
    // Alpha 0 hides the button's own picture while the button stays in place; only the label over
    // it can be seen.
    logo->gameObject()->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    UiKit::Label(scene, RectOf(logo)->transform(), "QUENDRIL", 60, TextAnchor::MiddleCenter, engine::Color::white(),
                 true, true);

    // Uses the same toggle that opens the menu. The button can be pressed only while the menu is
    // active, so here the toggle closes it.
    auto* close = UiKit::MakeButton(scene, "BTN_Close", box->transform(), {1.0f, 1.0f}, {-62, -62}, {88, 88}, true,
                                    [hub] { hub->Panel_Menu_Toggle(); });
    UiKit::Icon(scene, RectOf(close)->transform(), "icon_close", 44, {0, 0}, UiKit::kAccentText);

    const char* tabs[3] = {"STATS", "SETTINGS", "CREDITS"};
    // Tabs stand at x -330, 0 and 330. The callback copies i, so each tab keeps its own page
    // number after the loop has moved on.
    for (int i = 0; i < 3; ++i) {
        auto* tab = UiKit::MakeButton(scene, std::string("BTN_Tab") + std::to_string(i), box->transform(), {0.5f, 1.0f},
                                      {-330.0f + 330.0f * static_cast<float>(i), -170}, {300, 76}, false,
                                      [hub, i] { hub->ShowMenuItem(i); });
        UiKit::Label(scene, RectOf(tab)->transform(), tabs[i], 32);
    }

    // Each page underlines its own tab, so the open page's tab is the marked one.
    auto page = [&](const char* name, bool active) {
        auto* p = UiKit::Element(scene, name, box->transform(), {0.5f, 0.5f}, {0, -90}, {1100, 600}, active);
        // The number of pages so far is the index of the new one, so it must be read before the
        // push_back below. For the settings page it is 1, which puts the mark at x 0, under the
        // middle tab.
        int i = static_cast<int>(list.GO_MenuList.size());
        // As a child of the page, the mark appears and disappears with it, and ShowMenuItem needs
        // no code for the tabs.
        auto* mark = UiKit::Element(scene, "IMG_TabMark", p->transform(), {0.5f, 1.0f},
                                    {-330.0f + 330.0f * static_cast<float>(i), -2}, {240, 8});
        mark->gameObject()->AddComponent<ui::Image>()->color = UiKit::kAccent;
        list.GO_MenuList.push_back(p->gameObject());
        return p->transform();
    };
    // The first page starts active to match the first tab. The pages must be created in the order
    // of the tabs array, since each tab opens a page by its number.
    engine::Transform* stats = page("Page_Stats", true);
    // The labels follow the order of the keys in StatsTextSetting; swapping two here alone would
    // put a number under the wrong name.
    const char* statNames[5] = {"High score", "Enemies killed", "Deaths", "Gems collected", "Quests cleared"};
    for (int i = 0; i < 5; ++i) StatRow(scene, list, stats, i, statNames[i]);

    engine::Transform* settings = page("Page_Settings", false);
    // Each index links a row's handler to the flag that ShowSwitches reads for its knob. To move a
    // row, change its index here and the matching entry there together.
    SwitchRow(scene, list, settings, 0, "Mute", [](CanvasList& c) { c.MasterSwtich_Toggle(); });
    SwitchRow(scene, list, settings, 1, "Music", [](CanvasList& c) { c.MusicSwtich_Toggle(); });
    SwitchRow(scene, list, settings, 2, "Voice effect", [](CanvasList& c) { c.VoiceEffectSwtich_Toggle(); });
    SwitchRow(scene, list, settings, 3, "Pick up", [](CanvasList& c) { c.PickupSwtich_Toggle(); });
    SwitchRow(scene, list, settings, 4, "Slow motion", [](CanvasList& c) { c.SlowMotionSwtich_Toggle(); });
    SwitchRow(scene, list, settings, 5, "Damage text", [](CanvasList& c) { c.DamageTextSwtich_Toggle(); });
    auto* cloud = UiKit::Element(scene, "TXT_Settings0", settings, {0.5f, 0.5f}, {0, -110}, {1000, 50});
    // Starts empty; SettingsTextSetting writes the cloud-save message when the menu opens and the
    // player is online and signed in.
    list.TXT_SettingsList[0] =
        UiKit::Label(scene, cloud->transform(), "", 28, TextAnchor::MiddleCenter, UiKit::kGem, false);
    // The string must match the one TermsNPrivacy compares with, because an unknown string is
    // ignored silently. The two link buttons use x -230 and 230, the same columns as the switches.
    auto* terms = UiKit::MakeButton(scene, "BTN_Terms", settings, {0.5f, 0.5f}, {-230, -210}, {430, 76}, false,
                                    [hub] { hub->TermsNPrivacy("URL_Terms"); });
    UiKit::Label(scene, RectOf(terms)->transform(), "Terms of Service", 28);
    auto* privacy = UiKit::MakeButton(scene, "BTN_Privacy", settings, {0.5f, 0.5f}, {230, -210}, {430, 76}, false,
                                      [hub] { hub->TermsNPrivacy("URL_Privacy"); });
    UiKit::Label(scene, RectOf(privacy)->transform(), "Privacy Policy", 28);
    auto* agree = UiKit::Element(scene, "TXT_Agree", settings, {0.5f, 0.5f}, {0, -285}, {1060, 50});
    UiKit::Label(scene, agree->transform(),
                 "By playing this game, you agree to the Terms of Service and Privacy Policy", 22,
                 TextAnchor::MiddleCenter, UiKit::kMuted);

    engine::Transform* credits = page("Page_Credits", false);
    auto* made = UiKit::Element(scene, "TXT_Credits", credits, {0.5f, 0.5f}, {0, 60}, {1000, 200});
    UiKit::Label(scene, made->transform(), "FIGGAN QUENDRIL", 64, TextAnchor::MiddleCenter, engine::Color::white(),
                 false);
    // Panel_Menu_Toggle does nothing while this pointer is null, so the hub gets the menu only
    // after all its pages exist.
    list.GO_Panel_Menu = menu->gameObject();
}

}  // namespace CanvasBuilder
