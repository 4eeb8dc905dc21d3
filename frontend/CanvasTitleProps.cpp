// The title screen: best score and rank top left, gems top right, the name in the upper middle,
// the challenges down the left side and the buttons along the bottom.
#include <string>

#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ConcentrationCircleForUI.hpp"
#include "frontend/QuestPanel.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "services/SharingGame.hpp"

namespace CanvasBuilder {

namespace {

using P = Consts::PropsForTitle;
using engine::Vec2;
using engine::ui::TextAnchor;
namespace ui = engine::ui;

// Anchors are fractions of the parent with y pointing up, so an inward offset is negative from the
// top and right edges and positive from the bottom and left ones.
constexpr Vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};
constexpr float kMargin = 36.0f;

// A ring drawn over a button, idle (invisible) until it plays.
ConcentrationCircleForUI* Ring(engine::Scene& scene, engine::Transform* button, Vec2 size) {
    // The ring is a centred child of the button, so it moves and hides with it. Callers pass a
    // size larger than the button to let it show around the edge.
    auto* rt = UiKit::Element(scene, "ConcentrationCircleForUI", button, {0.5f, 0.5f}, {0, 0}, size);
    auto* img = UiKit::Picture(*rt->gameObject(), "ui_ring");
    // Only the alpha hides the ring; its object stays active.
    img->color.a = 0.0f;
    // The ring covers the whole button and would otherwise take its taps.
    img->raycastTarget = false;
    auto* ring = rt->gameObject()->AddComponent<ConcentrationCircleForUI>();
    ring->IMG_ConcentrationCircleForUI = img;
    return ring;
}

// Registers a finished piece under its title index and switches it off, so everything built here
// stays hidden until its entry is activated. The index is not checked and must lie within
// GO_PropsForTitle; using one twice would replace the first entry.
engine::GameObject* Prop(CanvasList& list, int index, ui::RectTransform* rt) {
    rt->gameObject()->SetActive(false);
    list.GO_PropsForTitle[static_cast<size_t>(index)] = rt->gameObject();
    return rt->gameObject();
}

// A square button of the bottom row: an icon, and a caption under it when given.
ui::Button* RowButton(engine::Scene& scene, engine::Transform* root, const char* name, Vec2 anchor, Vec2 pos,
                      bool accent, const char* icon, const char* caption, std::function<void()> onClick) {
    // The pivot takes the anchor's side and the bottom edge, so pos is the button's outer bottom
    // corner. At the bottom right, an x of -36 makes a 170 wide button span -206 to -36.
    Vec2 pivot{anchor.x, 0.0f};
    auto* b = UiKit::MakeButton(scene, name, root, anchor, pos, {170, 150}, accent, std::move(onClick));
    auto* rt = b->gameObject()->GetComponent<ui::RectTransform>();
    rt->SetPivot(pivot);
    // The position is measured to the pivot, so it is given again once the pivot has changed.
    rt->SetAnchoredPosition(pos);
    engine::Color ink = accent ? UiKit::kAccentText : engine::Color::white();
    // With a caption the icon shrinks from 80 to 64 and moves up 18 to leave room below; a null
    // caption centres it.
    UiKit::Icon(scene, rt->transform(), icon, caption ? 64.0f : 80.0f, {0, caption ? 18.0f : 0.0f}, ink);
    if (caption) {
        auto* cap = UiKit::Element(scene, "Caption", rt->transform(), {0.5f, 0.0f}, {0, 30}, {166, 40});
        UiKit::Label(scene, cap->transform(), caption, 26, TextAnchor::MiddleCenter, ink);
    }
    return b;
}

// Builds one challenge button on the left side. The prop, caption and ring arguments are separate
// indexes into three different lists and do not run in step: the cloak uses caption 3 with ring 1,
// the helm caption 0 with ring 2. Check each list on its own when adding or moving a challenge.
void Challenge(engine::Scene& scene, CanvasList& list, engine::Transform* root, int prop, int caption, int ring,
               const char* name, const char* icon, float y, int hiddenStage) {
    // The stage number is captured by value because the tap comes long after this call has ended.
    auto* b = UiKit::MakeButton(scene, name, root, {0.0f, 0.5f}, {kMargin, y}, {330, 104}, false,
                                [hiddenStage] { GM::Get().GoToTheHiddenBossStage(hiddenStage); });
    auto* rt = b->gameObject()->GetComponent<ui::RectTransform>();
    // Pivoting on the left edge makes kMargin the gap between the screen's side and the button,
    // whatever its width.
    rt->SetPivot({0.0f, 0.5f});
    rt->SetAnchoredPosition({kMargin, y});
    UiKit::Icon(scene, rt->transform(), icon, 76, {-112, 0});
    // Measured from the centre, the icon covers -150 to -74 and this box -63 to 155, both inside
    // the button's half width of 165.
    auto* cap = UiKit::Element(scene, "Caption", rt->transform(), {0.5f, 0.5f}, {46, 0}, {218, 96});
    // Two lines at most: "Unknown enemy challenge" took three at 30 and ran out of the button.
    list.TXT_EarnNewEquipList[static_cast<size_t>(caption)] =
        UiKit::Label(scene, cap->transform(), "", 26, TextAnchor::MiddleLeft, UiKit::kAccent, false);
    // The ring stands out 13 units on each side of the 330 by 104 button.
    list.SCRT_ConcentrationCircleForUI[static_cast<size_t>(ring)] = Ring(scene, rt->transform(), {356, 130});
    Prop(list, prop, rt);
}

// Takes a pointer to a member of PlatformSettings, so the caller names the link and its text is
// read only when the button is tapped. Nothing happens while there is no current platform.
void OpenLink(const std::string engine::PlatformSettings::*link) {
    if (engine::Platform* p = engine::Platform::Current())
        p->os().OpenUrlOrShowAddress(p->settings().*link, LanguageData::Txt("The page could not be opened"));
}

}  // namespace

// Builds the pieces of the title screen under root, each finished by Prop and so hidden at first.
// Creation order is drawing order, with later siblings on top and first in line for taps. Several
// click handlers keep a pointer to list, so it must outlive the buttons.
void BuildTitleProps(engine::Scene& scene, CanvasList& list, engine::Transform* root) {
    // Slot 0 is for the equip button and 1 to 5 are for the challenges. The slots must exist
    // before Challenge runs, because it writes by index.
    list.SCRT_ConcentrationCircleForUI.assign(6, nullptr);

    // Behind everything else, so that the buttons take their own taps.
    auto* tap = UiKit::Fill(scene, "TapToStart", root);
    // A button needs a graphic to be hit, so the full-screen area gets an invisible one.
    auto* tapArea = tap->gameObject()->AddComponent<ui::Image>();
    tapArea->color = {0, 0, 0, 0};
    tap->gameObject()->AddComponent<ui::Button>()->onClick.AddListener([] { GM::Get().TapToStart(); });
    auto* prompt = UiKit::Element(scene, "TXT_TapToStart", tap->transform(), {0.5f, 0.5f}, {0, -10}, {1000, 90});
    UiKit::Label(scene, prompt->transform(), "TAP TO START", 58, TextAnchor::MiddleCenter, UiKit::kAccent, true, true);
    Prop(list, P::TapToStart, tap);

    auto* title = UiKit::Element(scene, "CenterTitle", root, {0.5f, 0.5f}, {0, 230}, {1500, 320});
    auto* name = UiKit::Element(scene, "TXT_Name", title->transform(), {0.5f, 1.0f}, {0, -40}, {1400, 80});
    UiKit::Label(scene, name->transform(), "FIGGAN", 64, TextAnchor::MiddleCenter, UiKit::kMuted, false)
        ->characterSpacing = 40.0f;
    auto* logo = UiKit::Element(scene, "TXT_Logo", title->transform(), {0.5f, 0.0f}, {0, 110}, {1500, 200});
    UiKit::Label(scene, logo->transform(), "QUENDRIL", 170, TextAnchor::MiddleCenter, engine::Color::white(), true,
                 true)
        ->characterSpacing = 6.0f;
    Prop(list, P::CenterTitle, title);

    auto* quests = UiKit::Element(scene, "QuestContainerForTitle", root, {0.5f, 0.5f}, {0, 250}, {900, 230});
    UiKit::Picture(*quests->gameObject(), "panel", UiKit::kPanel);
    auto* goal = UiKit::Element(scene, "TXT_Goal", quests->transform(), {0.5f, 1.0f}, {0, -40}, {860, 60});
    UiKit::Label(scene, goal->transform(), "Goal", 40, TextAnchor::MiddleCenter, UiKit::kAccent);
    // The panel's contents are built inside the same container, so they show and hide together
    // with the goal heading.
    QuestPanel::Build(scene, quests->transform());
    Prop(list, P::QuestContainerForTitle, quests);

    // The pivot equals the anchor, so the box hangs from its own top left corner, exactly one
    // margin in from both edges.
    auto* best = UiKit::Element(scene, "JustTXT_HighestScore", root, kTopLeft, {kMargin, -kMargin}, {460, 110}, true,
                                {0.0f, 1.0f});
    UiKit::Picture(*best->gameObject(), "panel", UiKit::kPanel);
    auto* bestLabel =
        UiKit::Element(scene, "TXT_Label", best->transform(), {0.0f, 1.0f}, {24, -8}, {420, 40}, true, {0.0f, 1.0f});
    UiKit::Label(scene, bestLabel->transform(), "HIGH SCORE", 28, TextAnchor::MiddleLeft, UiKit::kMuted);
    auto* bestValue = UiKit::Element(scene, "TXT_HighestScore", best->transform(), {0.0f, 0.0f}, {24, 8}, {420, 62},
                                     true, {0.0f, 0.0f});
    // Only the value label is kept, since the heading above it never changes here.
    list.TXT_HighestScore = UiKit::Label(scene, bestValue->transform(), "0", 52, TextAnchor::MiddleLeft,
                                         engine::Color::white(), false, true);
    list.GO_JustTXT_HighestScore = best->gameObject();
    Prop(list, P::JustTXT_HighestScore, best);

    // The 122 is the 110 height of the score box above plus a gap of 12. Changing that height
    // means changing this offset too.
    auto* rank =
        UiKit::Element(scene, "PlayerRank", root, kTopLeft, {kMargin, -kMargin - 122}, {460, 64}, true, {0.0f, 1.0f});
    UiKit::Picture(*rank->gameObject(), "panel", UiKit::kPanel);
    UiKit::Icon(scene, rank->transform(), "icon_rank", 40, {-190, 0}, UiKit::kAccent);
    auto* rankText = UiKit::Element(scene, "TXT_PlayerRank", rank->transform(), {0.0f, 0.5f}, {84, 0}, {200, 56}, true,
                                    {0.0f, 0.5f});
    // "#-" stands until a rank is written.
    list.TXT_PlayerRank =
        UiKit::Label(scene, rankText->transform(), "#-", 34, TextAnchor::MiddleLeft, engine::Color::white(), false);
    auto* upDown = UiKit::Element(scene, "TXT_RankUpDown", rank->transform(), {1.0f, 0.5f}, {-20, 0}, {150, 56}, true,
                                  {1.0f, 0.5f});
    list.TXT_RankUpDown =
        UiKit::Label(scene, upDown->transform(), "", 28, TextAnchor::MiddleRight, UiKit::kMuted, false);
    Prop(list, P::PlayerRank, rank);

    // The next-item widget: the piece's picture in its slot (where reward gems land), the gem total,
    // the progress since the last price passed and the gems still missing; a tap opens the piece.
    auto* gems = UiKit::Element(scene, "ShowGemCountForTheNextItem", root, kTopRight, {-kMargin, -kMargin}, {380, 110},
                                true, {1.0f, 1.0f});
    // The component only gets references here: the images and the text below are created one by
    // one and assigned to its fields, so each must be set before the widget is used.
    auto* next = gems->gameObject()->AddComponent<ShowGemCountForTheNextItem>();
    next->IMG_Button = UiKit::Picture(*gems->gameObject(), "panel", UiKit::kPanel);
    // The panel's own picture ignores the pointer at first; IMG_Button gives access to it for
    // turning that on.
    next->IMG_Button->raycastTarget = false;
    gems->gameObject()->AddComponent<ui::Button>()->onClick.AddListener([hub = &list, next] {
        // The flag is read at the moment of the tap, so the list can switch the widget's action on
        // and off without touching the listener.
        if (hub->BTN_ShowGemCountForTheNextItem) next->PushedButton();
    });
    auto* slot = UiKit::Element(scene, "IMG_NextItemBG", gems->transform(), {0.0f, 0.5f}, {58, 0}, {96, 96});
    next->IMG_NextItemBG = UiKit::Picture(*slot->gameObject(), "equip_slot");
    next->IMG_NextItemBG->raycastTarget = false;
    next->IMG_NextItem = UiKit::Icon(scene, slot->transform(), "gem", 70);
    // The slot starts empty. An image without a sprite draws as a plain rectangle, so the alpha is
    // cleared as well, and showing a piece takes both a sprite and a visible colour.
    next->IMG_NextItem->sprite = nullptr;
    next->IMG_NextItem->color = {1, 1, 1, 0};
    UiKit::Icon(scene, gems->transform(), "gem", 40, {-40, 24});
    auto* gemText =
        UiKit::Element(scene, "TXT_Gem", gems->transform(), {0.0f, 0.5f}, {172, 24}, {200, 50}, true, {0.0f, 0.5f});
    list.TXT_PlayerGem =
        UiKit::Label(scene, gemText->transform(), "0", 40, TextAnchor::MiddleLeft, UiKit::kGem, false, true);
    // The trough and the filler after it share anchor, offset, size and pivot. Move or resize both
    // together, or the gauge no longer fits its track.
    auto* bar = UiKit::Element(scene, "IMG_TroughForTheNextItem", gems->transform(), {0.0f, 0.5f}, {120, -10},
                               {236, 10}, true, {0.0f, 0.5f});
    bar->gameObject()->AddComponent<ui::Image>()->color = {1.0f, 1.0f, 1.0f, 0.15f};
    auto* nextFill = UiKit::Element(scene, "IMG_FillerForTheNextItem", gems->transform(), {0.0f, 0.5f}, {120, -10},
                                    {236, 10}, true, {0.0f, 0.5f});
    next->IMG_FillerForTheNextItem = nextFill->gameObject()->AddComponent<ui::Image>();
    next->IMG_FillerForTheNextItem->color = UiKit::kGem;
    next->IMG_FillerForTheNextItem->type = ui::ImageType::Filled;
    // Starts empty; at 0.5 the gauge would show 118 of its 236 units.
    next->IMG_FillerForTheNextItem->SetFillAmount(0.0f);
    auto* left = UiKit::Element(scene, "TXT_GemCountForTheNextItem", gems->transform(), {0.0f, 0.5f}, {120, -34},
                                {250, 32}, true, {0.0f, 0.5f});
    next->TXT_GemCountForTheNextItem =
        UiKit::Label(scene, left->transform(), "", 24, TextAnchor::MiddleLeft, UiKit::kMuted, false);
    // The gem has to sit at index 3 to match "<sprite=3>" in a text, so the three null entries
    // hold places 0 to 2.
    next->TXT_GemCountForTheNextItem->spriteSheet = {nullptr, nullptr, nullptr, engine::SpriteLibrary::Find("gem")};
    list.GO_ShowGemCountForTheNextItem = gems->gameObject();
    Prop(list, P::ShowGemCountForTheNextItem, gems);

    // The hourly gem: a countdown with its gauge; the gem shows, and the button takes taps, once due.
    auto* reward = UiKit::MakeButton(scene, "TimeReward", root, kTopRight, {-kMargin, -kMargin - 122}, {380, 80}, false,
                                     [] { TimeReward::Get().GetTimeReward(); });
    // The click handler checks nothing itself, so this state is what keeps early taps from asking
    // for the reward.
    reward->SetInteractable(false);
    auto* rewardRt = reward->gameObject()->GetComponent<ui::RectTransform>();
    // MakeButton is given no pivot, so the top right one is set afterwards and the position
    // repeated for it. The box then lines up with the right edge of the gem panel, 12 units below
    // it.
    rewardRt->SetPivot({1.0f, 1.0f});
    rewardRt->SetAnchoredPosition({-kMargin, -kMargin - 122});
    UiKit::Icon(scene, rewardRt->transform(), "icon_time", 48, {-150, 0}, UiKit::kAccent);
    auto* rewardText =
        UiKit::Element(scene, "TXT_Timer", rewardRt->transform(), {0.0f, 0.5f}, {84, 6}, {200, 60}, true, {0.0f, 0.5f});
    UiKit::Label(scene, rewardText->transform(), "59:59", 36, TextAnchor::MiddleLeft, engine::Color::white(), false,
                 true);
    // Pivoted at the left middle, so the 14 is the height of the bar's centre line above the
    // bottom of the button. The filler below repeats the same numbers to cover it.
    auto* trough = UiKit::Element(scene, "IMG_TimeRewardTrough", rewardRt->transform(), {0.0f, 0.0f}, {84, 14},
                                  {200, 10}, true, {0.0f, 0.5f});
    trough->gameObject()->AddComponent<ui::Image>()->color = {1.0f, 1.0f, 1.0f, 0.15f};
    auto* filler = UiKit::Element(scene, "IMG_TimeRewardFiller", rewardRt->transform(), {0.0f, 0.0f}, {84, 14},
                                  {200, 10}, true, {0.0f, 0.5f});
    auto* fill = filler->gameObject()->AddComponent<ui::Image>();
    fill->color = UiKit::kAccent;
    fill->type = ui::ImageType::Filled;
    fill->SetFillAmount(0.0f);
    // The gem is a separate object so that it can be shown and hidden without affecting the
    // countdown or the gauge.
    auto* gem = UiKit::Element(scene, "GO_IMG_Gem", rewardRt->transform(), {1.0f, 0.5f}, {-44, 0}, {60, 60}, false);
    UiKit::Picture(*gem->gameObject(), "gem")->preserveAspect = true;
    Prop(list, P::TimeReward, rewardRt);

    // Anchored and pivoted at the top middle, so the notice stays centred at any screen width.
    auto* offline =
        UiKit::Element(scene, "NetworkNotConnection", root, {0.5f, 1.0f}, {0, -kMargin}, {520, 72}, true, {0.5f, 1.0f});
    UiKit::Picture(*offline->gameObject(), "panel", UiKit::kPanel);
    UiKit::Icon(scene, offline->transform(), "icon_nonet", 46, {-200, 0});
    auto* offlineText = UiKit::Element(scene, "TXT", offline->transform(), {0.5f, 0.5f}, {30, 0}, {400, 60});
    UiKit::Label(scene, offlineText->transform(), "No Network", 32);
    Prop(list, P::NetworkNotConnection, offline);

    // The heights fall in steps of 124, the 104 button plus a gap of 20: 228, 104, -20, -144,
    // -268. The last argument is the stage passed to GoToTheHiddenBossStage, and its order differs
    // from the order on screen.
    Challenge(scene, list, root, P::BTN_PlayCloakBossStage, 3, 1, "BTN_PlayCloakBossStage", "icon_cape", 228, 100);
    Challenge(scene, list, root, P::BTN_PlayHelmBossStage, 0, 2, "BTN_PlayHelmBossStage", "icon_helm", 104, 103);
    Challenge(scene, list, root, P::BTN_PlayBracersBossStage, 1, 3, "BTN_PlayBracersBossStage", "icon_bracers", -20,
              101);
    Challenge(scene, list, root, P::BTN_PlayBootsBossStage, 2, 4, "BTN_PlayBootsBossStage", "icon_boots", -144, 102);
    Challenge(scene, list, root, P::BTN_PlayGemBossStage, 4, 5, "BTN_PlayGemBossStage", "icon_gemboss", -268, 200);

    // Prop and Ring work on the rect or its transform, while RowButton returns the button, so this
    // fetches the one from the other.
    auto place = [](ui::Button* b) { return b->gameObject()->GetComponent<ui::RectTransform>(); };
    // The handlers below copy this pointer, not the list itself.
    CanvasList* hub = &list;
    auto* equip = place(RowButton(scene, root, "BTN_Equip", kBottomLeft, {kMargin, kMargin}, true, "icon_equip",
                                  nullptr, [hub] { hub->Panel_Equip_Toggle(true); }));
    // The equip button is the one button of the row with a ring, in slot 0, which the challenges
    // leave free. It reaches 20 units past each side.
    list.SCRT_ConcentrationCircleForUI[0] = Ring(scene, equip->transform(), {210, 190});
    Prop(list, P::BTN_Equip, equip);
    // The row advances by 190, a 170 wide button plus a gap of 20. From the left that gives 36 and
    // 226; from the right -36, -226, -416 and -606.
    Prop(list, P::BTN_Upgrade,
         place(RowButton(scene, root, "BTN_Upgrade", kBottomLeft, {kMargin + 190, kMargin}, true, "icon_upgrade",
                         "Power Ball", [hub] { hub->Panel_Upgrade_Toggle(true); })));
    Prop(list, P::BTN_Menu,
         place(RowButton(scene, root, "BTN_Menu", kBottomRight, {-kMargin, kMargin}, false, "icon_menu", nullptr,
                         [hub] { hub->Panel_Menu_Toggle(); })));
    Prop(list, P::BTN_SharingGame,
         place(RowButton(scene, root, "BTN_SharingGame", kBottomRight, {-kMargin - 190, kMargin}, false, "icon_share",
                         nullptr, [] {
                             // The popup is looked up on each tap, and without a sharing component
                             // the tap does nothing.
                             if (Popup_RequestAccept& p = Popup_RequestAccept::Get(); p.SCRT_SharingGame)
                                 p.SCRT_SharingGame->Share();
                         })));
    Prop(list, P::BTN_LeaderBoard,
         place(RowButton(scene, root, "BTN_LeaderBoard", kBottomRight, {-kMargin - 380, kMargin}, false, "icon_rank",
                         nullptr, [hub] { hub->ShowLeaderboard(); })));
    // Passes the member and not its value, so OpenLink reads the address from the settings of the
    // platform current at the tap.
    Prop(list, P::BTN_OpenTheGoogleMarket,
         place(RowButton(scene, root, "BTN_OpenTheGoogleMarket", kBottomRight, {-kMargin - 570, kMargin}, false,
                         "icon_store", "Rate It!", [] { OpenLink(&engine::PlatformSettings::storePageUrl); })));
}

}  // namespace CanvasBuilder
