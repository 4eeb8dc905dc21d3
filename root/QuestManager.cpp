/*
 * Keeps a fixed number of quest slots, each saved as a kind, a progress count and a target under
 * keys that end in the slot number. A saved target of 0 marks a slot as empty: SetQuest fills only
 * such slots, and ShowQuest turns the saved numbers into what the slot's view displays.
 * FindTheQuest tests an event against the slots in turn and adds one where it fits, while
 * PushedQuestButton pays a finished slot, empties it and fills it again. The key strings and the
 * current kind, amount and target are members shared as scratch space, so a method has to load its
 * own slot before using them.
 */
#include "core/QuestManager.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Sprites.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/routine/Waits.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/Goal.hpp"
#include "frontend/text/LanguageData.hpp"

namespace {
using File = Consts::File;
constexpr int kExplosion = 1000;

bool IsCommon(int n) { return n == 0 || n == 1 || n == 2 || n == 5 || n == 9; }
// 52, 53 and 66 fall between the ranges and count neither as bosses nor as common enemies.
bool IsBoss(int n) { return n == 50 || n == 51 || (n >= 54 && n <= 65) || (n >= 100 && n <= 109); }
}  // namespace

void QuestManager::Awake() {
    ClaimCurrent();
    if (QuestList.empty()) {
        // The position in this list is the kind number that gets saved and that Counts switches
        // on. Reordering entries would change the meaning of quests already saved, and a new entry
        // also needs a case in Counts.
        QuestList = {
            {"Death of the player", 10},
            {"Defeat the common enemies", 100},
            {"Defeat bosses", 30},
            {"Defeat the Sword bosses", 10},
            {"Defeat the Axe bosses", 10},
            {"Defeat the Bow bosses", 10},
            {"Defeat the Spear bosses", 10},
            {"Defeat the Hammer bosses", 10},
            {"Defeat the common enemies with bomb", 20},
            {"Defeat the boss with bomb", 5},
            {"Die with bomb", 3},
        };
    }
}

// Must run before the three key members are used; they keep the last slot's keys until then. Slot
// 2 gives "kindOfQuest2" and so on.
void QuestManager::Keys(int n) {
    const std::string s = std::to_string(n);
    STR_KindOfQuest = "kindOfQuest" + s;
    STR_AmountOfQuest = "amountOfQuest" + s;
    STR_MaxAmountOfQuest = "maxAmountOfQuest" + s;
}

// The kind comes from saved data, so a number outside the list yields an empty name. That name is
// static because the function returns a reference.
const std::string& QuestManager::QuestName(int kind) const {
    static const std::string none;
    return kind >= 0 && kind < static_cast<int>(QuestList.size()) ? QuestList[static_cast<size_t>(kind)].questName
                                                                  : none;
}

// Can be called again: slots that have a target keep their quest, though a finished one draws a
// new reward picture.
void QuestManager::Init() {
    for (int n = 0; n < kSlots; ++n) SetQuest(n);
    for (int n = 0; n < kSlots; ++n) ShowQuest(n);
}

void QuestManager::SetQuest(int n) {
    if (FileManager::GetInt(File::FirstPlay) == 0) return;
    Keys(n);
    if (FileManager::GetInt(STR_MaxAmountOfQuest) != 0) return;
    // Has to be stored in the member first, since Division reads the kind from there.
    kindOfQuest = NewQuestNumber(n, FileManager::GetInt(File::HighestScore));
    FileManager::SetInt(STR_KindOfQuest, kindOfQuest);
    FileManager::SetInt(STR_AmountOfQuest, 0);
    // Integer division rounds down: with 100 gems the divisor is 3, so a full amount of 100
    // becomes a target of 33.
    maxAmountOfQuest = QuestList[static_cast<size_t>(kindOfQuest)].maxAmount / Division();
    FileManager::SetInt(STR_MaxAmountOfQuest, maxAmountOfQuest);
    GO_QuestList[static_cast<size_t>(n)].showNewQuestEffect = true;
}

int QuestManager::NewQuestNumber(int n, int highstScore) {
    tempList.clear();
    for (int s = 0; s < kSlots; ++s) tempList.push_back(FileManager::GetInt("kindOfQuest" + std::to_string(s)));
    // The score decides how much of the front of the list can be drawn: 6999 gives 4, 7000 gives
    // 6, 12500 gives the whole list. The range must stay above the number of other slots, or the
    // loop below might never find a free kind.
    int range = static_cast<int>(QuestList.size());
    if (highstScore < 7000)
        range = std::min(range, 4);
    else if (highstScore < 12500)
        range = std::min(range, 6);
    // Never the kind of another slot: the three slots always differ.
    for (;;) {
        temp = engine::Random::RangeInt(0, range);
        bool taken = false;
        for (int s = 0; s < kSlots; ++s) taken = taken || (s != n && tempList[static_cast<size_t>(s)] == temp);
        if (!taken) return temp;
    }
}

int QuestManager::Division() {
    const int gems = FileManager::GetInt(File::PlayerGem);
    int d = gems < 70 ? 5 : gems < 500 ? 3 : 1;
    // Keeps the target at 1 or more. For a full amount of 3 and a divisor of 5, the divisor drops
    // to 3 and the target is 1; 3 / 5 would give 0, which means an empty slot.
    d = std::min(d, QuestList[static_cast<size_t>(kindOfQuest)].maxAmount);
    // A kind without a target makes an empty slot, never a division by zero.
    return std::max(d, 1);
}

void QuestManager::ShowQuest(int n) {
    QuestSlotView& v = GO_QuestList[static_cast<size_t>(n)];
    v.rewardButtonShown = false;
    Keys(n);
    kindOfQuest = FileManager::GetInt(STR_KindOfQuest);
    amountOfQuest = FileManager::GetInt(STR_AmountOfQuest);
    maxAmountOfQuest = FileManager::GetInt(STR_MaxAmountOfQuest);
    v.icon = Sprites::At(Sprites::Get().questSpriteList, kindOfQuest);
    v.name = LanguageData::Txt(QuestName(kindOfQuest));
    v.amountText = std::to_string(amountOfQuest) + " / " + std::to_string(maxAmountOfQuest);
    // An empty slot (target 0) shows an empty bar and no reward.
    v.fill = maxAmountOfQuest > 0
                 ? std::clamp(static_cast<float>(amountOfQuest) / static_cast<float>(maxAmountOfQuest), 0.0f, 1.0f)
                 : 0.0f;
    if (maxAmountOfQuest > 0 && amountOfQuest >= maxAmountOfQuest) {
        // Remembered per slot so that PushedQuestButton sends the same gem picture flying.
        questsImageNumberList[static_cast<size_t>(n)] = engine::Random::RangeInt(0, 3);
        v.icon = Sprites::At(Sprites::Get().gemSpriteList, questsImageNumberList[static_cast<size_t>(n)]);
        v.name = LanguageData::Txt("Get reward");
        v.amountText = "+1";
        v.rewardButtonShown = true;
    }
}

void QuestManager::PushedQuestButton(int btn) {
    if (btn < 0 || btn >= kSlots) return;
    const std::string s = std::to_string(btn);
    const int amount = FileManager::GetInt("amountOfQuest" + s);
    const int target = FileManager::GetInt("maxAmountOfQuest" + s);
    if (target <= 0 || amount < target) return;
    const size_t b = static_cast<size_t>(btn);
    const engine::Vec2 from[] = {rewardButtonPos[b]};
    const int image[] = {questsImageNumberList[b]};
    GM::Get().FlyingItemImageForUI(0, 1, from, gemCounterPos, image, 10, 0, 0);
    // SetQuest skips a slot whose target is not 0, so without this the paid quest would stay and
    // could be paid again.
    FileManager::SetInt("maxAmountOfQuest" + s, 0);
    GO_QuestList[b].rewardButtonShown = false;
    GetQuestReward();
    SetQuest(btn);
    ShowQuest(btn);
    FileManager::SetInt(File::QuestsCleared, FileManager::GetInt(File::QuestsCleared) + 1);
    ++GO_QuestList[b].newQuestEffectPlays;
    // SetQuest has just raised this flag, but the effect was already counted above; left set,
    // ShowNewQuestEffect would play it a second time.
    GO_QuestList[b].showNewQuestEffect = false;
}

void QuestManager::GetQuestReward() {
    StopCoroutine(co);
    co = StartCoroutine(IE_GetQuestReward());
}

engine::Routine QuestManager::IE_GetQuestReward() {
    GM::Get().AddGem(1);
    if (Audio::Get().ui.size() > 2 && Audio::Get().ui[2]) Audio::Get().ui[2]->Play();
    co_await engine::WaitForSecondsRealtime(0.5f);
    GM::Get().CheckMoreUnlockingEquips();
    CanvasList& c = CanvasList::Get();
    // A panel may have been opened during the wait, and the title props must not come back while
    // one of these is open.
    if (!CanvasList::IsOpen(c.GO_Panel_Equip) && !CanvasList::IsOpen(c.GO_Panel_Upgrade) &&
        !CanvasList::IsOpen(c.GO_Panel_Menu) && !CanvasList::IsOpen(c.GO_Panel_ModSelector) &&
        !CanvasList::IsOpen(c.GO_Panel_AreaSelector))
        c.GO_PropsForTitle_Toggle(true);
}

void QuestManager::ShowNewQuestEffect() {
    for (QuestSlotView& v : GO_QuestList) {
        if (!v.showNewQuestEffect) continue;
        v.showNewQuestEffect = false;
        ++v.newQuestEffectPlays;
        v.newQuestEffectAlpha = 1.0f;
    }
}

void QuestManager::OffNewQuestEffect() {
    for (QuestSlotView& v : GO_QuestList) {
        v.newQuestEffectAlpha = 0.0f;
        v.showNewQuestEffect = false;
    }
}

bool QuestManager::Counts(int kind, const std::string& objName, int weapon, int killingWeapon) {
    const bool player = objName == "Player";
    const bool enemy = objName.starts_with("Enemy");
    // The -1 for anything but an enemy matches no number below, which is why kinds 3 to 7 need no
    // enemy test of their own.
    const int n = enemy ? EnemySelecter::KindOfName(objName) : -1;
    switch (kind) {
        case 0: return player;
        case 1: return enemy && IsCommon(n);
        case 2: return enemy && IsBoss(n);
        // Enemy 50 is sorted by the weapon it carries: 1 counts here, 3 for kind 6, 4 for kind 7.
        // One kill can serve several slots, as an explosion killing it with weapon 1 fits kinds 2,
        // 3 and 9.
        case 3: return (n == 50 && weapon == 1) || n == 57;
        case 4: return n == 51 || n == 58;
        case 5: return n == 54 || n == 61;
        case 6: return (n == 50 && weapon == 3) || n == 60 || n == 103;
        case 7: return (n == 50 && weapon == 4) || n == 59;
        case 8: return enemy && IsCommon(n) && killingWeapon == kExplosion;
        case 9: return enemy && IsBoss(n) && killingWeapon == kExplosion;
        case 10: return player && killingWeapon == kExplosion;
        default: return false;
    }
}

void QuestManager::FindTheQuest(const std::string& objName, int kindOfWeaponNumber, const AttackInfo& attackInfo) {
    if (TouchEvent::IsAutopilot()) return;
    for (int n = 0; n < kSlots; ++n) {
        Keys(n);
        kindOfQuest = FileManager::GetInt(STR_KindOfQuest);
        amountOfQuest = FileManager::GetInt(STR_AmountOfQuest);
        maxAmountOfQuest = FileManager::GetInt(STR_MaxAmountOfQuest);
        if (Counts(kindOfQuest, objName, kindOfWeaponNumber, attackInfo.kindOfWeapon))
            AddAmountOfTheQuest(n, kindOfQuest, STR_AmountOfQuest, amountOfQuest, maxAmountOfQuest);
    }
}

void QuestManager::AddAmountOfTheQuest(int /*numberOfQuest*/, int kind, const std::string& string_AmountOfQuest,
                                       int amount, int max) {
    const int now = amount + 1;
    FileManager::SetInt(string_AmountOfQuest, now);
    Goal& goal = Goal::Get();
    // Equality announces completion once. With a target of 6, the sixth event shows it as cleared;
    // later ones still raise the saved count but show nothing.
    if (now == max)
        goal.ShowClearedQuest(QuestName(kind));
    else if (now < max)
        goal.ShowQuest(QuestName(kind), now, max);
}
