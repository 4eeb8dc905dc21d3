// Building the equipment lists, the step routine, the swipe hint and choosing a piece. The
// refreshes of the shown pane are in SnapScrollerForEquipStats.cpp.
#include "frontend/SnapScrollerForEquip.hpp"

#include <algorithm>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/CarouselPanes.hpp"
#include "frontend/TutorialIcon.hpp"

namespace {

using File = Consts::File;

// Capes and colours have no sprite list and give null here; PaneCountOf and PaneSprite handle them
// before asking.
const SpriteList* ListOf(const std::string& kind) {
    const Sprites& s = Sprites::Get();
    if (kind == SnapScrollerForEquip::kWeapons) return &s.weaponSpriteList;
    if (kind == SnapScrollerForEquip::kHelms) return &s.helmSpriteList;
    if (kind == SnapScrollerForEquip::kBracers) return &s.bracersSpriteList;
    if (kind == SnapScrollerForEquip::kBoots) return &s.bootsSpriteList;
    return nullptr;
}

engine::Color Tint(Color32 c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); }

}  // namespace

int SnapScrollerForEquip::PaneCountOf(const std::string& kind) {
    if (kind == kCapes) return static_cast<int>(VariousInfo::cloakInfo.size());
    if (kind == kColours) return static_cast<int>(VariousInfo::productPlayerColorInfo.size());
    const SpriteList* list = ListOf(kind);
    return list ? static_cast<int>(list->size()) : 0;
}

const char* SnapScrollerForEquip::SelectionKeyOf(const std::string& kind) {
    if (kind == kWeapons) return File::SelectedWeaponID;
    if (kind == kHelms) return File::SelectedHelmID;
    if (kind == kBracers) return File::SelectedBracersID;
    if (kind == kBoots) return File::SelectedBootsID;
    if (kind == kCapes) return File::SelectedCloakID;
    if (kind == kColours) return File::SelectedPlayerColorID;
    return nullptr;
}

void SnapScrollerForEquip::StartUpdate() {
    // No pane index equals -1, so the pane in view counts as not yet shown.
    snap.currentSelectedPanID = -1;
    // The old routine must end first, or two loops would step the same snap and double its speed.
    StopCoroutine(co_);
    co_ = StartCoroutine(CarouselPanes::SnapRoutine(
        snap, scrollRect, [this] { return rectTransforms; }, [this] { ShowEquipStat(); }));
}

// The second argument is the tab's index in the hub's IMG_EquipSelectBtnList, so these numbers
// must follow the button order.
void SnapScrollerForEquip::InitWeapons(int n) { Build(kWeapons, 0, n); }
void SnapScrollerForEquip::InitHelm(int n) { Build(kHelms, 1, n); }
void SnapScrollerForEquip::InitBracers(int n) { Build(kBracers, 2, n); }
void SnapScrollerForEquip::InitBoots(int n) { Build(kBoots, 3, n); }
void SnapScrollerForEquip::InitCloak(int n) { Build(kCapes, 4, n); }
void SnapScrollerForEquip::InitPlayerColor(int n) { Build(kColours, 5, n); }

// Capes and colours share one picture per list and differ only by the tint from their table; gear
// has its own sprites and stays white. The tables are indexed directly, so i must be below
// PaneCountOf(kind).
const engine::Sprite* SnapScrollerForEquip::PaneSprite(const std::string& kind, int i, engine::Color& tint) const {
    tint = engine::Color::white();
    const Sprites& s = Sprites::Get();
    if (kind == kCapes) {
        tint = Tint(VariousInfo::cloakInfo[static_cast<size_t>(i)].C);
        return Sprites::At(s.etcSpriteList, 6);
    }
    if (kind == kColours) {
        tint = Tint(VariousInfo::productPlayerColorInfo[static_cast<size_t>(i)].C);
        return Sprites::At(s.etcSpriteList, 7);
    }
    const SpriteList* list = ListOf(kind);
    return list ? Sprites::At(*list, i) : nullptr;
}

void SnapScrollerForEquip::Build(const std::string& kind, int tab, int showItemNumber) {
    CanvasList& hub = CanvasList::Get();
    // For the list already shown, showItemNumber is ignored too, so the content does not move.
    if (hub.ShowingKindOfEquipList == kind) return;
    hub.ShowingKindOfEquipList = kind;
    // The tutorial icon belongs to the weapons, tab 0, and is hidden on leaving them.
    if (tab != 0 && SCRT_TutorialIcon) SCRT_TutorialIcon->ShowGO_TutorialIcon(false, 0, nullptr);
    ChangeColorSelectedEquipBtn(tab);

    snap.currentSelectedPanID = -1;
    // All lists share these copies. Without hiding them first, a shorter list would leave panes of
    // a longer one visible.
    for (size_t i = 0; i < instPans.size(); ++i) {
        instPans[i]->SetActive(false);
        if (i < images.size()) images[i]->color = engine::Color::white();
    }
    const bool weapons = kind == kWeapons;
    snap.variant.horizontal = false;
    // Layout reads these values, so they are set before it. With panOffset at 100, weapons stand
    // 200 + 100 + 0 = 300 apart and the rest 150 + 100 + 100 = 350. The radius of 50 is under half
    // of either, so at most one pane is in range at a time.
    snap.variant.paneSize = weapons ? engine::Vec2{200, 200} : engine::Vec2{150, 150};
    snap.variant.extraStep = weapons ? 0.0f : 100.0f;
    snap.variant.selectionRadius = 50.0f;
    snap.variant.scaleLow = 0.5f;
    snap.variant.scaleHigh = 1.2f;
    // A list longer than the copies cannot be shown whole: it keeps to the copies there are.
    snap.panCount = std::min(PaneCountOf(kind), static_cast<int>(std::min(instPans.size(), rectTransforms.size())));
    // Clears the positions of the previous list; Layout places no more panes than this allows.
    snap.Resize(snap.panCount);
    for (int i = 0; i < snap.panCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        instPans[k]->SetActive(true);
        // Weapon pictures are turned a quarter; the other lists must undo that on the shared
        // copies.
        rectTransforms[k]->SetLocalRotation(weapons ? 90.0f : 0.0f);
        if (k < images.size()) {
            engine::Color tint;
            images[k]->sprite = PaneSprite(kind, i, tint);
            images[k]->color = tint;
        }
    }
    snap.Layout(rectTransforms, snap.panCount);

    int p = showItemNumber;
    // The weapon choice is read from the running data, the others from the store. MoveTo limits a
    // number past the end of the list.
    if (p < 0)
        p = weapons ? RealTimeData::etc[Consts::Etc::SelectedWeaponID] : FileManager::GetInt(SelectionKeyOf(kind));
    if (scrollRect) snap.MoveTo(*scrollRect, p);
    // A hint still waiting for the previous list is dropped, and the wait starts afresh for this
    // one.
    StopCoroutine(helper_);
    helper_ = StartCoroutine(CO_Helper());
}

void SnapScrollerForEquip::ChangeColorSelectedEquipBtn(int num) {
    CanvasList& hub = CanvasList::Get();
    for (size_t i = 0; i < hub.IMG_EquipSelectBtnList.size(); ++i)
        if (engine::ui::Image* img = hub.IMG_EquipSelectBtnList[i])
            img->color = static_cast<int>(i) == num ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
}

void SnapScrollerForEquip::SelectedEquipID() {
    CanvasList& hub = CanvasList::Get();
    // locked_ starts true, so nothing can be chosen before a refresh has found the shown piece
    // open.
    if (locked_) return;
    const char* key = SelectionKeyOf(hub.ShowingKindOfEquipList);
    if (!key) return;
    const int p = snap.selectedPanID;
    FileManager::SetInt(key, p);
    // Build reads the weapon choice from here, so it has to change along with the stored one.
    if (hub.ShowingKindOfEquipList == kWeapons) RealTimeData::etc[Consts::Etc::SelectedWeaponID] = p;
    hub.Panel_Equip_Toggle(true);
    // Comes last, so the new choice is already stored when Init runs.
    GM::Get().Init();
}

void SnapScrollerForEquip::ShowTutorialIcon() {
    // Hands over the template of the shown weapon pane together with its index.
    if (SCRT_TutorialIcon) SCRT_TutorialIcon->ShowGO_TutorialIcon(true, snap.selectedPanID, SCRT_WeaponAbility);
}

void SnapScrollerForEquip::ShowHelper() {
    StopCoroutine(helper_);
    helper_ = StartCoroutine(CO_Helper());
}

void SnapScrollerForEquip::ShowGO_HelperForSwipeScroll(bool swt) {
    if (GO_HelperForSwipeScroll) GO_HelperForSwipeScroll->SetActive(swt);
}

void SnapScrollerForEquip::Scrolling(bool scroll) {
    if (scrollRect) snap.Scrolling(*scrollRect, scroll);
}

engine::Routine SnapScrollerForEquip::CO_Helper() {
    // A run stopped midway may have left the hint on, so each run starts by hiding it.
    ShowGO_HelperForSwipeScroll(false);
    // Gives the step routine time to update selectedPanID after a list is built, since MoveTo only
    // moves the content.
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    // The hint is for a list resting on its first pane. Once another pane is selected it is not
    // shown, or the loop below ends and hides it.
    if (snap.selectedPanID != 0) co_return;
    ShowGO_HelperForSwipeScroll(true);
    while (snap.selectedPanID == 0) co_await YieldInstructionCache::WaitForFixedUpdate;
    ShowGO_HelperForSwipeScroll(false);
}
