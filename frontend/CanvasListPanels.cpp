// The hub's panels, the menu's pages and the settings switches.
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/SnapScrollerForUpgrade.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/GPGS.hpp"
#include "services/Popup_RequestAccept.hpp"

namespace {
// Opening the menu, a panel or a selector passes false; closing the equipment panel is the one
// call here that passes true.
void NewQuestEffect(bool on) {
    if (on)
        QuestManager::Get().ShowNewQuestEffect();
    else
        QuestManager::Get().OffNewQuestEffect();
}
}  // namespace

// One handler serves both directions and decides by the panel's own active state, so no separate
// open flag has to be kept in step. Does nothing in a scene without the menu.
void CanvasList::Panel_Menu_Toggle() {
    if (!GO_Panel_Menu) return;
    if (!GO_Panel_Menu->activeSelf()) {
        NewQuestEffect(false);
        GO_Panel_Menu->SetActive(true);
        GO_PropsForTitle_Toggle(false);
        // The three calls below read the stored values into the texts and switch pictures, so each
        // opening shows current figures instead of the ones the menu was built with.
        StatsTextSetting();
        SettingsTextSetting();
        ShowSwitches();
        return;
    }
    RealTimeData::etc[Consts::Etc::TouchedLogo] = 0;
    // The menu must be inactive before the props are asked for: GO_PropsForTitle_Toggle shows
    // nothing while the menu is open, so the reverse order would leave the title bare.
    GO_Panel_Menu->SetActive(false);
    GO_PropsForTitle_Toggle(true);
}

// Opens the equipment panel or closes it, by its active state. allowActiveTitle matters on closing
// only: true brings the title props back and may raise the rating request, false leaves the props
// hidden. The request needs both requestRatingShowed at 0 and an unlocked cloak number of at least
// 1.
void CanvasList::Panel_Equip_Toggle(bool allowActiveTitle) {
    if (!GO_Panel_Equip) return;
    if (!GO_Panel_Equip->activeSelf()) {
        NewQuestEffect(false);
        GO_Panel_Equip->SetActive(true);
        GO_PropsForTitle_Toggle(false);
        SnapScrollerForEquip& list = SnapScrollerForEquip::Get();
        // The weapon list is set up on the first opening only. firstON is set before the call, so
        // later openings skip it and keep whatever list was last shown.
        if (!list.firstON) {
            list.firstON = true;
            list.InitWeapons(-1);
        }
        // Runs on every opening, after the first-time setup, so the scroller already has its list.
        list.StartUpdate();
        return;
    }
    GO_Panel_Equip->SetActive(false);
    GO_PropsForTitle_Toggle(allowActiveTitle);
    // Written on every closing, whatever allowActiveTitle says.
    FileManager::SetInt("showConcentrationCircleForUI_Equip", 0);
    NewQuestEffect(true);
    // Only a closing to the title asks: the demonstration that closes the panel would run under it.
    if (allowActiveTitle && FileManager::GetInt("requestRatingShowed") == 0 &&
        FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber) >= 1)
        Popup_RequestAccept::Get().Show(0);
}

// Follows the same pattern as Panel_Equip_Toggle with the bead item list, but closing it touches
// neither the stored ring flag nor the rating request.
void CanvasList::Panel_Upgrade_Toggle(bool allowActiveTitle) {
    if (!GO_Panel_Upgrade) return;
    if (!GO_Panel_Upgrade->activeSelf()) {
        NewQuestEffect(false);
        GO_Panel_Upgrade->SetActive(true);
        GO_PropsForTitle_Toggle(false);
        SnapScrollerForUpgrade& list = SnapScrollerForUpgrade::Get();
        if (!list.firstON) {
            list.firstON = true;
            list.InitBeadItem(-1);
        }
        list.StartUpdate();
        return;
    }
    GO_Panel_Upgrade->SetActive(false);
    GO_PropsForTitle_Toggle(allowActiveTitle);
}

// The props cannot be switched while a selector shows: hide them first, show them after.
void CanvasList::ToggleSelector(engine::GameObject* panel) {
    if (!panel) return;
    if (!panel->activeSelf()) {
        NewQuestEffect(false);
        GO_PropsForTitle_Toggle(false);
        panel->SetActive(true);
        return;
    }
    panel->SetActive(false);
    GO_PropsForTitle_Toggle(true);
}

void CanvasList::Panel_ModSelector_Toggle() { ToggleSelector(GO_Panel_ModSelector); }

void CanvasList::Panel_AreaSelector_Toggle() { ToggleSelector(GO_Panel_AreaSelector); }

// Shows page num and hides the others; with num 1 the loop switches pages 0 and 2 off and page 1
// on. A number outside the list hides every page. Indexes follow the order in which BuildMenu
// pushes the pages.
void CanvasList::ShowMenuItem(int num) {
    for (size_t i = 0; i < GO_MenuList.size(); ++i)
        if (GO_MenuList[i]) GO_MenuList[i]->SetActive(static_cast<int>(i) == num);
}

void CanvasList::ShowLeaderboard() { GPGS::Get().ShowLeaderboard(); }

// Only the exact string "off" counts as off, so any other stored value flips to "off" on the next
// press. The new value is stored, passed to Audio, and then read back from storage by
// ShowSwitches.
void CanvasList::MasterSwtich_Toggle() {
    std::string swt = FileManager::GetString("masterSwitch") == "off" ? "on" : "off";
    FileManager::SetString("masterSwitch", swt);
    Audio::Get().MasterSwitch(swt);
    ShowSwitches();
}

void CanvasList::MusicSwtich_Toggle() {
    std::string swt = FileManager::GetString("musicSwitch") == "off" ? "on" : "off";
    FileManager::SetString("musicSwitch", swt);
    Audio::Get().MusicSwitch(swt);
    ShowSwitches();
}

// Turns 0 into 1 and any other value into 0. ShowSwitches tests for exactly 1, so writing only
// these two values keeps picture and flag in agreement.
void CanvasList::ToggleFlag(const char* key) {
    FileManager::SetInt(key, FileManager::GetInt(key) == 0 ? 1 : 0);
    ShowSwitches();
}

void CanvasList::VoiceEffectSwtich_Toggle() { ToggleFlag("noVoice"); }
void CanvasList::PickupSwtich_Toggle() { ToggleFlag("nopickup"); }
void CanvasList::SlowMotionSwtich_Toggle() { ToggleFlag("slowMotionOff"); }
void CanvasList::DamageTextSwtich_Toggle() { ToggleFlag("noDamageText"); }

// Redraws all six switches from storage, so a toggle has to store its new value before calling
// this. Entry i of the table belongs to image i: a true entry picks sprite 1, a false one sprite
// 0. With noVoice at 1, image 2 gets sprite 1.
void CanvasList::ShowSwitches() {
    const SpriteList empty;
    const SpriteList& sprites = Sprites::Get().switchONOFFList;
    // The music switch pairs its sprites the other way round from the master switch.
    const bool second[6] = {
        FileManager::GetString("masterSwitch") != "off",
        FileManager::GetString("musicSwitch") == "off",
        FileManager::GetInt("noVoice") == 1,
        FileManager::GetInt("nopickup") == 1,
        FileManager::GetInt("slowMotionOff") == 1,
        FileManager::GetInt("noDamageText") == 1,
    };
    for (size_t i = 0; i < IMG_BTN_SwtichList.size() && i < 6; ++i)
        if (engine::ui::Image* img = IMG_BTN_SwtichList[i]) img->sprite = Sprites::At(sprites, second[i] ? 1 : 0);
}

// Key i fills text i, so the order of the keys must match the rows that BuildMenu creates. The
// best score alone gets a "p" suffix: a stored 1200 reads "1200p".
void CanvasList::StatsTextSetting() {
    const char* keys[5] = {Consts::File::HighestScore, Consts::File::EnemiesKilled, Consts::File::Deaths,
                           Consts::File::PlayerGem, Consts::File::QuestsCleared};
    for (size_t i = 0; i < TXT_StatList.size() && i < 5; ++i) {
        if (!TXT_StatList[i]) continue;
        TXT_StatList[i]->text = std::to_string(FileManager::GetInt(keys[i])) + (i == 0 ? "p" : "");
    }
}

void CanvasList::SettingsTextSetting() {
    if (TXT_SettingsList.empty() || !TXT_SettingsList[0]) return;
    // The online check comes first, so the login state is not queried while offline. When either
    // test fails the line is emptied, which also clears an earlier message.
    bool signedIn = RealTimeData::IsOnline() && GPGS::Get().IsLoggedIn();
    TXT_SettingsList[0]->text = signedIn ? LanguageData::Txt("Activated save to cloud") : "";
}

void CanvasList::TermsNPrivacy(const std::string& txt) {
    engine::Platform* p = engine::Platform::Current();
    if (!p) return;
    const std::string notOpened = LanguageData::Txt("The page could not be opened");
    if (txt == "URL_Privacy")
        p->os().OpenUrlOrShowAddress(p->settings().privacyPolicyUrl, notOpened);
    else if (txt == "URL_Terms")
        p->os().OpenUrlOrShowAddress(p->settings().termsUrl, notOpened);
}
