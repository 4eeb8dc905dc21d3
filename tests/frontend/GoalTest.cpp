/*
 * Checks the goal banner against a started game: the line about the next cape, the line about the
 * nearest equipment unlock, and the showing, fading and hiding of the panel. The fixture boots the
 * game and takes the live banner. The text tests then write saved values or price tables and call
 * one text builder directly, while the last test drives the banner through an area start and the
 * clock. Saved values must be in place before a builder runs, since its text depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/Goal.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
using File = Consts::File;

class GoalBanner : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        // With FirstPlay at 0 an area start opens a how-to card that holds time at 0, and the
        // banner's timing could not be stepped.
        FileManager::SetInt(File::FirstPlay, 3);
        goal = Goal::instance;
        ASSERT_TRUE(goal && goal->at && goal->TXT_Goal);
    }
    // Weapons, helms, bracers and boots by price; every other table is left out.
    void Prices(std::vector<int> weapons, std::vector<int> helms, std::vector<int> bracers, std::vector<int> boots) {
        auto& list = Generator::instance->pool->SCRT_WeaponAbilityList;
        list.clear();
        for (int p : weapons) {
            auto* w = h.scene().CreateGameObject("PricedWeapon")->AddComponent<WeaponAbility>();
            w->price = p;
            list.push_back(w);
        }
        auto rows = [](const std::vector<int>& prices) {
            std::vector<Equip> r;
            for (int p : prices) r.push_back({"", p});
            return r;
        };
        AllEquipInfo::instance->helmList = rows(helms);
        AllEquipInfo::instance->bracersList = rows(bracers);
        AllEquipInfo::instance->bootsList = rows(boots);
    }
    GameHarness h;
    Goal* goal = nullptr;
};
}  // namespace

// The expected score depends on more than the best score: at 8000 points, unlocking one area moves
// the goal from 11000 to 14000. With 14 capes and 70000 points the line falls back to the general
// one.
TEST_F(GoalBanner, TheCapeGoalNamesTheNextScoreThatMeetsTheCapedMan) {
    struct Case {
        int best, unlockedArea, capes;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "Highscore 7000 points or higher to meet a man in the cape.\n"},
        {8000, 0, 0, "Highscore 11000 points or higher to meet a man in the cape.\n"},
        {8000, 0, 1, "Highscore 11000 points or higher to meet a man in the cape.\n"},
        {8000, 1, 0, "Highscore 14000 points or higher to meet a man in the cape.\n"},
        {0, 0, 5, "Highscore 28000 points or higher to meet a man in the cape.\n"},
        {70000, 0, 14, "Achieve a higher score to become the best.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        FileManager::SetInt(File::HighestScore, c.best);
        FileManager::SetInt(File::CurrentUnlockedAreaNumber, c.unlockedArea);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.capes);
        // The builder appends, so text left from the previous row would break the exact
        // comparison.
        goal->TXT_Goal->text.clear();
        goal->AddGoalTextForCloak();
        EXPECT_EQ(goal->TXT_Goal->text, c.text);
    }
}

// The smallest positive gap between a price and the gems held decides the line. With 12 gems the
// gaps are 18 for the weapon at 30, 38 for the helm at 50, 13 for the bracers and 88 for the
// boots, so the bracers are named.
TEST_F(GoalBanner, TheEquipmentGoalNamesTheClosestUnlock) {
    struct Case {
        int gems;
        const char* line;  // appended to the text; empty: nothing
    };
    const Case cases[] = {
        {5, "Collect <sprite=3>5 more to meet the boss to get the helm.\n"},
        {12, "Collect <sprite=3>13 more to meet the boss to get the bracers.\n"},
        {26, "Collect <sprite=3>4 more to get a new weapon.\n"},
        {60, "Collect <sprite=3>20 more to get a new weapon.\n"},
        {85, "Collect <sprite=3>15 more to meet the boss to get the boots.\n"},
        {200, ""},
    };
    // With 200 gems no price is left above the purse, which is why the last row expects no line.
    Prices({0, 30, 80}, {0, 10, 50}, {0, 25}, {0, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        FileManager::SetInt(File::PlayerGem, c.gems);
        // The text already present must survive, also when nothing is appended.
        goal->TXT_Goal->text = "before\n";
        goal->AddGoalTextForEquip();
        EXPECT_EQ(goal->TXT_Goal->text, std::string("before\n") + c.line);
    }
    // Equal gaps: the first of weapon, helm, bracers, boots wins.
    Prices({0, 30}, {0, 30}, {0}, {0});
    // At 0 gems the entries priced 0 have no gap and are passed over; weapon and helm tie at 30.
    FileManager::SetInt(File::PlayerGem, 0);
    goal->TXT_Goal->text.clear();
    goal->AddGoalTextForEquip();
    EXPECT_EQ(goal->TXT_Goal->text, "Collect <sprite=3>30 more to get a new weapon.\n");
}

TEST_F(GoalBanner, AnAreaStartShowsTheGoalsThenTheBannerFadesAndHides) {
    GM::instance->AreaStart();
    h.StepSeconds(0.6);
    EXPECT_TRUE(goal->at->IsName("GoalShow"));
    EXPECT_EQ(goal->TXT_Title->text, "Goal");
    EXPECT_EQ(goal->TXT_Title->alignment, engine::ui::TextAnchor::LowerCenter);
    EXPECT_EQ(goal->TXT_Goal->alignment, engine::ui::TextAnchor::UpperCenter);
    // About 1.6 s after the start the text must be almost opaque; five seconds later it must be
    // fully transparent.
    h.StepSeconds(1.0);
    EXPECT_GT(goal->TXT_Goal->color.a, 0.9f);
    h.StepSeconds(5.0);
    EXPECT_TRUE(goal->at->IsName("GoalHidden"));
    EXPECT_EQ(goal->TXT_Goal->color.a, 0.0f);

    // The panel holds the goal lines: two lines make it taller than one.
    auto* panel = goal->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Measured while the area's goals are still in the panel, as the custom text below replaces
    // them.
    const float twoLines = panel->size().y;
    goal->ShowCustomText("Level 2", "Traps fall", false);
    // No frame is stepped in between, so the panel must be resized within the call itself.
    EXPECT_LT(panel->size().y, twoLines);
    EXPECT_TRUE(goal->at->IsName("GoalShowAddPointOfTheQuest"));
    EXPECT_EQ(goal->TXT_Goal->alignment, engine::ui::TextAnchor::UpperRight);
    h.StepSeconds(0.5);
    EXPECT_GT(goal->TXT_Title->color.a, 0.9f);
    goal->HideGoal();
    h.StepSeconds(0.1);
    EXPECT_EQ(goal->TXT_Title->color.a, 0.0f);
}
