// The equipment and upgrade panels' contents: a vertical snap list on the left with a slot
// marking its centre, the shown item's lines on the right, and the equipment panel's six tabs.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/SnapScrollerForUpgrade.hpp"
#include "frontend/TutorialIcon.hpp"
#include "frontend/UiKit.hpp"

namespace CanvasBuilder {

namespace {

namespace ui = engine::ui;
using ui::TextAnchor;

// Offsets from the box centre. Both panels share them, so the list on the left and the lines at x
// = 290 sit at the same places in each.
constexpr engine::Vec2 kListAt{-300, -20};
constexpr float kInfoX = 290;

// The vectors run in parallel: index i names the same pane in panes, rects and images. They hold
// plain pointers to scene objects, and both panels copy them into their scrollers.
struct PaneList {
    ui::ScrollRect* view = nullptr;
    std::vector<engine::GameObject*> panes;
    std::vector<ui::RectTransform*> rects;
    std::vector<ui::Image*> images;
};

// A vertical scroll view with count hidden pane copies at its centre.
PaneList Build(engine::Scene& scene, engine::Transform* box, int count, std::function<void(bool)> scrolling) {
    PaneList out;
    // The slot is a sibling of the scroll view at the same point, not part of its content, so it
    // stays put while the panes move.
    auto* slot = UiKit::Element(scene, "IMG_Slot", box, {0.5f, 0.5f}, kListAt, {270, 270});
    UiKit::Picture(*slot->gameObject(), "equip_slot")->raycastTarget = false;
    // The view that takes drags is 660 high while the window that clips is 320, so a drag may
    // begin outside the visible part. A 200-unit pane at full scale is wholly clipped once its
    // centre is 160 + 100 = 260 units from the middle.
    auto* viewport = UiKit::Element(scene, "ScrollView", box, {0.5f, 0.5f}, kListAt, {380, 660});
    viewport->gameObject()->AddComponent<ui::Image>()->color = {0, 0, 0, 0};  // takes the drags between panes
    // Only the pane in the slot shows: the tall view let fragments of its neighbours through.
    auto* window = UiKit::Element(scene, "Viewport", viewport->transform(), {0.5f, 0.5f}, {0, 0}, {320, 320});
    window->gameObject()->AddComponent<ui::RectMask2D>();
    auto* content = UiKit::Element(scene, "Content", window->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    out.view = viewport->gameObject()->AddComponent<ui::ScrollRect>();
    out.view->content = content;
    out.view->horizontal = false;
    // The content measures only one pane, 200 by 200, although the list can be longer, so limiting
    // movement to its bounds would get in the way of reaching the other panes.
    out.view->movementType = ui::MovementType::Unrestricted;
    // Both handlers capture the function by value because the parameter is gone once Build
    // returns, before a drag can happen.
    out.view->onBeginDrag.AddListener([scrolling] { scrolling(true); });
    out.view->onEndDrag.AddListener([scrolling] { scrolling(false); });
    // No pane gets a sprite or a place of its own here; they share one position until the scroller
    // that receives them arranges them. A count of zero leaves the three vectors empty.
    for (int i = 0; i < count; ++i) {
        auto* pane = UiKit::Element(scene, "Pane" + std::to_string(i), content->transform(), {0.5f, 0.5f}, {0, 0},
                                    {200, 200}, false);
        auto* img = pane->gameObject()->AddComponent<ui::Image>();
        img->preserveAspect = true;
        // The pane images ignore raycasts so a drag that starts on one reaches the view behind it.
        img->raycastTarget = false;
        out.panes.push_back(pane->gameObject());
        out.rects.push_back(pane);
        out.images.push_back(img);
    }
    return out;
}

ui::Text* Line(engine::Scene& scene, engine::Transform* box, const char* name, float y, engine::Vec2 size, float font,
               engine::Color color, bool bold) {
    auto* rt = UiKit::Element(scene, name, box, {0.5f, 0.5f}, {kInfoX, y}, size);
    ui::Text* t = UiKit::Label(scene, rt->transform(), "", font, TextAnchor::MiddleCenter, color, false, bold);
    // <sprite=0> is the stat arrow, <sprite=3> the gem.
    t->spriteSheet = {engine::SpriteLibrary::Find("ui_stat_arrow"), nullptr, nullptr,
                      engine::SpriteLibrary::Find("gem")};
    return t;
}

// All six tabs reuse one pool of panes, so the pool must fit the longest list. Lists of 5, 8, 12,
// 7, 6 and 4 entries, for example, call for 12 panes.
int LongestEquipList() {
    int n = std::max(static_cast<int>(VariousInfo::cloakInfo.size()),
                     static_cast<int>(VariousInfo::productPlayerColorInfo.size()));
    for (const char* kind : {SnapScrollerForEquip::kWeapons, SnapScrollerForEquip::kHelms,
                             SnapScrollerForEquip::kBracers, SnapScrollerForEquip::kBoots})
        n = std::max(n, SnapScrollerForEquip::PaneCountOf(kind));
    return n;
}

}  // namespace

void BuildEquipPanel(engine::Scene& scene, CanvasList& list, engine::Transform* box) {
    auto* equip = box->gameObject()->AddComponent<SnapScrollerForEquip>();
    // The callback keeps a raw pointer to the scroller, as the tab and select buttons do, so the
    // component has to live as long as they can fire.
    PaneList panes = Build(scene, box, LongestEquipList(), [equip](bool s) { equip->Scrolling(s); });
    equip->scrollRect = panes.view;
    equip->instPans = panes.panes;
    equip->rectTransforms = panes.rects;
    equip->images = panes.images;
    // This is the size of the shared pool, which can exceed the number of entries in the tab on
    // view.
    equip->amountOfPrefab = static_cast<int>(panes.panes.size());
    equip->SCRT_TutorialIcon = TutorialIcon::Build(scene, box);

    // The icon order must match the cases below: index 0 opens weapons and index 5 player colours.
    const char* icons[6] = {"icon_equip", "icon_helm", "icon_bracers", "icon_boots", "icon_cape", "player_colour_icon"};
    list.IMG_EquipSelectBtnList.clear();
    for (int i = 0; i < 6; ++i) {
        // The tabs run down the left edge from y = 250 to 250 - 104 * 5 = -270; at 96 high they
        // leave 8 units between neighbours.
        auto* tab = UiKit::MakeButton(scene, "BTN_EquipTab" + std::to_string(i), box, {0.0f, 0.5f},
                                      {100, 250.0f - 104.0f * static_cast<float>(i)}, {96, 96}, false, [equip, i] {
                                          switch (i) {
                                              case 0: equip->InitWeapons(-1); break;
                                              case 1: equip->InitHelm(-1); break;
                                              case 2: equip->InitBracers(-1); break;
                                              case 3: equip->InitBoots(-1); break;
                                              case 4: equip->InitCloak(-1); break;
                                              default: equip->InitPlayerColor(-1); break;
                                          }
                                      });
        engine::Transform* tf = tab->gameObject()->transform();
        auto* frame = UiKit::Element(scene, "IMG_Frame", tf, {0.5f, 0.5f}, {0, 0}, {96, 96});
        ui::Image* img = UiKit::Picture(*frame->gameObject(), "ui_tab_frame", {0, 0, 0, 1});
        img->raycastTarget = false;
        // The list receives the frames, not the icons or buttons, with entry i belonging to tab i;
        // clearing it before the loop keeps that true if the panel is built again.
        list.IMG_EquipSelectBtnList.push_back(img);
        UiKit::Icon(scene, tf, icons[i], 60);
    }

    list.TXT_EquipName = Line(scene, box, "TXT_EquipName", 230, {620, 80}, 50, UiKit::kAccent, true);
    list.TXT_EquipType = Line(scene, box, "TXT_EquipType", 130, {620, 110}, 32, UiKit::kMuted, false);
    auto* need = UiKit::Element(scene, "GO_NeedGemAmount", box, {0.5f, 0.5f}, {kInfoX, 0}, {600, 96}, false);
    UiKit::Picture(*need->gameObject(), "panel", UiKit::kPanel);
    UiKit::Icon(scene, need->transform(), "ui_lock", 46, {-260, 0}, UiKit::kMuted);
    auto* needText = UiKit::Element(scene, "TXT_NeedGemAmount", need->transform(), {0.5f, 0.5f}, {30, 0}, {520, 86});
    equip->TXT_NeedGemAmount =
        UiKit::Label(scene, needText->transform(), "", 32, TextAnchor::MiddleCenter, engine::Color::white(), false);
    // The gem has to sit at index 3 because the texts refer to it as sprite 3; the empty entries
    // only keep the numbering.
    equip->TXT_NeedGemAmount->spriteSheet = {nullptr, nullptr, nullptr, engine::SpriteLibrary::Find("gem")};
    equip->GO_NeedGemAmount = need->gameObject();

    auto* select = UiKit::MakeButton(scene, "BTN_SelectTheEquip", box, {0.5f, 0.5f}, {kInfoX, -150}, {260, 120}, true,
                                     [equip] { equip->SelectedEquipID(); });
    list.IMG_BTN_SelectTheEquip =
        UiKit::Icon(scene, select->gameObject()->transform(), "ui_play", 76, {0, 0}, UiKit::kAccentText);

    list.GO_PlayVideoRewardAdForEquip = VideoOffer(scene, box, "BTN_PlayVideoRewardAdForEquip", "Get <sprite=3>5", 0);
    auto* hint = UiKit::Element(scene, "GO_HelperForSwipeScroll", box, {0.5f, 0.5f}, {kListAt.x + 190, kListAt.y},
                                {130, 130}, false);
    UiKit::Picture(*hint->gameObject(), "howto_swipe")->raycastTarget = false;
    hint->SetLocalRotation(45.0f);  // the drawn stroke rises at 45 degrees: upward
    equip->GO_HelperForSwipeScroll = hint->gameObject();
}

void BuildUpgradePanel(engine::Scene& scene, CanvasList& list, engine::Transform* box) {
    auto* beads = box->gameObject()->AddComponent<SnapScrollerForUpgrade>();
    // One pane is made per bead sprite, so the sprite list has to be filled before this runs; a
    // sprite added later gets no pane.
    const int count = static_cast<int>(Sprites::Get().allBeadItemList.size());
    PaneList panes = Build(scene, box, count, [beads](bool s) { beads->Scrolling(s); });
    beads->scrollRect = panes.view;
    beads->instPans = panes.panes;
    beads->rectTransforms = panes.rects;
    beads->images = panes.images;
    beads->amountOfPrefab = count;

    list.TXT_UpgradeItemName = Line(scene, box, "TXT_UpgradeItemName", 230, {620, 80}, 50, UiKit::kAccent, true);
    list.TXT_UpgradeItemPower =
        Line(scene, box, "TXT_UpgradeItemPower", 100, {620, 130}, 38, engine::Color::white(), true);
    // Trough and gauge share a centre, and 520 by 44 against 508 by 32 leaves a 6-unit rim on
    // every side.
    auto* trough = UiKit::Element(scene, "IMG_UpgradeTrough", box, {0.5f, 0.5f}, {kInfoX, -60}, {520, 44});
    UiKit::Picture(*trough->gameObject(), "panel", {1, 1, 1, 0.35f})->raycastTarget = false;
    auto* fill = UiKit::Element(scene, "IMG_UpgradeItemFillAmount", box, {0.5f, 0.5f}, {kInfoX, -60}, {508, 32});
    ui::Image* gauge = fill->gameObject()->AddComponent<ui::Image>();
    gauge->color = UiKit::kGem;
    // Filled makes the amount set next decide how much of the bar is drawn; it starts empty at 0.
    gauge->type = ui::ImageType::Filled;
    gauge->SetFillAmount(0);
    gauge->raycastTarget = false;
    list.IMG_UpgradeItemFillAmount = gauge;
    list.TXT_UpgradeItemFillAmount =
        Line(scene, box, "TXT_UpgradeItemFillAmount", -60, {508, 40}, 30, engine::Color::white(), true);

    list.GO_PlayVideoRewardAdForUpgrade = VideoOffer(scene, box, "BTN_PlayVideoRewardAdForUpgrade", "Get X5", 3);
    // The offer starts hidden, so the search must include inactive objects, which is what true
    // asks for.
    list.TXT_AmountOfVideoRewardAdForUpgrade =
        list.GO_PlayVideoRewardAdForUpgrade->GetComponentInChildren<ui::Text>(true);
    // Spaced out in English; other languages drop the spacing.
    if (list.TXT_AmountOfVideoRewardAdForUpgrade) list.TXT_AmountOfVideoRewardAdForUpgrade->characterSpacing = 6.0f;
    auto* info = UiKit::Element(scene, "TXT_Info", box, {0.5f, 0.5f}, {kInfoX, -170}, {620, 90});
    UiKit::Label(scene, info->transform(), "You can acquire Power Balls and upgrade them.", 28,
                 TextAnchor::MiddleCenter, UiKit::kMuted);
}

}  // namespace CanvasBuilder
