#pragma once
#include <string>
#include <vector>

#include "core/MainCanvas.hpp"
#include "engine/core/Rect.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class AreaListScroller;
class ConcentrationCircleForUI;
class DeadScreenForHiddenBoss;

/// The hub of the UI canvas (singleton: the first to wake): every panel, title prop and head-up
/// text other components write to; it decides which title props show by the stored progress,
/// opens and closes the panels, names the open screen and runs the menu's pages.
class CanvasList final : public engine::Behaviour, public engine::Current<CanvasList, MainCanvas>, public MainCanvas {
public:
    static constexpr int kPropCount = 20;

    ~CanvasList() override {}
    void Awake() override { ClaimCurrent(); }

    /// Canvas rectangles in canvas units; entry 0 is the main canvas.
    std::vector<engine::Rect> TF_CanvasList;
    engine::Vec2 MainCanvasSize() const override {
        return TF_CanvasList.empty() ? engine::Vec2{} : TF_CanvasList.front().size();
    }

    // Scene references below are not owned; null where the scene has none.
    /// The title props by Consts::PropsForTitle; slot 18 stays null.
    std::vector<engine::GameObject*> GO_PropsForTitle = std::vector<engine::GameObject*>(kPropCount, nullptr);
    /// 0 equipment, 1 cape, 2 helm, 3 bracers, 4 boots, 5 gem boss.
    std::vector<ConcentrationCircleForUI*> SCRT_ConcentrationCircleForUI;
    engine::GameObject* GO_Panel_Equip = nullptr;
    engine::GameObject* GO_Panel_Upgrade = nullptr;
    engine::GameObject* GO_Panel_Menu = nullptr;
    engine::GameObject* GO_Panel_ModSelector = nullptr;
    engine::GameObject* GO_Panel_AreaSelector = nullptr;
    AreaListScroller* SCRT_AreaListScroller = nullptr;
    engine::ui::Text* TXT_Difficulty = nullptr;
    /// The running stage's score on the HUD.
    engine::ui::Text* TXT_Score = nullptr;
    /// Level of the running stage, until the HUD draws it.
    std::string TXT_Level;
    engine::GameObject* GO_JustTXT_HighestScore = nullptr;
    engine::ui::Text* TXT_HighestScore = nullptr;
    engine::ui::Text* TXT_PlayerRank = nullptr;
    engine::ui::Text* TXT_RankUpDown = nullptr;
    /// Captions of the challenge buttons: 0 helm, 1 bracers, 2 boots, 3 cape, 4 gem boss.
    std::vector<engine::ui::Text*> TXT_EarnNewEquipList = std::vector<engine::ui::Text*>(5, nullptr);
    engine::GameObject* GO_ShowGemCountForTheNextItem = nullptr;
    /// The stored gems on the next-item widget.
    engine::ui::Text* TXT_PlayerGem = nullptr;
    /// The next-item widget takes taps.
    bool BTN_ShowGemCountForTheNextItem = false;
    /// Shown while flying icons spawn.
    engine::GameObject* GO_AT_SpawningEffect = nullptr;
    engine::GameObject* GO_ResultScreen = nullptr;
    /// The video offers: five gems (equipment panel), power balls (upgrade panel), the revive.
    engine::GameObject* GO_PlayVideoRewardAdForEquip = nullptr;
    engine::GameObject* GO_PlayVideoRewardAdForUpgrade = nullptr;
    engine::GameObject* GO_PlayVideoRewardAdForResurrection = nullptr;
    engine::GameObject* GO_DeadScreenForHiddenBoss = nullptr;
    /// The list the equipment panel shows ("weaponList" ... "playerColorList"), empty before one.
    std::string ShowingKindOfEquipList;
    /// The list the upgrade panel shows ("beadItemList"), empty before it is built.
    std::string ShowingKindOfUpgradeItemList;
    /// The equipment panel's six tabs, its select-or-lock button and the shown piece's lines.
    std::vector<engine::ui::Image*> IMG_EquipSelectBtnList;
    engine::ui::Image* IMG_BTN_SelectTheEquip = nullptr;
    engine::ui::Text* TXT_EquipType = nullptr;
    engine::ui::Text* TXT_EquipName = nullptr;
    /// The upgrade panel's lines, gauge and video caption.
    engine::ui::Text* TXT_UpgradeItemPower = nullptr;
    engine::ui::Text* TXT_UpgradeItemName = nullptr;
    engine::ui::Image* IMG_UpgradeItemFillAmount = nullptr;
    engine::ui::Text* TXT_UpgradeItemFillAmount = nullptr;
    engine::ui::Text* TXT_AmountOfVideoRewardAdForUpgrade = nullptr;
    DeadScreenForHiddenBoss* SCRT_DeadScreenForHiddenBoss = nullptr;
    /// Settings switches: 0 master, 1 music, 2 voice, 3 pickup, 4 slow motion, 5 damage numbers.
    std::vector<engine::ui::Image*> IMG_BTN_SwtichList = std::vector<engine::ui::Image*>(6, nullptr);
    /// The menu's pages.
    std::vector<engine::GameObject*> GO_MenuList;
    /// 0 best score, 1 enemies killed, 2 deaths, 3 gems, 4 quests cleared.
    std::vector<engine::ui::Text*> TXT_StatList = std::vector<engine::ui::Text*>(5, nullptr);
    /// 0 the cloud-save line.
    std::vector<engine::ui::Text*> TXT_SettingsList = std::vector<engine::ui::Text*>(1, nullptr);

    static bool IsOpen(const engine::GameObject* panel) { return panel && panel->activeSelf(); }
    bool IsPropShown(int i) const;

    // ---- title props and rings (CanvasList.cpp) ----
    /// Shows the props whose progress rule holds (keeping the others as they are), or hides all.
    /// Nothing while a selector is open; nothing shown while a panel or the menu is open.
    void GO_PropsForTitle_Toggle(bool swt);
    /// Plays the attention rings that are due, on the title only.
    void ShowConcentrationCircleForUI();
    /// "title", "equip", "upgrade", "menu", "modSelector", "areaSelector", or empty (a stage).
    std::string GetCurrentScreenName() const;
    void ShowBtnOfCloakBoss(bool swt);
    void ShowBtnOfHelmBoss(bool swt);
    void ShowBtnOfBracersBoss(bool swt);
    void ShowBtnOfBootsBoss(bool swt);
    void ShowBtnOfGemBoss(bool swt);
    void ShowBtnOfTimeReward(bool swt);
    void ShowBtnOfUpgrade(bool swt);

    // ---- panels, menu and settings (CanvasListPanels.cpp) ----
    void Panel_Menu_Toggle();
    void Panel_Equip_Toggle(bool allowActiveTitle);
    void Panel_Upgrade_Toggle(bool allowActiveTitle);
    void Panel_ModSelector_Toggle();
    void Panel_AreaSelector_Toggle();
    void ShowMenuItem(int num);
    void ShowLeaderboard();
    void MasterSwtich_Toggle();
    void MusicSwtich_Toggle();
    void VoiceEffectSwtich_Toggle();
    void PickupSwtich_Toggle();
    void SlowMotionSwtich_Toggle();
    void DamageTextSwtich_Toggle();
    void ShowSwitches();
    void StatsTextSetting();
    void SettingsTextSetting();
    /// "URL_Privacy" or "URL_Terms" opens that page; any other string nothing.
    void TermsNPrivacy(const std::string& txt);

private:
    void SetProp(int i, bool on);
    void ShowChallenge(int prop, int caption, const char* text, bool swt);
    void ToggleSelector(engine::GameObject* panel);
    void PlayRing(int ring);
    void ToggleFlag(const char* key);
};
