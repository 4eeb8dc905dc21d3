// What each area and mode pane shows, and whether it plays, at the scores and gems either side of
// its gate; and when the opening of a selector moves the unlock counter on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/AreaListScroller.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ModListScroller.hpp"
#include "root/GameWorld.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// The best score of the area before that opens a pane (normal and hard), by pane.
constexpr int kGate[] = {0, 12000, 30000, 54000, 84000, 120000, 162000, 210000, 264000, 324000, 390000, 462000};
constexpr int kHardGate[] = {0, 15000, 38000, 69000, 108000, 155000, 210000, 273000, 344000, 423000, 510000, 605000};
const std::string kPrevScore = "Reach the prev area score ";
const char* const kUnlockPrevious = "Unlocking the previous area is required";
const char* const kClearNormal = "Clearing Normal Area is required";
const char* const kNames[] = {"The plateau",  "The frozen",      "The ruins",       "Blue stone",
                              "Land of oath", "Ice dragon tomb", "Sacred highland", "Power circle",
                              "Laboratory",   "Mech dump",       "Sealed stone"};

// The square's colour: open, locked with its progress, locked out of reach.
enum Look { Open = 0, Progress = 1, OutOfReach = 2 };

struct Store {
    int difficulty = 0;
    std::vector<int> normal = {}, hard = {};  // best of area i
    int counter = 0, hardCounter = 0, modCounter = 0;
    int gems = 0;
    bool offline = false;
};

struct Seen {
    std::string name, needs;
    int look = -1;
    float border = -1;  // the border line's fill as drawn
    bool plays = false;
    int counter = -1;  // the unlock counter after the opening
    int ring = -1;     // the pane whose ring the opening lit
    int opensAt = -1;
};

template <class V>
int Lit(const V& rings) {
    for (size_t i = 0; i < rings.size(); ++i)
        if (rings[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}
template <class L>
int LookOf(const L& list, int p) {
    for (int i = 0; i < 3; ++i)
        if (list.IMG_SquaretBGList[static_cast<size_t>(p)]->color == list.SquaretBGColorList[static_cast<size_t>(i)])
            return i;
    return -1;
}

struct Expect {
    const char* name;
    std::string needs;
    Look look;
    float border;
    bool plays;
    int counter, ring, opensAt;
};
void Check(const Seen& s, const Expect& e) {
    EXPECT_EQ(s.name, e.name);
    EXPECT_EQ(s.needs, e.needs);
    EXPECT_EQ(s.look, e.look);
    EXPECT_NEAR(s.border, e.border, 0.01f);
    EXPECT_EQ(s.plays, e.plays);
    EXPECT_EQ(s.counter, e.counter) << "unlock counter after the opening";
    EXPECT_EQ(s.ring, e.ring) << "lit ring";
    EXPECT_EQ(s.opensAt, e.opensAt) << "the pane the list opened at";
}

struct Case {
    const char* what;
    Store store;
    int pane;
    Expect expect;
};

// A fresh installation holding s: the selector opens from the title, then the list is brought to
// pane p and left to settle there, as a drag would.
class SelectorThresholdsTest : public ::testing::Test {
protected:
    void StartWith(GameHarness& h, const Store& s, const char* selectedKey, int p) {
        for (size_t i = 0; i < s.normal.size(); ++i)
            FileManager::SetInt("area" + std::to_string(i) + "_highestScore", s.normal[i]);
        FileManager::SetInt("currentUnlockedAreaNumber", s.counter);
        FileManager::SetInt("difficultOfArea", s.difficulty);
        FileManager::SetInt(selectedKey, p);
        FileManager::SetInt("currentUnlockedModNumber", s.modCounter);
        FileManager::SetInt("playerGem", s.gems);
        h.world().platform().device().SetReachabilityOverride(s.offline ? engine::Reachability::NotReachable
                                                                        : engine::Reachability::ViaLocalNetwork);
        ASSERT_TRUE(h.RunUntilStartupDone());
        for (size_t i = 0; i < s.hard.size(); ++i)
            Crt::Put("hardArea" + std::to_string(i) + "_highestScore", s.hard[i], false, false);
        if (s.hardCounter) Crt::Put("currentUnlockedHardAreaNumber", s.hardCounter, false, false);
        RealTimeData::difficultOfArea = s.difficulty;
    }

    void OpenAreas(const Store& s, int p, Seen& seen) {
        GameHarness h;
        StartWith(h, s, "selectedAreaID", p);
        ASSERT_FALSE(HasFatalFailure());
        CanvasList::instance->Panel_AreaSelector_Toggle();
        h.StepSeconds(0.6);
        AreaListScroller& a = *CanvasList::instance->SCRT_AreaListScroller;
        seen.counter = s.difficulty == 0 ? FileManager::GetInt("currentUnlockedAreaNumber")
                                         : Crt::Get("currentUnlockedHardAreaNumber");
        seen.ring = Lit(a.GO_CircleElectricList);
        seen.opensAt = a.selectedPanID();
        EXPECT_EQ(CanvasList::instance->TXT_Difficulty->text, s.difficulty == 0 ? "NORMAL" : "HARD");
        a.snap.MoveTo(*a.areaList, p);
        h.StepSeconds(1.2);
        ASSERT_EQ(a.selectedPanID(), p);
        const auto i = static_cast<size_t>(p);
        seen.name = a.TXT_AreaNameList[i]->text;
        seen.needs = a.TXT_NeedsList[i]->text;
        seen.look = LookOf(a, p);
        seen.border = a.IMG_AreaBorderLineFillerList[i]->fillAmount();
        seen.plays = a.currentAreaCondition == "UnLocked";
    }

    void OpenMods(const Store& s, int p, Seen& seen) {
        GameHarness h;
        StartWith(h, s, "selectedModID", p);
        ASSERT_FALSE(HasFatalFailure());
        CanvasList::instance->Panel_ModSelector_Toggle();
        h.StepSeconds(0.6);
        ModListScroller& m = *ModListScroller::instance;
        seen.counter = FileManager::GetInt("currentUnlockedModNumber");
        seen.ring = Lit(m.GO_CircleElectricList);
        seen.opensAt = m.snap.selectedPanID;
        m.snap.MoveTo(*m.modList, p);
        h.StepSeconds(1.2);
        ASSERT_EQ(m.snap.selectedPanID, p);
        const auto i = static_cast<size_t>(p);
        seen.name = m.TXT_ModNameList[i]->text;
        seen.needs = m.TXT_NeedsList[i]->text;
        seen.look = LookOf(m, p);
        seen.border = m.IMG_ModBorderLineFillerList[i]->fillAmount();
        seen.plays = m.currentModCondition == "UnLocked";
    }

    template <size_t N>
    void Run(const Case (&cases)[N], bool modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Seen seen;
            if (modes)
                OpenMods(c.store, c.pane, seen);
            else
                OpenAreas(c.store, c.pane, seen);
            if (HasFatalFailure()) return;
            Check(seen, c.expect);
        }
    }
};

// Areas 0..p-2 at the scores that opened the next, area p-1 at best (the gates of one difficulty).
std::vector<int> ReachedUpTo(const int* gates, int p, int best) {
    std::vector<int> out(gates + 1, gates + p);
    out.push_back(best);
    return out;
}

// Each normal pane one point short of its gate and at it, the counter at the pane before: short,
// it shows the score it waits for and how near it is; at the gate it opens and the opening takes
// the one unlock step onto it. The counter never passes 10: pane 11 is never played.
TEST_F(SelectorThresholdsTest, EveryNormalPaneEitherSideOfItsGate) {
    for (int p = 1; p <= 11; ++p) {
        const int counter = p - 1 < 10 ? p - 1 : 10;
        for (bool reached : {false, true}) {
            SCOPED_TRACE("pane " + std::to_string(p) + (reached ? " at its gate" : " one short"));
            Store s{.normal = ReachedUpTo(kGate, p, kGate[p] - (reached ? 0 : 1)), .counter = counter};
            Seen seen;
            OpenAreas(s, p, seen);
            if (HasFatalFailure()) return;
            if (p == 11) {
                Check(seen, {"No entry", "Enemies are building their base", OutOfReach, 0, false, 10, -1, 11});
            } else if (reached) {
                Check(seen, {kNames[p], "0", Open, 1, true, p, p, p});
            } else {
                Check(seen, {"Locked", kPrevScore + std::to_string(kGate[p]), Progress, 1, false, p - 1, -1, p});
            }
        }
    }
}

// The same for the hard panes 1..11: the hard best of the area before against its gate, with
// every normal area cleared and the hard counter at the pane before (at least 1).
TEST_F(SelectorThresholdsTest, EveryHardPaneEitherSideOfItsGate) {
    const std::vector<int> normalCleared(kGate + 1, kGate + 12);
    for (int p = 1; p <= 11; ++p) {
        const int counter = std::min(std::max(p - 1, 1), 10);
        for (bool reached : {false, true}) {
            SCOPED_TRACE("hard pane " + std::to_string(p) + (reached ? " at its gate" : " one short"));
            Store s{.difficulty = 1,
                    .normal = normalCleared,
                    .hard = ReachedUpTo(kHardGate, p, kHardGate[p] - (reached ? 0 : 1)),
                    .counter = 10,
                    .hardCounter = counter};
            Seen seen;
            OpenAreas(s, p, seen);
            if (HasFatalFailure()) return;
            // From counter 1 the step needs the hard best of area 1; pane 1's gate is area 0's.
            const bool steps = reached && p >= 2 && p <= 10;
            if (p == 11) {
                Check(seen, {"No entry", "Enemies are building their base", OutOfReach, 0, false, 10, -1, 11});
            } else if (reached) {
                Check(seen, {kNames[p], "0", Open, 1, true, steps ? p : counter, steps ? p : -1, p});
            } else {
                Check(seen, {"Locked", kPrevScore + std::to_string(kHardGate[p]), Progress, 1, false, counter, -1, p});
            }
        }
    }
}

// Whether a locked pane shows its progress: only the pane just past the unlock counter does, and
// only while the pane before it is open; the counter, not the score alone, decides it.
TEST_F(SelectorThresholdsTest, WhatALockedPaneShows) {
    const Case cases[] = {
        {"fresh: pane 0 is open", {}, 0, {"The plateau", "0", Open, 1, true, 0, -1, 0}},
        {"pane 0 shows its best", {.normal = {5000}}, 0, {"The plateau", "5000", Open, 1, true, 0, -1, 0}},
        {"fresh: pane 1 waits for area 0", {}, 1, {"Locked", kPrevScore + "12000", Progress, 0, false, 0, -1, 1}},
        {"fresh: pane 2 is out of reach", {}, 2, {"Locked", kUnlockPrevious, OutOfReach, 0, false, 0, -1, 2}},
        {"area 1 scored but the counter at 0 and pane 1 locked",
         {.normal = {0, 21000}},
         2,
         {"Locked", kUnlockPrevious, OutOfReach, 0, false, 0, -1, 2}},
        {"counter 1: pane 2 halfway",
         {.normal = {12000, 21000}, .counter = 1},
         2,
         {"Locked", kPrevScore + "30000", Progress, 0.5f, false, 1, -1, 2}},
        {"counter 0 behind: the opening's step brings pane 2's progress",
         {.normal = {12000, 21000}},
         2,
         {"Locked", kPrevScore + "30000", Progress, 0.5f, false, 1, 1, 1}},
        {"counter two behind: pane 2 opens by its gate, pane 3 stays out of reach",
         {.normal = {12000, 30000, 42000}},
         3,
         {"Locked", kUnlockPrevious, OutOfReach, 0, false, 1, 1, 1}},
        {"... and pane 2 itself plays",
         {.normal = {12000, 30000, 42000}},
         2,
         {"The ruins", "42000", Open, 1, true, 1, 1, 1}},
        {"counter ahead, pane before locked",
         {.normal = {12000}, .counter = 5},
         3,
         {"Locked", kUnlockPrevious, OutOfReach, 0, false, 5, -1, 3}},
        {"counter ahead, pane before open: progress from nothing",
         {.normal = {12000}, .counter = 5},
         2,
         {"Locked", kPrevScore + "30000", Progress, 0, false, 5, -1, 2}},
        {"fresh: pane 11", {}, 11, {"No entry", "Enemies are building their base", OutOfReach, 0, false, 0, -1, 11}},

        {"hard, fresh: pane 0 waits for normal area 0",
         {.difficulty = 1},
         0,
         {"Locked", kClearNormal, OutOfReach, 0, false, 0, -1, 0}},
        {"hard, normal area 0 one short",
         {.difficulty = 1, .normal = {11999}},
         0,
         {"Locked", kClearNormal, OutOfReach, 0, false, 0, -1, 0}},
        {"hard, normal area 0 cleared: pane 0 opens with the first step",
         {.difficulty = 1, .normal = {12000}},
         0,
         {"The plateau", "0", Open, 1, true, 1, 0, 0}},
        {"hard 1 needs normal area 1",
         {.difficulty = 1, .normal = {12000}, .hard = {40000}, .hardCounter = 1},
         1,
         {"Locked", kClearNormal, Progress, 1, false, 1, -1, 1}},
        {"hard 1 below its gate",
         {.difficulty = 1, .normal = {12000, 12000}, .hard = {14999}, .hardCounter = 1},
         1,
         {"Locked", kPrevScore + "15000", Progress, 1, false, 1, -1, 1}},
        {"hard 1 opens by its gates alone",
         {.difficulty = 1, .normal = {12000, 12000}, .hard = {15000}, .hardCounter = 1},
         1,
         {"The frozen", "0", Open, 1, true, 1, -1, 1}},
        {"hard pane opens with the counter behind",
         {.difficulty = 1,
          .normal = {12000, 30000, 54000, 84000, 120000},
          .hard = {15000, 38000, 69000, 108000},
          .counter = 4,
          .hardCounter = 1},
         4,
         {"Land of oath", "0", Open, 1, true, 2, 2, 2}},
        {"hard borders follow the normal counter: an open pane 4 past normal counter + 2 stays empty",
         {.difficulty = 1,
          .normal = {12000, 30000, 54000, 84000, 120000},
          .hard = {15000, 38000, 69000, 108000},
          .counter = 1,
          .hardCounter = 1},
         4,
         {"Land of oath", "0", Open, 0, true, 2, 2, 2}},
        {"... its neighbour is out of reach",
         {.difficulty = 1,
          .normal = {12000, 30000, 54000, 84000, 120000, 162000},
          .hard = {15000, 38000, 69000, 108000, 130000},
          .counter = 4,
          .hardCounter = 1},
         5,
         {"Locked", kUnlockPrevious, OutOfReach, 0, false, 2, 2, 2}},
    };
    Run(cases, false);
}

// The mode panes: pane 0 always plays; pane 1 counts its gems every time it is shown, and the
// mode counter never passes 1.
TEST_F(SelectorThresholdsTest, ModePanes) {
    const Case cases[] = {
        {"pane 0 with no gems", {}, 0, {"AREA", "", Open, 1, true, 0, -1, 0}},
        {"pane 0 offline", {.offline = true}, 0, {"AREA", "", Open, 1, true, 0, -1, 0}},
        {"pane 1 with no gems", {}, 1, {"Locked", "<sprite=3>500 LEFT", Progress, 0, false, 0, -1, 1}},
        {"pane 1 halfway", {.gems = 250}, 1, {"Locked", "<sprite=3>250 LEFT", Progress, 0.5f, false, 0, -1, 1}},
        {"pane 1 at its price", {.gems = 500}, 1, {"BATTLESHIP ATTACK", "Trap", Open, 1, true, 1, 1, 1}},
        {"counter at its end: no further step",
         {.modCounter = 1, .gems = 5000},
         1,
         {"BATTLESHIP ATTACK", "Trap", Open, 1, true, 1, -1, 1}},
        {"gems spent after the step: locked again",
         {.modCounter = 1, .gems = 100},
         1,
         {"Locked", "<sprite=3>400 LEFT", Progress, 0.2f, false, 1, -1, 1}},
    };
    Run(cases, true);
}

}  // namespace
