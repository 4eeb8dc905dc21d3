/*
 * Adds gems and beads to the save, and unlocks weapons, armour and cloaks one step at a time. Each
 * unlock shows the new item in a popup and then stores the raised number, so saved progress is the
 * highest unlocked index of its kind. Some unlocks also fill RealTimeData::popupScreen and the
 * tutorial's weapon ids, and CheckUnlockingSkill uses that shared state to show the matching skill
 * popup. Cloak progress can also be recomputed once from the high score.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/Tutorial.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
using File = Consts::File;

// The list is passed as a pointer to member, so callers can pick one without fetching the Sprites
// object themselves.
const engine::Sprite* SpriteOf(SpriteList Sprites::*list, int i) { return Sprites::At(Sprites::Get().*list, i); }

const std::vector<WeaponAbility*>* WeaponList() {
    Pool* pool = Generator::Get().pool;
    return pool ? &pool->SCRT_WeaponAbilityList : nullptr;
}

// Every kind other than helm and bracers falls through to boots. ArmourSprites must keep the same
// mapping, or a popup would pair one item's name with another's picture.
const std::vector<Equip>* ArmourList(const std::string& kind) {
    AllEquipInfo& info = AllEquipInfo::Get();
    if (kind == Consts::Equip::Helm) return &info.helmList;
    if (kind == Consts::Equip::Bracers) return &info.bracersList;
    return &info.bootsList;
}

SpriteList Sprites::*ArmourSprites(const std::string& kind) {
    if (kind == Consts::Equip::Helm) return &Sprites::helmSpriteList;
    if (kind == Consts::Equip::Bracers) return &Sprites::bracersSpriteList;
    return &Sprites::bootsSpriteList;
}

void ShowPopup(const std::string& kind, const engine::Sprite* spr, const std::string& name,
               const std::string& description) {
    PopupNewItem::Get().Show(kind, spr, "NEW", name, description);
}
}  // namespace

void GM::AddGem(int addAmount) {
    int total = FileManager::GetInt(File::PlayerGem) + addAmount;
    int backup = FileManager::GetInt(File::PlayerGemBackup);
    // The backup is a floor for the gem count. With 100 in both, adding 20 stores 120 in both.
    // With 50 gems and a backup of 120, adding 20 gives 70, which is below the backup, so the
    // total becomes 140 and the backup stays at 120.
    if (total < backup)
        total = backup + addAmount;
    else
        FileManager::SetInt(File::PlayerGemBackup, total);
    Crt::Put(File::PlayerGem, total, false, false);
}

void GM::AddBeadItem(const std::string& beadID, int addAmount) {
    const auto& rows = VariousInfo::allBeadInfoForPlay;
    // The cap is the needAmount of the second-to-last row, so the table must have at least two
    // rows. With a cap of 50, holding 48 and adding 5 stores 50.
    const int cap = rows[rows.size() - 2].needAmount;
    int count = Crt::Get(beadID);
    int next = count + addAmount > cap ? cap : count + addAmount;
    Crt::Put(beadID, next, true, false);
}

// Unlocks at most one weapon per call, the one right after the saved number, and waits while the
// popup container is open. The price is a threshold: the gems are compared with it but not spent.
void GM::CheckMoreUnlockingEquips() {
    if (GO_PopupNewItemContainer && GO_PopupNewItemContainer->activeSelf()) return;
    ShowGemCountForTheNextItem::Get().Show();
    const std::vector<WeaponAbility*>* list = WeaponList();
    if (!list) return;
    int index = FileManager::GetInt(File::CurrentUnlockedWeaponNumber) + 1;
    if (index < 0 || index >= static_cast<int>(list->size())) return;
    const WeaponAbility* w = (*list)[static_cast<size_t>(index)];
    if (!w || FileManager::GetInt(File::PlayerGem) < w->price) return;

    FileManager::SetInt(File::ShowConcentrationCircleForUI_Equip, 1);
    ShowPopup(Consts::Equip::Weapon, SpriteOf(&Sprites::weaponSpriteList, index), w->equipName, w->equipType);
    FileManager::SetInt(File::CurrentUnlockedWeaponNumber, index);
    // A "Glossy" weapon with combo level 1 also queues the combo popup. Both the new weapon and
    // the selected one are stored, the first for the lesson and its title.
    if (w->equipName.find("Glossy") != std::string::npos && w->comboLevel == 1) {
        RealTimeData::popupScreen[0] = Consts::Popup::Combo;
        RealTimeData::popupScreen[2] = std::nullopt;
        Tutorial::Get().weaponIdForTutorial = {index, RealTimeData::etc[Consts::Etc::SelectedWeaponID]};
    }
}

// Returns the number held before the unlock, or -1 when no next item exists. With five items, a
// saved 3 unlocks index 4 and returns 3, while a saved 4 returns -1. A nonzero onlyCheck gives the
// answer without touching the save or showing a popup.
int GM::UnlockArmour(const char* key, const char* kind, int onlyCheck) {
    const std::vector<Equip>* list = ArmourList(kind);
    int n = FileManager::GetInt(key);
    if (!list || n + 1 >= static_cast<int>(list->size())) return -1;
    if (onlyCheck != 0) return n;
    if (n + 1 < 0) return -1;

    const std::string k = kind;
    FileManager::SetInt(File::ShowConcentrationCircleForUI_Equip, 1);
    if (k == Consts::Equip::Boots && GO_PopupNewItemContainer) GO_PopupNewItemContainer->SetActive(true);
    ShowPopup(k, SpriteOf(ArmourSprites(k), n + 1), (*list)[static_cast<size_t>(n + 1)].equipName, k);
    FileManager::SetInt(key, n + 1);
    // Only the step from helm 0 to helm 1 queues the charged attack popup.
    if (k == Consts::Equip::Helm && n == 0) {
        Tutorial::Get().weaponIdForTutorial[1] = RealTimeData::etc[Consts::Etc::SelectedWeaponID];
        RealTimeData::popupScreen[0] = Consts::Popup::ChargedAttack;
        RealTimeData::popupScreen[2] = std::nullopt;
    }
    return n;
}

int GM::UnlockTheHelm(int onlyCheck) {
    return UnlockArmour(File::CurrentUnlockedHelmNumber, Consts::Equip::Helm, onlyCheck);
}
int GM::UnlockTheBracers(int onlyCheck) {
    return UnlockArmour(File::CurrentUnlockedBracersNumber, Consts::Equip::Bracers, onlyCheck);
}
int GM::UnlockTheBoots(int onlyCheck) {
    return UnlockArmour(File::CurrentUnlockedBootsNumber, Consts::Equip::Boots, onlyCheck);
}

// Follows the same return rules as UnlockArmour, but takes its length and names from cloakInfo and
// uses one fixed icon for every cloak.
int GM::UnlockTheCloak(int onlyCheck) {
    const int length = static_cast<int>(VariousInfo::cloakInfo.size());
    int n = FileManager::GetInt(File::CurrentUnlockedCloakNumber);
    if (n + 1 >= length) return -1;
    if (onlyCheck != 0) return n;
    if (n + 1 < 0) return -1;

    FileManager::SetInt(File::ShowConcentrationCircleForUI_Equip, 1);
    if (GO_PopupNewItemContainer) GO_PopupNewItemContainer->SetActive(true);
    ShowPopup(Consts::Equip::Cape, SpriteOf(&Sprites::etcSpriteList, 6),
              VariousInfo::cloakInfo[static_cast<size_t>(n + 1)].Name, Consts::Equip::Cape);
    FileManager::SetInt(File::CurrentUnlockedCloakNumber, n + 1);
    static constexpr const char* kPowerBallPopups[] = {Consts::Popup::PowerBall, Consts::Popup::PowerBallFusion,
                                                       Consts::Popup::PowerBallUpgrade};
    // The old number indexes the three names, so the bounds guard the array: 0 picks PowerBall, 1
    // its fusion and 2 its upgrade. Later cloaks queue nothing.
    if (n >= 0 && n <= 2) {
        RealTimeData::popupScreen[0] = Consts::Popup::PowerBall;
        RealTimeData::popupScreen[1] = kPowerBallPopups[n];
        RealTimeData::popupScreen[2] = std::nullopt;
    }
    return n;
}

// Slot 2 of the chain is set to the tutorial for a charged attack or combo and emptied for a power
// ball. False means the kind is unknown and nothing was shown or changed.
bool GM::CheckUnlockingSkill(const std::string& kind) {
    auto& chain = RealTimeData::popupScreen;
    if (kind == Consts::Popup::ChargedAttack) {
        chain[2] = Consts::Popup::Tutorial;
        ShowPopup("Skill", SpriteOf(&Sprites::skillList, 0), Consts::Popup::ChargedAttack, "TAP TO WATCH");
        return true;
    }
    if (kind == Consts::Popup::Combo) {
        chain[2] = Consts::Popup::Tutorial;
        int weapon = Tutorial::Get().weaponIdForTutorial[0];
        ShowPopup("Skill", SpriteOf(&Sprites::skillList, 1), PopupNewItem::ComboTitle(Calc::KindOfWeapon(weapon)),
                  "TAP TO WATCH");
        return true;
    }
    if (kind == Consts::Popup::PowerBall) {
        chain[2] = std::nullopt;
        // Slot 1 is filled by UnlockTheCloak and says which power ball lesson is meant; an empty
        // slot gives an empty name.
        std::string name = chain[1].value_or("");
        ShowPopup("Skill", PopupNewItem::ReturnIconSprite(name), name,
                  PopupNewItem::GetTextPowerBall(name).value_or(""));
        return true;
    }
    return false;
}

void GM::RematchingPlayerCloak() {
    if (FileManager::GetInt("rematchingPlayerCloak") > 0) return;
    // The mark is stored before the work, so the recomputation runs once per save.
    FileManager::SetInt("rematchingPlayerCloak", 1);
    const int score = FileManager::GetInt(File::HighestScore);
    const int c = FileManager::GetInt(File::CurrentUnlockedCloakNumber);
    const int a = FileManager::GetInt(File::CurrentUnlockedAreaNumber);
    const auto& list = VariousInfo::cloakBossAppearHighscoreList;
    // Counts the thresholds the score reaches, each scaled by a + 1. With a at 1, a score of 5000
    // and a list of 1000, 2000 and 4000, the scaled values are 2000, 4000 and 8000, so i stops at
    // 2. The test against c ends the walk at c + 1 at the latest.
    int i = 0;
    // 64-bit so that a large area index cannot overflow the threshold.
    while (i < static_cast<int>(list.size()) &&
           !(i > c || static_cast<long long>(score) < static_cast<long long>(list[static_cast<size_t>(i)]) * (a + 1)))
        ++i;
    i = std::min(i, static_cast<int>(VariousInfo::cloakInfo.size()) - 1);
    FileManager::SetInt(File::CurrentUnlockedCloakNumber, i);
    // A selected cloak above the new number is lowered to it, so the player doesn't keep wearing
    // one that is no longer unlocked.
    if (i < FileManager::GetInt(File::SelectedCloakID)) FileManager::SetInt(File::SelectedCloakID, i);
}
