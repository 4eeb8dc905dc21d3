/*
 * Drives the quests through their stored values: three slots live in FileManager under numbered
 * keys, and the tests write them, call the manager and read them back. FindTheQuest adds a defeat
 * to the matching slots and hands the progress to the goal banner, Init draws new quests, and
 * PushedQuestButton pays a finished one and replaces it. Defeats count only outside the title
 * demo, so the fixture starts a run before anything else is tested.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/QuestManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/Goal.hpp"
#include "tests/support/GameHarness.hpp"

namespace {
using File = Consts::File;

// The slot number ends each key, so slot 1 is kept in kindOfQuest1, amountOfQuest1 and
// maxAmountOfQuest1. A target of 0 marks the slot as empty.
void StoreSlot(int n, int kind, int amount, int target) {
    const std::string s = std::to_string(n);
    FileManager::SetInt("kindOfQuest" + s, kind);
    FileManager::SetInt("amountOfQuest" + s, amount);
    FileManager::SetInt("maxAmountOfQuest" + s, target);
}
int Amount(int n) { return FileManager::GetInt("amountOfQuest" + std::to_string(n)); }
int Target(int n) { return FileManager::GetInt("maxAmountOfQuest" + std::to_string(n)); }

// The main scene with the player in a run (no autopilot), past the first play.
class Quests : public ::testing::Test {
public:
    void SetUp() override {
        // The startup has to finish first, because the instances used below are taken as they
        // stand after it.
        ASSERT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(File::FirstPlay, 3);
        TouchEvent::instance->TouchEventStart();
        qm = QuestManager::instance;
        // An attack that is never launched; it only carries the weapon kind which FindTheQuest
        // reads from the killing blow.
        kill = h.scene().CreateGameObject("KillingBlow")->AddComponent<AttackInfo>();
    }
    GameHarness h;
    QuestManager* qm = nullptr;
    AttackInfo* kill = nullptr;
};
}  // namespace

TEST_F(Quests, EachKindCountsItsOwnDefeats) {
    struct Case {
        const char* victim;
        int weapon;         // the victim's weapon kind
        int killingWeapon;  // the weapon kind of the killing attack
        std::set<int> kinds;
    };
    // One defeat can count for several kinds: Enemy50 with weapon 3, killed by weapon 1000, counts
    // for 2, 6 and 9. An empty set is a victim that counts for none.
    const Case cases[] = {
        {"Player", 1, 1, {0}},
        {"Player", 1, 1000, {0, 10}},
        {"Enemy0(Clone)", 0, 1, {1}},
        {"Enemy9(Clone)", 0, 1000, {1, 8}},
        {"Enemy20(Clone)", 0, 1, {}},
        {"Enemy50(Clone)", 1, 1, {2, 3}},
        {"Enemy50(Clone)", 3, 1000, {2, 6, 9}},
        {"Enemy50(Clone)", 4, 1, {2, 7}},
        {"Enemy51(Clone)", 2, 1, {2, 4}},
        {"Enemy57(Clone)", 0, 1, {2, 3}},
        {"Enemy61(Clone)", 0, 1, {2, 5}},
        {"Enemy103(Clone)", 0, 1, {2, 6}},
        {"Enemy66(Clone)", 0, 1000, {}},
        {"Enemy110(Clone)", 0, 1, {}},
        {"UnKnownBox_Enemy_Obj(Clone)", 0, 1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.victim) + " " + std::to_string(c.weapon) + " " + std::to_string(c.killingWeapon));
        // Asks for all twelve kinds, so a match too many fails as well as a missing one. Kind 11
        // is in no set and must never count here.
        for (int kind = 0; kind <= 11; ++kind)
            EXPECT_EQ(QuestManager::Counts(kind, c.victim, c.weapon, c.killingWeapon), c.kinds.count(kind) == 1)
                << kind;
    }
}

TEST_F(Quests, ADefeatCountsForEverySlotItMatchesAndTheBannerFollows) {
    StoreSlot(0, 2, 0, 3);
    StoreSlot(1, 3, 1, 2);
    StoreSlot(2, 1, 5, 5);
    kill->kindOfWeapon = 1;
    // This victim matches kinds 2 and 3: slot 0 goes from 0 to 1 and slot 1 from 1 to its target
    // of 2, while slot 2 waits for kind 1.
    qm->FindTheQuest("Enemy50(Clone)", 1, *kill);
    EXPECT_EQ(Amount(0), 1);
    EXPECT_EQ(Amount(1), 2);
    EXPECT_EQ(Amount(2), 5);
    // The last slot counted was cleared just now.
    EXPECT_TRUE(Goal::instance->at->IsName("GoalShowClearedQuest"));
    EXPECT_EQ(Goal::instance->TXT_Title->text, "Quest Cleared");
    EXPECT_EQ(Goal::instance->TXT_Goal->text, "Defeat the Sword bosses");

    qm->FindTheQuest("Enemy0(Clone)", 0, *kill);
    EXPECT_EQ(Amount(2), 6);  // past its target: counted, not shown
    EXPECT_TRUE(Goal::instance->at->IsName("GoalShowClearedQuest"));
    // Slot 0 goes from 1 to 2, still short of 3, so the banner changes from cleared to progress.
    qm->FindTheQuest("Enemy54(Clone)", 0, *kill);
    EXPECT_TRUE(Goal::instance->at->IsName("GoalShowAddPointOfTheQuest"));
    EXPECT_EQ(Goal::instance->TXT_Title->text, "2/3");

    // The title demo counts nothing.
    TouchEvent::instance->Init();
    qm->FindTheQuest("Enemy54(Clone)", 0, *kill);
    EXPECT_EQ(Amount(0), 2);
}

TEST_F(Quests, NewQuestsTakeAShareOfTheirTargetByGemsAndNeverShareAKind) {
    struct Case {
        int gems, bestScore;
        int kindsBelow;  // every drawn kind is below this
    };
    // The scores sit on both sides of the limits at 7000 and 12500, where more kinds come into the
    // draw. The gems 40, 100 and 600 fall into the three ranges of the divisor.
    const Case cases[] = {{40, 6999, 4}, {100, 7000, 6}, {600, 12499, 6}, {600, 12500, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestScore);
        FileManager::SetInt(File::PlayerGem, c.gems);
        FileManager::SetInt(File::HighestScore, c.bestScore);
        // The draw is random, so it is repeated to give a shared or too high kind the chance to
        // turn up.
        for (int round = 0; round < 40; ++round) {
            // Emptied slots make Init draw all three again; quests left from the round before
            // would hide a bad draw.
            for (int n = 0; n < 3; ++n) StoreSlot(n, 0, 0, 0);
            qm->Init();
            std::set<int> kinds;
            for (int n = 0; n < 3; ++n) {
                int kind = FileManager::GetInt("kindOfQuest" + std::to_string(n));
                kinds.insert(kind);
                EXPECT_LT(kind, c.kindsBelow);
                int full = qm->QuestList[static_cast<size_t>(kind)].maxAmount;
                int d = c.gems < 70 ? 5 : c.gems < 500 ? 3 : 1;
                // Integer division: a full target of 12 at 40 gems gives 12 / 5 = 2. A full target
                // of 2 caps the divisor at 2 and gives 1, where 2 / 5 would give 0, an empty slot.
                EXPECT_EQ(Target(n), full / std::min(d, full));
                EXPECT_EQ(Amount(n), 0);
            }
            EXPECT_EQ(kinds.size(), 3u);
        }
    }
}

TEST_F(Quests, TheDivisorNeverExceedsTheFullTarget) {
    FileManager::SetInt(File::PlayerGem, 40);
    qm->QuestList = {{"Death of the player", 12},
                     {"Defeat the common enemies", 2},
                     {"Defeat bosses", 0},
                     {"Defeat the Sword bosses", 12}};
    // Division() takes no argument and works on the kind in kindOfQuest, so that is set before
    // each call.
    qm->kindOfQuest = 0;
    EXPECT_EQ(qm->QuestList[0].maxAmount / qm->Division(), 2);
    qm->kindOfQuest = 1;
    // Fewer than 70 gems ask for a divisor of 5, which is cut down to the full target of 2.
    EXPECT_EQ(qm->QuestList[1].maxAmount / qm->Division(), 1);
    // A kind without a target divides by 1 and leaves an empty slot.
    qm->kindOfQuest = 2;
    EXPECT_EQ(qm->Division(), 1);
}

TEST_F(Quests, OnlyAFinishedQuestShowsAndPaysItsReward) {
    struct Case {
        int amount, target;
        bool reward;
    };
    // An empty slot (target 0) shows no reward and pays nothing.
    const Case cases[] = {{0, 0, false}, {3, 0, false}, {2, 3, false}, {3, 3, true}, {4, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + "/" + std::to_string(c.target));
        // Written anew for each case, since a paid case leaves a freshly drawn quest in the slot.
        StoreSlot(1, 2, c.amount, c.target);
        qm->ShowQuest(1);
        const QuestSlotView& v = qm->GO_QuestList[1];
        EXPECT_EQ(v.rewardButtonShown, c.reward);
        // 4 of 3 would overfill the bar and a target of 0 has no ratio at all, so the fill must
        // stay between 0 and 1 in both cases.
        EXPECT_GE(v.fill, 0.0f);
        EXPECT_LE(v.fill, 1.0f);
        EXPECT_EQ(v.amountText, c.reward ? "+1" : std::to_string(c.amount) + " / " + std::to_string(c.target));
        // Read before the press, because the cases share one store and an earlier one may already
        // have paid.
        const int gems = FileManager::GetInt(File::PlayerGem);
        const int cleared = FileManager::GetInt(File::QuestsCleared);
        qm->PushedQuestButton(1);
        // Leaves the game time to finish what the press started before the totals are compared.
        h.StepSeconds(0.6);
        EXPECT_EQ(FileManager::GetInt(File::PlayerGem), gems + (c.reward ? 1 : 0));
        EXPECT_EQ(FileManager::GetInt(File::QuestsCleared), cleared + (c.reward ? 1 : 0));
        if (c.reward) {
            // Replaced at once by a new quest of another kind than its neighbours.
            EXPECT_GT(Target(1), 0);
            EXPECT_EQ(Amount(1), 0);
            EXPECT_FALSE(qm->GO_QuestList[1].rewardButtonShown);
        }
    }
}

TEST_F(Quests, NoQuestsAndNoGoalBeforeTheFirstPlayBegan) {
    // SetUp stored 3, so the value is put back to 0, with which Init must leave the slots empty. A
    // value of 1 is already enough for it to fill all three.
    FileManager::SetInt(File::FirstPlay, 0);
    qm->Init();
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Target(n), 0);
    Goal::instance->ShowGoal();
    EXPECT_TRUE(Goal::instance->at->IsName("GoalHidden"));
    FileManager::SetInt(File::FirstPlay, 1);
    qm->Init();
    for (int n = 0; n < 3; ++n) EXPECT_GT(Target(n), 0);
}
