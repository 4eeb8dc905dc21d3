// The demonstration's overlay and the way out of the tutorial stage.
#include <array>

#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "characters/TouchEvent.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/text/LanguageData.hpp"
#include "frontend/Tutorial.hpp"
#include "frontend/UiKit.hpp"

namespace {

constexpr const char* kChargedHelp =
    "Tap on the enemy to attack until the charge is ready,\nthen swipe the screen to activate the charged attack.";

// Row = weapon kind: title, description.
const std::array<std::array<const char*, 2>, 8> kChargedAttack = {{
    {"", ""},
    {"Charged Attack : Sword", kChargedHelp},
    {"Charged Attack : Battle Axe", kChargedHelp},
    {"Charged Attack : Spear", kChargedHelp},
    {"Charged Attack : War Hammer", kChargedHelp},
    {"Charged Attack : Bow", kChargedHelp},
    {"Charged Attack : Staff", kChargedHelp},
    {"Charged Attack : Blade", kChargedHelp},
}};

const std::array<std::array<const char*, 2>, 8> kCombo = {{
    {"", ""},
    {"Sword combo", "Swipe down while in mid-air.\nA finishing grab attack is performed at the end."},
    {"Battle Axe combo",
     "Swipe down while in mid-air.\nAfter a series of hits in the air, a powerful blow is delivered at the end."},
    {"Spear combo", "Swipe down while in mid-air.\nEach time one stabs in succession, the attack becomes stronger."},
    {"War Hammer combo",
     "Swipe down while in mid-air.\nThe direction of the throwing Hammer\u2019s changes depending on the swipe angle."},
    {"Bow combo", "Swipe down while in mid-air."},
    {"Staff combo", "Swipe down while in mid-air."},
    {"Blade combo",
     "Throw the blade and then swipe towards it.\nThe direction of the blade\u2019s movement changes depending on the "
     "swipe angle.\nDeflecting the blade two times in a row will trigger a powerful attack."},
}};

const std::array<const char*, 2>& Row(const std::array<std::array<const char*, 2>, 8>& table, int kind) {
    if (kind < 0 || kind >= static_cast<int>(table.size())) kind = 0;
    return table[static_cast<size_t>(kind)];
}

}  // namespace

void Tutorial::ShowChargedAttack(int startWeaponId, const std::string& option) {
    if (TouchEvent::instance) TouchEvent::instance->StopCo();
    shown = true;
    demonstration = "ChargedAttack";
    demonstrationWeapon = startWeaponId;
    if (GO_Container) GO_Container->SetActive(true);
    // Only the help icon's start shows one weapon; the popup's runs through every kind from the sword.
    int kind = option == "singleLoop" ? Calc::KindOfWeapon(startWeaponId) : 1;
    SetText(Row(kChargedAttack, kind)[0], Row(kChargedAttack, kind)[1]);
}

void Tutorial::ShowCombo(int weaponID) {
    if (TouchEvent::instance) TouchEvent::instance->StopCo();
    shown = true;
    demonstration = "Combo";
    demonstrationWeapon = weaponIdForTutorial[0] != -1 ? weaponIdForTutorial[0] : weaponID;
    if (GO_Container) GO_Container->SetActive(true);
    int kind = Calc::KindOfWeapon(demonstrationWeapon);
    SetText(Row(kCombo, kind)[0], Row(kCombo, kind)[1]);
}

void Tutorial::Hide() {
    StopAllCoroutines();
    shown = false;
    demonstration.clear();
    if (GO_Container) GO_Container->SetActive(false);
}

void Tutorial::SetText(const std::string& title, const std::string& description) {
    if (TXT_Title) TXT_Title->text = LanguageData::Txt(title);
    if (TXT_Description) TXT_Description->text = LanguageData::Txt(description);
}

void Tutorial::ExitTutorial() {
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = weaponIdForTutorial[1];
    weaponIdForTutorial[0] = -1;
    for (auto& screen : RealTimeData::popupScreen) screen.reset();
    std::string back = returningScreenName;
    if (GM::instance) GM::instance->Init();
    CanvasList* hub = CanvasList::instance;
    if (!hub) return;
    if (back == "toEquipScreen") hub->Panel_Equip_Toggle(true);
    else if (back == "toUpgradeScreen") hub->Panel_Upgrade_Toggle(true);
}

engine::GameObject* Tutorial::BuildOverlay(engine::Scene& scene, engine::Transform* canvas, Tutorial& tutorial) {
    engine::ui::RectTransform* root = UiKit::Fill(scene, "TutorialOverlay", canvas, false);
    auto* title = UiKit::Element(scene, "Title", root->transform(), {0.5f, 1.0f}, {0.0f, -90.0f}, {1400.0f, 90.0f});
    tutorial.TXT_Title = UiKit::Label(scene, title->transform(), "", 56, engine::ui::TextAnchor::MiddleCenter,
                                      UiKit::kAccent, false, true);
    auto* text = UiKit::Element(scene, "Description", root->transform(), {0.5f, 1.0f}, {0.0f, -200.0f}, {1500.0f, 150.0f});
    tutorial.TXT_Description =
        UiKit::Label(scene, text->transform(), "", 32, engine::ui::TextAnchor::UpperCenter, engine::Color::white(), false);
    auto* exit = UiKit::MakeButton(scene, "BTN_ExitTutorial", root->transform(), {1.0f, 1.0f}, {-70.0f, -70.0f},
                                   {96.0f, 96.0f}, false, [] {
                                       if (Tutorial::instance) Tutorial::instance->ExitTutorial();
                                   });
    UiKit::Icon(scene, exit->transform(), "icon_close", 52.0f);
    tutorial.GO_Container = root->gameObject();
    return root->gameObject();
}
