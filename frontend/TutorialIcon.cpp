/*
 * Builds a help icon in the given box and turns a tap on it into a tutorial for the chosen weapon.
 * ShowGO_TutorialIcon decides whether the icon appears and fills its inner buttons through
 * UseButton; Touched_TutorialIcon unfolds them; a button tap records the weapon in RealTimeData
 * and hands over to GM. Build must come first, since it creates the objects the other methods show
 * and hide. usedBtnID links the steps, counting the buttons filled since the last reset.
 */
#include "frontend/TutorialIcon.hpp"

#include "characters/ChargingGageController.hpp"
#include "characters/FighterContent.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/Tutorial.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kInnerButtons = 2;

bool WeaponListShown() { return CanvasList::Get().ShowingKindOfEquipList == SnapScrollerForEquip::kWeapons; }

bool ChargeSystemOn() { return ChargingGageController::Get().activeChagingingSystem; }

}  // namespace

TutorialIcon* TutorialIcon::Build(engine::Scene& scene, engine::Transform* box) {
    auto* self = box->gameObject()->AddComponent<TutorialIcon>();
    auto* root = UiKit::Element(scene, "GO_TutorialIcon", box, {0.5f, 0.5f}, {590, 230}, {110, 110}, false);
    auto* icon = UiKit::MakeButton(scene, "BTN_TutorialIcon", root->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96}, true,
                                   [self] { self->Touched_TutorialIcon(); });
    UiKit::Icon(scene, icon->transform(), "icon_help", 64, {}, UiKit::kAccentText);
    // The inner list drops below the icon; the animation unfolds it.
    auto* list = UiKit::Element(scene, "InnerTutorialList", root->transform(), {0.5f, 0.0f}, {-90, -10}, {280, 200},
                                true, {0.5f, 1.0f});
    for (int i = 0; i < kInnerButtons; ++i) {
        // Button 0 sits at -50 and button 1 at -146; at 86 high that leaves a gap of 10. No tap
        // handler is given here because UseButton sets it.
        auto* b = UiKit::MakeButton(scene, "BTN_InnerTutorial" + std::to_string(i), list->transform(), {0.5f, 1.0f},
                                    {0, -50.0f - 96.0f * static_cast<float>(i)}, {280, 86}, false, nullptr);
        self->BTN_InnerTutorialButtonTextList.push_back(UiKit::Label(
            scene, b->transform(), "", 32, engine::ui::TextAnchor::MiddleCenter, engine::Color::white(), false, true));
        self->BTN_InnerTutorialButtonList.push_back(b);
        b->gameObject()->SetActive(false);
    }
    list->gameObject()->SetActive(false);
    self->GO_InnerList = list->gameObject();
    self->GO_AT = root->gameObject();
    self->at = root->gameObject()->AddComponent<engine::Animator>();
    self->at->SetController(FighterContent::Library().FindController("TutorialIcon"));
    // Unscaled time keeps the icon's animation running while the game's time scale is 0.
    self->at->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return self;
}

void TutorialIcon::ShowGO_TutorialIcon(bool swt, int selectedpanid, const WeaponAbility* scrt) {
    if (!swt) {
        if (GO_AT) GO_AT->SetActive(false);
        return;
    }
    SCRT_WeaponAbility = scrt;
    selectedPanID = selectedpanid;
    // On another list the icon stays as it was, though the weapon and panel number are already
    // stored.
    if (!WeaponListShown()) return;
    const bool combo = scrt && scrt->comboLevel > 0;
    // Weapon id 0 never gets the icon. For others one demonstration is enough, so a weapon with
    // comboLevel 0 still shows it while the charge system is on.
    if (!scrt || scrt->weaponID == 0 || (!ChargeSystemOn() && !combo)) {
        if (GO_AT) GO_AT->SetActive(false);
        return;
    }
    // Folded until the icon is tapped, so that its buttons never catch a touch meant for the list.
    if (GO_InnerList) GO_InnerList->SetActive(false);
    for (engine::ui::Button* b : BTN_InnerTutorialButtonList) b->gameObject()->SetActive(false);
    // Reset before filling, so a lone combo takes button 0 rather than leaving a gap.
    usedBtnID = 0;
    if (ChargeSystemOn()) UseButton(Consts::Popup::ChargedAttack);
    if (combo) UseButton(Consts::Popup::Combo);
    if (GO_AT) GO_AT->SetActive(true);
    if (at) at->Play("TutorialIcon_Show", -1, 0.0f);
}

void TutorialIcon::UseButton(const char* kind) {
    const auto i = static_cast<size_t>(usedBtnID);
    if (i >= BTN_InnerTutorialButtonList.size()) return;
    engine::ui::Button* b = BTN_InnerTutorialButtonList[i];
    if (i < BTN_InnerTutorialButtonTextList.size()) BTN_InnerTutorialButtonTextList[i]->text = LanguageData::Txt(kind);
    // Buttons are reused for different weapons; an old listener left in place would start its
    // demonstration as well.
    b->onClick.RemoveAllListeners();
    std::string k = kind;
    b->onClick.AddListener([this, k] { TouchedInnerTutorialButton(k); });
    b->gameObject()->SetActive(true);
    ++usedBtnID;
}

void TutorialIcon::Touched_TutorialIcon() {
    if (GO_InnerList) GO_InnerList->SetActive(true);
    if (at) at->Play("TutorialIcon_OpenInnerTutorialListContainer", -1, 0.0f);
}

void TutorialIcon::TouchedInnerTutorialButton(const std::string& kind) {
    // After the first tap the stage is Tutorial, so a second cannot save the demonstrated weapon
    // as the one to restore.
    if (!WeaponListShown() || RealTimeData::kindOfStage == Consts::Stage::Tutorial) return;
    auto& selected = RealTimeData::etc[Consts::Etc::SelectedWeaponID];
    // Saved before the overwrite, as selected is a reference: with 12 selected and panel 31, slot
    // 1 gets 12 and the selection becomes 31 until ExitTutorial puts 12 back.
    Tutorial::Get().weaponIdForTutorial[1] = selected;
    selected = selectedPanID;
    RealTimeData::kindOfStage = Consts::Stage::Tutorial;
    RealTimeData::popupScreen[0] = kind;
    if (kind == Consts::Popup::ChargedAttack)
        GM::Get().TutorialStart(kind, "singleLoop");
    else
        GM::Get().TutorialStart(kind, "");
}

bool TutorialIcon::iconShown() const { return GO_AT && GO_AT->activeSelf(); }
