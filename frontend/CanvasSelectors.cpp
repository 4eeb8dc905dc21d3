// The two carousels of the selectors: panes in a horizontal scroll view, a ring for a newly
// opened pane, a progress line under each, and one play-or-lock button under the list.
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/AreaListScroller.hpp"
#include "frontend/CanvasBuilder.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ModListScroller.hpp"
#include "frontend/UiKit.hpp"

namespace CanvasBuilder {

namespace {

namespace ui = engine::ui;
using ui::TextAnchor;

// The widgets of one carousel, gathered by Build. Index i in each vector is pane i, so the vectors
// must keep equal lengths and the same order. The pointers refer to objects in the scene and
// nothing here frees them.
struct Carousel {
    ui::ScrollRect* view = nullptr;
    std::vector<engine::GameObject*> panes, plays, rings;
    std::vector<ui::Image*> lineBG, lineFill, squares;
    std::vector<ui::Text*> captions, names, needs;
    ui::Image* playOrLock = nullptr;
    engine::GameObject* touchZone = nullptr;
};

// Builds the parts both selectors share and returns them for the caller to copy into its own
// scroller. The play callback is copied into each pane's button and moved into the shared one at
// the end, so that move has to stay after the loop. Both callbacks run long after Build returns,
// so whatever they capture must outlive the widgets.
Carousel Build(engine::Scene& scene, engine::Transform* box, int panes, std::function<void()> play,
               std::function<void(bool)> scrolling) {
    Carousel c;
    auto* viewport = UiKit::Element(scene, "ScrollView", box, {0.5f, 0.5f}, {0, 20}, {1320, 560});
    auto* back = viewport->gameObject()->AddComponent<ui::Image>();
    back->color = {0, 0, 0, 0};  // takes the drags between panes
    // Clips the panes to the 1320 by 560 viewport; without it the row would draw over the rest of
    // the box.
    viewport->gameObject()->AddComponent<ui::RectMask2D>();
    // The content stays 400 by 400, the size of a single pane, however many panes it holds. Each
    // pane is created at its centre and Build sets no spacing.
    auto* content = UiKit::Element(scene, "Content", viewport->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    c.view = viewport->gameObject()->AddComponent<ui::ScrollRect>();
    c.view->content = content;
    c.view->vertical = false;
    // Bounds taken from the content would be those of one pane, so the view must not limit the
    // movement to them.
    c.view->movementType = ui::MovementType::Unrestricted;
    // Tells the owner when a drag starts and ends, which lets it hold back its own movement of the
    // list meanwhile.
    c.view->onBeginDrag.AddListener([scrolling] { scrolling(true); });
    c.view->onEndDrag.AddListener([scrolling] { scrolling(false); });

    for (int i = 0; i < panes; ++i) {
        auto* pane =
            UiKit::Element(scene, "Pane" + std::to_string(i), content->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
        c.squares.push_back(UiKit::Picture(*pane->gameObject(), "panel", UiKit::kPanel));
        auto* ring =
            UiKit::Element(scene, "CircleElectric", pane->transform(), {0.5f, 0.5f}, {0, 0}, {470, 470}, false);
        // At 470 the ring reaches 35 units past each side of the 400 pane, so it must not catch
        // pointer input meant for what lies around it.
        UiKit::Picture(*ring->gameObject(), "ui_ring", UiKit::kGem)->raycastTarget = false;
        c.rings.push_back(ring->gameObject());

        auto* caption = UiKit::Element(scene, "TXT_Condition", pane->transform(), {0.5f, 1.0f}, {0, -60}, {360, 50});
        c.captions.push_back(
            UiKit::Label(scene, caption->transform(), "", 30, TextAnchor::MiddleCenter, UiKit::kMuted, false, true));
        auto* name = UiKit::Element(scene, "TXT_Name", pane->transform(), {0.5f, 0.5f}, {0, 30}, {370, 90});
        c.names.push_back(
            UiKit::Label(scene, name->transform(), "", 40, TextAnchor::MiddleCenter, UiKit::kAccent, false, true));
        auto* need = UiKit::Element(scene, "TXT_Needs", pane->transform(), {0.5f, 0.5f}, {0, -60}, {370, 80});
        ui::Text* needText =
            UiKit::Label(scene, need->transform(), "", 26, TextAnchor::MiddleCenter, engine::Color::white(), false);
        // "<sprite=3>" in a gem requirement is the gem picture.
        needText->spriteSheet = {nullptr, nullptr, nullptr, engine::SpriteLibrary::Find("gem")};
        c.needs.push_back(needText);

        auto* lineBack = UiKit::Element(scene, "IMG_BorderLineBG", pane->transform(), {0.5f, 0.0f}, {0, 40}, {320, 14});
        // The progress line is a plain bar: the panel picture is dark and would hide its tint.
        ui::Image* lineBG = lineBack->gameObject()->AddComponent<ui::Image>();
        lineBG->color = {1, 1, 1, 0.195f};
        lineBG->raycastTarget = false;
        c.lineBG.push_back(lineBG);
        // Has the same anchor, offset and size as the line behind it and is created later, so it
        // draws exactly on top.
        auto* lineFill =
            UiKit::Element(scene, "IMG_BorderLineFiller", pane->transform(), {0.5f, 0.0f}, {0, 40}, {320, 14});
        ui::Image* fill = lineFill->gameObject()->AddComponent<ui::Image>();
        // As a filled image the bar is cut by its fill amount and not resized: 0.25 shows 80 of
        // the 320 units.
        fill->type = ui::ImageType::Filled;
        fill->fillMethod = ui::FillMethod::Horizontal;
        fill->SetFillAmount(0);
        fill->raycastTarget = false;
        c.lineFill.push_back(fill);

        // The pane itself plays once it is the selected one; a drag on it still moves the list.
        auto* tap =
            UiKit::MakeButton(scene, "BTN_Play", pane->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400}, false, play);
        // Only the colour is cleared. The image has to stay, since it is what the pointer hits,
        // and the pane's picture shows through it.
        tap->gameObject()->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
        // The button objects are kept so that they can be switched per pane, as
        // CarouselPanes::AllowTouchOnly does to leave just the selected pane playable.
        c.plays.push_back(tap->gameObject());
        c.panes.push_back(pane->gameObject());
    }

    auto* zone =
        UiKit::MakeButton(scene, "BTN_PlayOrLock", box, {0.5f, 0.0f}, {0, 95}, {150, 110}, true, std::move(play));
    // The icon is kept apart from its button because its sprite changes between play and lock
    // while the button stays the same.
    c.playOrLock = UiKit::Icon(scene, zone->gameObject()->GetComponent<ui::RectTransform>()->transform(), "ui_play", 64,
                               {0, 0}, UiKit::kAccentText);
    c.touchZone = zone->gameObject();
    return c;
}

}  // namespace

void BuildModList(engine::Scene& scene, CanvasList& list, engine::Transform* box) {
    (void)list;
    // The scroller is added before Build because its panCount decides how many panes are made and
    // both callbacks hold its pointer. It lives on the box, like the widgets that call it.
    auto* mods = box->gameObject()->AddComponent<ModListScroller>();
    Carousel c = Build(
        scene, box, mods->panCount, [mods] { mods->BTN_PlayTheMod(); }, [mods](bool s) { mods->Scrolling(s); });
    mods->modList = c.view;
    mods->GO_BTN_ModList = c.panes;
    mods->GO_BTN_PlayTheModList = c.plays;
    mods->GO_CircleElectricList = c.rings;
    mods->IMG_ModBorderLineFillerList = c.lineFill;
    mods->IMG_SquaretBGList = c.squares;
    mods->TXT_ModConditionList = c.captions;
    mods->TXT_ModNameList = c.names;
    mods->TXT_NeedsList = c.needs;
    mods->IMG_PlayOrLock = c.playOrLock;
    mods->GO_BTN_PlayOrLockTouchZone = c.touchZone;
    for (auto* bg : c.lineBG) bg->color = {1, 1, 1, 0.195f};
    // The areas' card shows a fight on the plateau above its name.
    if (!c.panes.empty()) {
        // Pane 0 is the areas' card, so this relies on the order of the panes in the list.
        engine::Transform* pane = c.panes[0]->transform();
        // With its pivot at the top edge the picture hangs from 18 to 208 units below the top of
        // the pane.
        auto* picture =
            UiKit::Element(scene, "IMG_AreaPicture", pane, {0.5f, 1.0f}, {0, -18}, {360, 190}, true, {0.5f, 1.0f});
        UiKit::Picture(*picture->gameObject(), "ui_mode_area")->raycastTarget = false;
        // The label is a child of TXT_Name, so the holder to move is the label's parent. Lowering
        // it from 30 above the centre to 60 below makes room for the picture.
        if (auto* name = c.names[0]->transform()->parent()->gameObject()->GetComponent<ui::RectTransform>())
            name->SetAnchoredPosition({0, -60});
    }
}

// Works like BuildModList, but also hands over the line backs, registers the scroller in the
// canvas list and adds the difficulty button.
void BuildAreaList(engine::Scene& scene, CanvasList& list, engine::Transform* box) {
    auto* areas = box->gameObject()->AddComponent<AreaListScroller>();
    // The number of panes is fixed here from entry 0 of showingPanCount; a later change of that
    // entry adds no pane.
    Carousel c = Build(
        scene, box, areas->showingPanCount[0], [areas] { areas->BTN_PlayTheArea(); },
        [areas](bool s) { areas->Scrolling(s); });
    areas->areaList = c.view;
    areas->GO_BTN_AreaList = c.panes;
    areas->GO_BTN_PlayTheAreaList = c.plays;
    areas->GO_CircleElectricList = c.rings;
    areas->IMG_AreaBorderLineBGList = c.lineBG;
    areas->IMG_AreaBorderLineFillerList = c.lineFill;
    areas->IMG_SquaretBGList = c.squares;
    areas->TXT_AreaConditionList = c.captions;
    areas->TXT_AreaNameList = c.names;
    areas->TXT_NeedsList = c.needs;
    areas->IMG_PlayOrLock = c.playOrLock;
    areas->GO_BTN_PlayOrLockTouchZone = c.touchZone;
    list.SCRT_AreaListScroller = areas;

    auto* toggle = UiKit::MakeButton(scene, "BTN_Difficulty", box, {0.0f, 1.0f}, {150, -70}, {240, 80}, false,
                                     [areas] { areas->DifficultOfArea_Toggle(); });
    // The label is stored in the list so that its text can follow the difficulty; "NORMAL" is just
    // the text it starts with.
    list.TXT_Difficulty = UiKit::Label(scene, toggle->gameObject()->GetComponent<ui::RectTransform>()->transform(),
                                       "NORMAL", 32, TextAnchor::MiddleCenter, UiKit::kAccent, false, true);
}

}  // namespace CanvasBuilder
