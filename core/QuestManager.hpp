#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
struct Sprite;
}
class AttackInfo;

/// One quest kind: the English key of its name and its full target.
struct Quest {
    std::string questName;
    int maxAmount = 0;
};

/// What the title shows of one quest slot; QuestPanel draws it.
struct QuestSlotView {
    const engine::Sprite* icon = nullptr;
    std::string name;
    std::string amountText;
    /// Progress bar fill, 0 to 1.
    float fill = 0.0f;
    bool rewardButtonShown = false;
    /// Marked for the new-quest highlight; times "IMG_NewQuestEffectShow" played; its alpha.
    bool showNewQuestEffect = false;
    int newQuestEffectPlays = 0;
    float newQuestEffectAlpha = 0.0f;
};

/// The three rotating quests (singleton: the first to wake): defeats and deaths across runs
/// count toward them; a finished one pays a gem from its reward button and is replaced.
/// Declared here for every folder; defined in root/, as it drives the other folders.
class QuestManager final : public engine::Behaviour, public engine::Current<QuestManager> {
public:
    static constexpr int kSlots = 3;

    ~QuestManager() override {}
    void Awake() override;

    /// Indexed by quest kind.
    std::vector<Quest> QuestList;
    std::array<QuestSlotView, kSlots> GO_QuestList{};
    /// The gem picture of each slot's reward.
    std::array<int, kSlots> questsImageNumberList{};
    /// Where each slot's reward button and the title's gem counter sit (world points; QuestPanel keeps them).
    std::array<engine::Vec2, kSlots> rewardButtonPos{};
    engine::Vec2 gemCounterPos{};

    // The slot being worked on: its keys and values.
    std::string STR_KindOfQuest, STR_AmountOfQuest, STR_MaxAmountOfQuest;
    int kindOfQuest = 0, amountOfQuest = 0, maxAmountOfQuest = 0;
    int temp = 0;
    std::vector<int> tempList;
    engine::Coroutine co;

    void Init();
    /// Draws a quest into slot n when it is empty (target 0); none before the first play began.
    void SetQuest(int numberOfQuest);
    int NewQuestNumber(int numberOfQuest, int highstScore);
    /// The divisor of the drawn kind's target: new players get a fifth or a third of it.
    int Division();
    void ShowQuest(int numberOfQuest);
    /// The reward button of a slot: pays only a finished quest.
    void PushedQuestButton(int btnNumber);
    void GetQuestReward();
    void ShowNewQuestEffect();
    void OffNewQuestEffect();
    /// Counts one defeat (or the player's death) for every slot whose kind it matches.
    void FindTheQuest(const std::string& objName, int kindOfWeaponNumber, const AttackInfo& attackInfo);
    void AddAmountOfTheQuest(int numberOfQuest, int kindOfQuest, const std::string& string_AmountOfQuest, int amount,
                             int max);

    /// Whether a defeat counts for quest kind.
    static bool Counts(int kind, const std::string& objName, int kindOfWeaponNumber, int killingWeapon);

private:
    void Keys(int n);
    const std::string& QuestName(int kind) const;
    engine::Routine IE_GetQuestReward();
};
