/*
 * Checks the quest panel on the title screen, from saved quest values to the reward in the purse.
 * The fixture starts the title with a given store, and the panel is found through the title's hub.
 * The main test compares the three slots with that store, taps the finished quest and then reads
 * both store and slot again. A second test checks that quest kinds and pictures match in number.
 */
#include "frontend/QuestPanel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Sprites.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/text/LanguageData.hpp"
#include "tests/frontend/TitleFixture.hpp"
#include "tests/support/Tap.hpp"

namespace {

using P = Consts::PropsForTitle;

class QuestPanelTest : public TitleFixture {
protected:
    // Gives null when the title has no quest container, so a test must check the result before
    // reading slots.
    QuestPanel* Panel() {
        engine::GameObject* go = hub->GO_PropsForTitle[P::QuestContainerForTitle];
        return go ? go->GetComponent<QuestPanel>() : nullptr;
    }
};

// The title draws every slot the quests keep, and a finished one pays through a real tap.
TEST_F(QuestPanelTest, TheTitleShowsTheQuestsAndAFinishedOnePaysOnATap) {
    // Three states side by side: slot 0 is finished at 20 of 20, slot 1 is halfway at 3 of 6, and
    // slot 2 has not begun.
    Start({{"firstPlay", 1},
           {"kindOfQuest0", 1},
           {"amountOfQuest0", 20},
           {"maxAmountOfQuest0", 20},
           {"kindOfQuest1", 2},
           {"amountOfQuest1", 3},
           {"maxAmountOfQuest1", 6},
           {"kindOfQuest2", 3},
           {"amountOfQuest2", 0},
           {"maxAmountOfQuest2", 2},
           {"playerGem", 10}});
    ASSERT_TRUE(Shown(P::QuestContainerForTitle));
    QuestPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    h.StepFrames(2);
    // These are references into the panel, so the checks after the tap see the refreshed slot and
    // not a copy.
    const QuestPanel::Slot& done = panel->slots[0];
    const QuestPanel::Slot& running = panel->slots[1];
    EXPECT_EQ(done.name->text, LanguageData::Txt("Get reward"));
    EXPECT_EQ(done.amount->text, "+1");
    EXPECT_TRUE(done.button->activeInHierarchy()) << "a finished quest offers its reward";
    EXPECT_EQ(running.name->text, LanguageData::Txt("Defeat bosses"));
    EXPECT_EQ(running.amount->text, "3 / 6");
    EXPECT_FLOAT_EQ(running.fill->fillAmount(), 0.5f);
    EXPECT_FALSE(running.button->activeSelf()) << "a running quest has nothing to collect";
    EXPECT_EQ(panel->slots[2].name->text, LanguageData::Txt("Defeat the Sword bosses"));
    for (const QuestPanel::Slot& s : panel->slots) {
        ASSERT_NE(s.icon->sprite, nullptr) << s.name->text << ": every slot has its picture";
        // A sprite named "square" would pass the null check above, so the name is tested too.
        EXPECT_NE(s.icon->sprite->name, "square");
    }

    TapOn(h, done.button);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::FlyingItemImageForUI), 1) << "one gem flies to the gem counter";
    // Gives the flying gem time to land; the purse then goes from 10 to 11.
    h.StepSeconds(0.6);
    EXPECT_EQ(FileManager::GetInt(Consts::File::PlayerGem), 11);
    EXPECT_EQ(FileManager::GetInt(Consts::File::QuestsCleared), 1);
    EXPECT_GT(FileManager::GetInt("maxAmountOfQuest0"), 0) << "a new quest takes the slot";
    EXPECT_EQ(FileManager::GetInt("amountOfQuest0"), 0);
    EXPECT_FALSE(done.button->activeSelf());
    // The new quest's target is not fixed by the test, so the expected text is built from the
    // stored value.
    EXPECT_EQ(done.amount->text, "0 / " + std::to_string(FileManager::GetInt("maxAmountOfQuest0")));
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::FlyingItemImageForUI), 0) << "the gem flew and landed";
}

// Every quest kind has its own picture.
TEST_F(QuestPanelTest, EveryQuestKindHasAPicture) {
    Start();
    ASSERT_NE(QuestManager::instance, nullptr);
    ASSERT_NE(Sprites::instance, nullptr);
    // Equal sizes make the null check below cover the whole quest list; a shorter picture list
    // would otherwise pass unnoticed.
    ASSERT_EQ(Sprites::instance->questSpriteList.size(), QuestManager::instance->QuestList.size());
    for (const engine::Sprite* s : Sprites::instance->questSpriteList) EXPECT_NE(s, nullptr);
}

}  // namespace
