/*
 * Turns stored progress into what the title screen shows. GO_PropsForTitle_Toggle walks the props
 * and hands the conditional buttons to the ShowBtnOf functions, which compare unlock counts, gems
 * and score with their thresholds. Once the props are set, the attention rings look at which of
 * them are visible and play where something new is on offer. The values behind FileManager are the
 * shared state, and a few are written here to remember offers made and rings played.
 */
#include "frontend/CanvasList.hpp"

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/ConcentrationCircleForUI.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/AdMobCtrl.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {

using P = Consts::PropsForTitle;

int StoredInt(const char* key) { return FileManager::GetInt(key); }

bool PopupOpen() { return CanvasList::IsOpen(GM::Get().GO_PopupNewItemContainer); }

// With n pieces of a kind unlocked, the next piece's challenge opens once the gems reach its price.
bool ArmourChallengeOpen(const char* unlockedKey, std::vector<Equip> AllEquipInfo::*list) {
    // The pointer to member lets the three armour kinds share one test. With 2 unlocked, row 3 is
    // the candidate: priced at 450, it opens at 450 gems. Once next reaches the size nothing is
    // left to win, so the bounds test must come before rows[next].
    const std::vector<Equip>& rows = AllEquipInfo::Get().*list;
    size_t next = static_cast<size_t>(StoredInt(unlockedKey)) + 1;
    return next < rows.size() && StoredInt(Consts::File::PlayerGem) >= rows[next].price;
}

}  // namespace

bool CanvasList::IsPropShown(int i) const {
    return i >= 0 && i < static_cast<int>(GO_PropsForTitle.size()) && IsOpen(GO_PropsForTitle[static_cast<size_t>(i)]);
}

void CanvasList::SetProp(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(GO_PropsForTitle.size())) return;
    if (engine::GameObject* prop = GO_PropsForTitle[static_cast<size_t>(i)]) prop->SetActive(on);
}

// Showing is refused while the equipment, upgrade or menu panel is open, and an open selector
// refuses both directions. A refused call also leaves the score and gem texts and the rings
// untouched.
void CanvasList::GO_PropsForTitle_Toggle(bool swt) {
    if (swt && (IsOpen(GO_Panel_Equip) || IsOpen(GO_Panel_Upgrade) || IsOpen(GO_Panel_Menu))) return;
    if (IsOpen(GO_Panel_AreaSelector) || IsOpen(GO_Panel_ModSelector)) return;
    for (int i = 0; i < kPropCount; ++i) {
        if (!swt) {
            SetProp(i, false);
            continue;
        }
        // Showing mostly only adds: a prop whose condition fails is left as it was, not switched
        // off.
        switch (i) {
            case P::CenterTitle:
                if (StoredInt("maxAmountOfQuest0") == 0) SetProp(i, true);
                break;
            case P::TapToStart:
                if (!PopupOpen()) SetProp(i, true);
                break;
            case P::BTN_Equip:
            case P::BTN_Menu:
            case P::JustTXT_HighestScore:
            case P::BTN_LeaderBoard:
            case P::BTN_SharingGame: SetProp(i, true); break;
            case P::PlayerRank:
                if (StoredInt("NoGPGS") == 0) SetProp(i, true);
                break;
            case P::BTN_OpenTheGoogleMarket:
                if (StoredInt(Consts::File::CurrentUnlockedCloakNumber) >= 3) SetProp(i, true);
                break;
            case P::BTN_PlayCloakBossStage: ShowBtnOfCloakBoss(true); break;
            case P::BTN_PlayBracersBossStage: ShowBtnOfBracersBoss(true); break;
            case P::BTN_PlayBootsBossStage: ShowBtnOfBootsBoss(true); break;
            case P::ShowGemCountForTheNextItem:
                if (engine::GameObject* widget = GO_PropsForTitle[static_cast<size_t>(i)]) {
                    // Resets the x and y scale to 1, whatever the widget was left at, and keeps z.
                    engine::Vec3 s = widget->transform()->localScale();
                    widget->transform()->SetLocalScale({1.0f, 1.0f, s.z});
                }
                SetProp(i, true);
                break;
            case P::BTN_PlayHelmBossStage: ShowBtnOfHelmBoss(true); break;
            case P::QuestContainerForTitle:
                // Quests and centre title exclude each other: maxAmountOfQuest0 at 0 shows the
                // title, another value the quests. A title still visible from before is switched
                // off here, since its own case only switches it on.
                if (StoredInt("maxAmountOfQuest0") != 0 && !PopupOpen()) {
                    SetProp(i, true);
                    if (IsPropShown(P::CenterTitle)) SetProp(P::CenterTitle, false);
                }
                break;
            case P::TimeReward: ShowBtnOfTimeReward(true); break;
            case P::BTN_PlayGemBossStage: ShowBtnOfGemBoss(true); break;
            case P::NetworkNotConnection:
                if (!RealTimeData::IsOnline()) {
                    SetProp(i, true);
                    AdMobCtrl::Get().CheckingNetwork();
                }
                break;
            case P::BTN_Upgrade: ShowBtnOfUpgrade(true); break;
            default: break;
        }
    }
    if (TXT_HighestScore) TXT_HighestScore->text = std::to_string(StoredInt(Consts::File::HighestScore));
    if (TXT_PlayerGem) TXT_PlayerGem->text = std::to_string(StoredInt(Consts::File::PlayerGem));
    if (swt) ShowConcentrationCircleForUI();
}

// The caption must be a valid index of TXT_EarnNewEquipList, whose order differs from the ring
// numbers: the cape is caption 3 but ring 1. The text is written even when hiding.
void CanvasList::ShowChallenge(int prop, int caption, const char* text, bool swt) {
    SetProp(prop, swt);
    if (engine::ui::Text* t = TXT_EarnNewEquipList[static_cast<size_t>(caption)]) t->text = LanguageData::Txt(text);
}

void CanvasList::ShowBtnOfCloakBoss(bool swt) {
    // The marker only rises, so a challenge once offered stays until the cape is won.
    int c = StoredInt(Consts::File::CurrentUnlockedCloakNumber);
    // The score needed grows with the areas unlocked. With c = 1, a base of 100 and 2 areas it is
    // 100 * 3 = 300, so a best score of 350 sets the marker to 2. A third area lifts the bar to
    // 400, yet the marker keeps the offer until c itself becomes 2.
    if (c + 1 < static_cast<int>(VariousInfo::cloakInfo.size()) &&
        StoredInt(Consts::File::HighestScore) >= VariousInfo::cloakBossAppearHighscoreList[static_cast<size_t>(c)] *
                                                     (StoredInt(Consts::File::CurrentUnlockedAreaNumber) + 1))
        FileManager::SetInt("showChallengingCloakIconNumber", c + 1);
    if (StoredInt("showChallengingCloakIconNumber") > c)
        ShowChallenge(P::BTN_PlayCloakBossStage, 3, "New cape challenge", swt);
}

// While the challenge is closed this changes nothing, so passing false hides the button only if
// the price is still met; bracers and boots work the same way.
void CanvasList::ShowBtnOfHelmBoss(bool swt) {
    if (ArmourChallengeOpen(Consts::File::CurrentUnlockedHelmNumber, &AllEquipInfo::helmList))
        ShowChallenge(P::BTN_PlayHelmBossStage, 0, "New helm challenge", swt);
}

void CanvasList::ShowBtnOfBracersBoss(bool swt) {
    if (ArmourChallengeOpen(Consts::File::CurrentUnlockedBracersNumber, &AllEquipInfo::bracersList))
        ShowChallenge(P::BTN_PlayBracersBossStage, 1, "New bracers challenge", swt);
}

void CanvasList::ShowBtnOfBootsBoss(bool swt) {
    if (ArmourChallengeOpen(Consts::File::CurrentUnlockedBootsNumber, &AllEquipInfo::bootsList))
        ShowChallenge(P::BTN_PlayBootsBossStage, 2, "New boots challenge", swt);
}

void CanvasList::ShowBtnOfGemBoss(bool swt) {
    // Needs 30 gems more than the stored count: with 120 stored, the offer opens at 150.
    if (StoredInt(Consts::File::PlayerGem) >= StoredInt(Consts::File::CurrentGemCountForGemBoss) + 30)
        ShowChallenge(P::BTN_PlayGemBossStage, 4, "Unknown enemy challenge", swt);
}

void CanvasList::ShowBtnOfTimeReward(bool swt) {
    if (StoredInt(Consts::File::FirstPlay) > 0) SetProp(P::TimeReward, swt);
}

void CanvasList::ShowBtnOfUpgrade(bool swt) {
    if (StoredInt(Consts::File::CurrentUnlockedCloakNumber) > 2) SetProp(P::BTN_Upgrade, swt);
}

std::string CanvasList::GetCurrentScreenName() const {
    // The menu button stands for the whole title because the toggle shows it without a condition
    // of its own. The first match wins, and an empty string means none of these is visible.
    if (IsPropShown(P::BTN_Menu)) return "title";
    if (IsOpen(GO_Panel_Equip)) return "equip";
    if (IsOpen(GO_Panel_Upgrade)) return "upgrade";
    if (IsOpen(GO_Panel_Menu)) return "menu";
    if (IsOpen(GO_Panel_ModSelector)) return "modSelector";
    if (IsOpen(GO_Panel_AreaSelector)) return "areaSelector";
    return {};
}

void CanvasList::PlayRing(int ring) {
    if (ring < static_cast<int>(SCRT_ConcentrationCircleForUI.size()))
        if (ConcentrationCircleForUI* c = SCRT_ConcentrationCircleForUI[static_cast<size_t>(ring)]) c->Show();
}

void CanvasList::ShowConcentrationCircleForUI() {
    if (GetCurrentScreenName() != "title") return;
    if (StoredInt("showConcentrationCircleForUI_Equip") == 1) {
        FileManager::SetInt("showConcentrationCircleForUI_Equip", 0);
        PlayRing(0);
    }
    struct Challenge {
        int prop;
        const char* key;
        const char* count;
        int ring;
    };
    // Each challenge's ring plays once per unlock level.
    for (Challenge c : {Challenge{P::BTN_PlayCloakBossStage, "showConcentrationCircleForUI_Cloak",
                                  Consts::File::CurrentUnlockedCloakNumber, 1},
                        Challenge{P::BTN_PlayHelmBossStage, "showConcentrationCircleForUI_Helm",
                                  Consts::File::CurrentUnlockedHelmNumber, 2},
                        Challenge{P::BTN_PlayBracersBossStage, "showConcentrationCircleForUI_Bracers",
                                  Consts::File::CurrentUnlockedBracersNumber, 3},
                        Challenge{P::BTN_PlayBootsBossStage, "showConcentrationCircleForUI_Boots",
                                  Consts::File::CurrentUnlockedBootsNumber, 4}}) {
        int count = StoredInt(c.count);
        // The key holds the lowest count that may play next. At count 1 with key 0 the ring plays
        // and the key becomes 2; 1 >= 2 then blocks it until another unlock makes the count 2.
        if (IsPropShown(c.prop) && count >= StoredInt(c.key)) {
            FileManager::SetInt(c.key, count + 1);
            PlayRing(c.ring);
        }
    }
    int gemThreshold = StoredInt(Consts::File::CurrentGemCountForGemBoss) + 30;
    // Here the stored value is the threshold itself: after playing at 150 the ring stays quiet
    // until the threshold rises above 150.
    if (IsPropShown(P::BTN_PlayGemBossStage) && StoredInt("showConcentrationCircleForUI_GemBoss") < gemThreshold) {
        FileManager::SetInt("showConcentrationCircleForUI_GemBoss", gemThreshold);
        PlayRing(5);
    }
}
