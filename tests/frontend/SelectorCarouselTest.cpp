/*
 * Drives the mode and area carousels through taps, drags and panel toggles, starting from stored
 * scores, gems and selections. Opening a selector may move its unlock counter, and the list then
 * opens at the newly unlocked pane; the play button acts on whichever pane is selected. Stored
 * values therefore have to be in place before the game starts, and the list needs time to settle
 * before its selection is read. The last test follows the difficulty switch through its flip.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AllAreasInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/AreaListScroller.hpp"
#include "frontend/ModListScroller.hpp"
#include "root/GameWorld.hpp"
#include "tests/frontend/TitleFixture.hpp"
#include "tests/support/Tap.hpp"

namespace {

using P = Consts::PropsForTitle;

class SelectorCarouselTest : public TitleFixture {
protected:
    AreaListScroller* Areas() const { return hub->SCRT_AreaListScroller; }
    ModListScroller* Mods() const { return ModListScroller::instance; }
    // The same call also closes an open panel, so use this only while the selector is shut. The
    // wait lets the panel open and the list settle.
    void OpenAreas() {
        hub->Panel_AreaSelector_Toggle();
        h.StepSeconds(0.6);
    }
};

// A fresh game has only the first area open, so the second pane already reads Locked.
TEST_F(SelectorCarouselTest, TapsLeadFromTheTitleThroughBothCarouselsIntoAreaOne) {
    Start();
    TapOn(h, hub->GO_PropsForTitle[P::TapToStart], kSettle);
    ASSERT_EQ(hub->GetCurrentScreenName(), "modSelector");
    ASSERT_NE(Mods(), nullptr);
    EXPECT_EQ(Mods()->snap.selectedPanID, 0) << "the list settles on the first pane";
    EXPECT_EQ(Mods()->currentModCondition, "UnLocked");

    TapOn(h, Mods()->GO_BTN_PlayOrLockTouchZone, kSettle);
    ASSERT_EQ(hub->GetCurrentScreenName(), "areaSelector");
    EXPECT_EQ(Areas()->selectedPanID(), 0);
    EXPECT_EQ(Areas()->TXT_AreaNameList[0]->text, "The plateau");
    EXPECT_EQ(Areas()->TXT_AreaNameList[1]->text, "Locked");

    TapOn(h, Areas()->GO_BTN_PlayOrLockTouchZone, kSettle);
    EXPECT_FALSE(hub->GO_Panel_AreaSelector->activeSelf());
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
    // Panes and storage keys count from 0 but area numbers from 1: pane 0 is played as area 1 and
    // keeps its best under area0.
    EXPECT_EQ(AllAreasInfo::areaNumber, 1);
    EXPECT_EQ(Areas()->playedAreaHighestScoreName, "area0_highestScore");
    EXPECT_EQ(FileManager::GetInt("selectedAreaID"), 0);
}

// The pane right after the open one names the score it needs, while the one beyond asks for the
// previous area first. Pane 11 has a fixed text of its own.
TEST_F(SelectorCarouselTest, ALockedPaneRefusesPlayAndSaysWhatIsMissing) {
    Start({{"selectedAreaID", 1}});
    OpenAreas();
    ASSERT_EQ(Areas()->selectedPanID(), 1) << "opens at the stored pane";
    EXPECT_EQ(Areas()->TXT_NeedsList[1]->text, "Reach the prev area score 12000");
    EXPECT_EQ(Areas()->TXT_NeedsList[2]->text, "Unlocking the previous area is required");
    EXPECT_EQ(Areas()->TXT_AreaNameList[11]->text, "No entry");
    // Recorded before the tap, so that a refused play can be recognised by the stage staying the
    // same.
    const int stage = RealTimeData::kindOfStage;
    TapOn(h, Areas()->GO_BTN_PlayOrLockTouchZone, kSettle);
    EXPECT_TRUE(hub->GO_Panel_AreaSelector->activeSelf());
    EXPECT_EQ(RealTimeData::kindOfStage, stage);
}

TEST_F(SelectorCarouselTest, ADragMovesTheSelectionToTheNextPane) {
    // 12000 is exactly the gate of pane 1, so this opening moves the counter from 0 to 1 and the
    // list starts there.
    Start({{"area0_highestScore", 12000}});
    OpenAreas();
    ASSERT_EQ(FileManager::GetInt("currentUnlockedAreaNumber"), 1);
    ASSERT_EQ(Areas()->selectedPanID(), 1) << "a step opens the list at the new pane";
    EXPECT_TRUE(Areas()->GO_CircleElectricList[1]->activeSelf());
    // Drag one pane to the right: back to pane 0.
    engine::Vec2 c = Areas()->areaList->gameObject()->GetComponent<engine::ui::RectTransform>()->worldCenter();
    // A pane is 500 canvas units wide, and the swipe works in screen units, so the width is
    // scaled: a factor of 2 would make it 1000.
    const float pane =
        500 * hub->GO_Panel_AreaSelector->GetComponent<engine::ui::RectTransform>()->canvas()->scaleFactor();
    h.input().Swipe(c, {c.x + pane, c.y}, 0, 10);
    h.StepFrames(12);
    // The list needs time to snap to a pane after the drag before its selection can be read.
    h.StepSeconds(1.5);
    EXPECT_EQ(Areas()->selectedPanID(), 0);
    TapOn(h, Areas()->GO_BTN_PlayOrLockTouchZone, kSettle);
    EXPECT_EQ(AllAreasInfo::areaNumber, 1);
}

// Both gates, 12000 and 30000, are already met, yet the counter goes from 0 to 1 and then to 2,
// one step per opening. The third opening stays at 2 because area 2 has no score.
TEST_F(SelectorCarouselTest, OnlyOneAreaOpensPerOpeningOfTheSelector) {
    Start({{"area0_highestScore", 12000}, {"area1_highestScore", 30000}});
    for (int expected : {1, 2, 2}) {
        OpenAreas();
        EXPECT_EQ(FileManager::GetInt("currentUnlockedAreaNumber"), expected);
        // Closes the panel, so that the next round is a real opening.
        hub->Panel_AreaSelector_Toggle();
    }
}

// The price is 500 gems, so 499 leaves 1 to go. Gems alone move the counter and choose the opening
// pane; being offline still locks that pane for play.
TEST_F(SelectorCarouselTest, TheBattleshipPaneWaitsForGemsAndTheNetwork) {
    struct Case {
        const char* what;
        int gems;
        bool offline;
        const char* needs;
        bool opensAtIt;
    };
    const Case cases[] = {
        {"499 gems", 499, false, "<sprite=3>1 LEFT", false},
        {"500 gems online", 500, false, "Trap", true},
        {"500 gems offline", 500, true, "No Network", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own harness, because the gems and the network state are set before
        // startup runs.
        GameHarness fresh;
        FileManager::SetInt("playerGem", c.gems);
        fresh.world().platform().device().SetReachabilityOverride(c.offline ? engine::Reachability::NotReachable
                                                                            : engine::Reachability::ViaLocalNetwork);
        ASSERT_TRUE(fresh.RunUntilStartupDone());
        CanvasList::instance->Panel_ModSelector_Toggle();
        fresh.StepSeconds(0.6);
        ModListScroller* m = ModListScroller::instance;
        EXPECT_EQ(m->TXT_NeedsList[1]->text, c.needs);
        EXPECT_EQ(FileManager::GetInt("currentUnlockedModNumber"), c.opensAtIt ? 1 : 0);
        EXPECT_EQ(m->snap.selectedPanID, c.opensAtIt ? 1 : 0);
        // The condition describes the selected pane, so it says something about pane 1 only when
        // the list opened there.
        if (c.opensAtIt) {
            EXPECT_EQ(m->currentModCondition, c.offline ? "Locked" : "UnLocked");
        }
        if (c.gems == 499) {
            EXPECT_NEAR(m->fillAmountList[1], 499.0f / 500.0f, 1e-6f);
            // The requirement's "<sprite=3>" draws as the gem picture, not as nothing.
            const auto& sheet = m->TXT_NeedsList[1]->spriteSheet;
            // Stops the test before index 3 is read from a shorter sheet.
            ASSERT_GT(sheet.size(), 3u);
            EXPECT_EQ(sheet[3], engine::SpriteLibrary::Find("gem"));
            // The comparison above would also hold if both sides were null, so the picture must be
            // shown to exist.
            EXPECT_NE(sheet[3], nullptr);
        }
    }
}

}  // namespace

namespace {

TEST_F(SelectorCarouselTest, TheDifficultySwitchFlipsOverToTheOtherSide) {
    Start();
    OpenAreas();
    engine::ui::Text* word = hub->TXT_Difficulty;
    // The flip scales the word's parent, so the width is read from there and not from the text.
    engine::Transform* face = word->gameObject()->transform()->parent();
    ASSERT_EQ(word->text, "NORMAL");
    EXPECT_FLOAT_EQ(face->localScale().x, 1.0f) << "the selector opens on the end pose";
    // Tapped without the long settling time used elsewhere, so the flip can still be caught half
    // way.
    TapOn(h, face->gameObject());
    h.StepSeconds(0.1);
    // The word has already changed while the face is narrow, so the swap happens during the flip
    // and not after it.
    EXPECT_EQ(word->text, "HARD");
    EXPECT_LT(face->localScale().x, 0.6f) << "half way it stands edge-on";
    h.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(face->localScale().x, 1.0f);
    EXPECT_EQ(word->color, (engine::Color{1.0f, 0.5f, 0.0f, 1.0f})) << "hard wears the orange of its border lines";
}

}  // namespace
