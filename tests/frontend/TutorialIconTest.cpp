#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/ChargingGageController.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/HowToControl.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/Tutorial.hpp"
#include "frontend/TutorialIcon.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/Tap.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

class TutorialIconTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        CanvasList::instance->Panel_Equip_Toggle(true);
        h.StepFrames(2);
        ASSERT_EQ(CanvasList::instance->ShowingKindOfEquipList, SnapScrollerForEquip::kWeapons);
    }
    TutorialIcon& I() { return *SnapScrollerForEquip::instance->SCRT_TutorialIcon; }
    WeaponAbility& Weapon(int id) { return *h.pool()->SCRT_WeaponAbilityList.at(static_cast<size_t>(id)); }
    std::vector<std::string> Buttons() {
        std::vector<std::string> out;
        for (size_t i = 0; i < I().BTN_InnerTutorialButtonList.size(); ++i)
            if (I().BTN_InnerTutorialButtonList[i]->gameObject()->activeSelf())
                out.push_back(I().BTN_InnerTutorialButtonTextList[i]->text);
        return out;
    }
};

// The icon offers what the pane's weapon has: the charged attack once the gauge works, the combo
// for a weapon with a combo level; with neither, or bare hands, it hides.
TEST_F(TutorialIconTest, TheIconOffersTheDemonstrationsThePanesWeaponHas) {
    struct Case {
        const char* name;
        int weapon;
        bool charge;
        int comboLevel;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"charge only", 1, true, 0, {"Charged Attack"}},
        {"combo only", 2, false, 1, {"Combo"}},
        {"both", 3, true, 2, {"Charged Attack", "Combo"}},
        {"neither", 4, false, 0, {}},
        {"bare hands", 0, true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChargingGageController::instance->activeChagingingSystem = c.charge;
        Weapon(c.weapon).comboLevel = c.comboLevel;
        I().ShowGO_TutorialIcon(true, c.weapon, &Weapon(c.weapon));
        EXPECT_EQ(I().iconShown(), !c.buttons.empty());
        if (!c.buttons.empty()) {
            EXPECT_EQ(Buttons(), c.buttons);
        }
    }
    // An armour list hides it, and a weapon pane's call while an armour list shows changes nothing.
    SnapScrollerForEquip::instance->InitHelm(-1);
    EXPECT_FALSE(I().iconShown());
    I().ShowGO_TutorialIcon(true, 3, &Weapon(3));
    EXPECT_FALSE(I().iconShown());
}

// Tapped, the icon opens its list; a demonstration started there shows the pane's weapon only,
// and leaving it gives the selected weapon back on the equipment screen.
TEST_F(TutorialIconTest, AnInnerButtonStartsTheDemonstrationOfThePanesWeapon) {
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 1;
    ChargingGageController::instance->activeChagingingSystem = true;
    Weapon(5).comboLevel = 0;
    I().ShowGO_TutorialIcon(true, 5, &Weapon(5));
    h.StepSeconds(0.5);
    EXPECT_FALSE(I().GO_InnerList->activeSelf()) << "folded until the icon is tapped";
    TapOn(h, h.scene().FindIncludingInactive("BTN_TutorialIcon"));
    ASSERT_TRUE(I().GO_InnerList->activeSelf());
    h.StepSeconds(0.3);
    TapOn(h, I().BTN_InnerTutorialButtonList[0]->gameObject());
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Tutorial);
    EXPECT_EQ(Tutorial::instance->returningScreenName, "toEquipScreen");
    EXPECT_EQ(Tutorial::instance->TXT_Title->text, "Charged Attack : Bow") << "the pane's weapon, not the held one";
    EXPECT_EQ(Player::instance->grabingWeaponID, 5);
    EXPECT_EQ(RealTimeData::popupScreen[0], "Charged Attack");

    // While the demonstration runs the inner buttons start nothing else.
    I().TouchedInnerTutorialButton("Combo");
    EXPECT_EQ(Tutorial::instance->demonstration, "ChargedAttack");

    Tutorial::instance->ExitTutorial();
    EXPECT_EQ(RealTimeData::etc[Consts::Etc::SelectedWeaponID], 1);
    EXPECT_EQ(CanvasList::instance->GetCurrentScreenName(), "equip");
}

// The rating request waits for the title: a demonstration started from the equipment screen
// runs without it over the fighter, and closing the screen to the title afterwards asks.
TEST_F(TutorialIconTest, ADemonstrationFromTheEquipmentScreenRunsWithoutTheRatingRequest) {
    FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, 1);
    FileManager::SetInt(Consts::File::RequestRatingShowed, 0);
    engine::GameObject* rating = Popup_RequestAccept::instance->GO_Popup_List[0];
    ASSERT_NE(rating, nullptr);
    ChargingGageController::instance->activeChagingingSystem = true;
    I().ShowGO_TutorialIcon(true, 1, &Weapon(1));
    TapOn(h, h.scene().FindIncludingInactive("BTN_TutorialIcon"));
    h.StepSeconds(0.3);
    TapOn(h, I().BTN_InnerTutorialButtonList[0]->gameObject());
    ASSERT_EQ(RealTimeData::kindOfStage, Consts::Stage::Tutorial);
    EXPECT_FALSE(rating->activeSelf()) << "no request over the demonstration";

    Tutorial::instance->ExitTutorial();
    ASSERT_EQ(CanvasList::instance->GetCurrentScreenName(), "equip");
    EXPECT_FALSE(rating->activeSelf());
    TapOn(h, h.scene().FindIncludingInactive("Panel_Equip")->transform()->Find("Box/BTN_Close")->gameObject());
    EXPECT_EQ(CanvasList::instance->GetCurrentScreenName(), "title");
    EXPECT_TRUE(rating->activeSelf()) << "asked once back on the title";
}

// The first-play hint's finger performs the move at its point and closes the hint; the avoid
// hint points to the side away from the player.
TEST(HowToControl, TheFingerPerformsTheMoveAndTheAvoidHintPointsAway) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    FileManager::SetInt(Consts::File::FirstPlay, 3);
    GM::instance->AreaStart();
    h.StepSeconds(0.3);
    HowToControl& hint = *GM::instance->SCRT_HowToControl;
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[2];
    const float camX = Cam::instance->tf->position().x;
    const float reach = Cam::instance->screenSize.x * 0.75f;
    struct Case {
        const char* name;
        float playerDx;
        float expectedX;
    };
    const Case cases[] = {{"player left of the camera", -3.0f, camX + reach}, {"player right", 3.0f, camX - reach}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::instance->transform()->SetPosition({camX + c.playerDx, 0.0f, 0.0f});
        panel->SetActive(true);
        hint.ShowHowToAvoid();
        EXPECT_EQ(hint.text(), "Avoid");
        EXPECT_NEAR(hint.targetPosition.x, c.expectedX, 1e-3f);
        EXPECT_EQ(hint.targetPosition.y, 10.0f);
    }

    const engine::Vec2 spot{camX + 5.0f, 3.0f};
    hint.ShowHowToGetWeapon(spot);
    h.input().Tap(hint.TF_FingerPositionController->worldCenter());
    h.StepFrames(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(TouchEvent::instance->releaseWorldPos, spot) << "the move goes where the finger pointed";
}

}  // namespace
