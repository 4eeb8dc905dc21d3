/*
 * Runs a started game in a harness to check what happens to score and hit numbers once a normal
 * area is under way. Kills are fed straight to the combo text's AddScore, and the results are read
 * back from global run data, the canvas score and the record banner. Hit numbers come from the
 * generator, which activates copies from a fixed pool, so the helpers find them by scanning the
 * shared list for active ones. Game time moves only when a test steps the harness, so a number's
 * rise, fade and return to the pool are checked at chosen moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ComboText.hpp"
#include "frontend/DamageText.hpp"
#include "frontend/text/LanguageData.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A normal area under way with an empty field: kills are counted by the real counter.
class ScoreAndDamageTextTest : public ::testing::Test {
public:
    // Startup has to finish before the singletons are used, and the area has to be started before
    // the field is emptied. Health is filled last because AddScore gives nothing once the player
    // is down, which would make the scoring tests fail for the wrong reason.
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(Consts::File::FirstPlay, 4);
        GM::instance->AreaStart();
        h.StepSeconds(0.5);
        EmptyField(h);
        Player::instance->hp = Player::instance->maxHP;
    }
    ComboText& C() { return *ComboText::instance; }
    const std::string& Banner() { return C().TXT_NewScore->text; }
    const std::string& Score() { return CanvasList::instance->TXT_Score->text; }
    // Returns active copies in the order of the shared list, which is not the order in which they
    // were spawned.
    std::vector<DamageText*> Shown() {
        std::vector<DamageText*> out;
        for (DamageText* d : AllObjectsInfo::SCRT_DamageTextList) {
            if (d && d->gameObject()->activeSelf()) out.push_back(d);
        }
        return out;
    }
    // Returns the last active copy in list order, or null when none is active. That is certain to
    // be the new number only if no other was showing, so callers that use the result clear the
    // field first or start with it empty. A plus of 1 asks for a plus sign; 0 and -1 give a minus.
    DamageText* ShowOne(engine::Vec2 pos, float value, int colour, int plus) {
        h.generator()->SpawnObj(Consts::Obj::DamageText, pos,
                                {value, static_cast<float>(colour), static_cast<float>(plus)});
        std::vector<DamageText*> s = Shown();
        return s.empty() ? nullptr : s.back();
    }
    /// The copy the spawn just activated.
    DamageText* ShowNew(engine::Vec2 pos, float value, int colour) {
        // Comparing the active copies before and after the spawn finds the new one wherever it
        // sits in the list, so older numbers may stay on screen. Null means that the spawn
        // activated nothing.
        std::vector<DamageText*> before = Shown();
        h.generator()->SpawnObj(Consts::Obj::DamageText, pos, {value, static_cast<float>(colour), -1.0f});
        for (DamageText* d : Shown()) {
            if (std::find(before.begin(), before.end(), d) == before.end()) return d;
        }
        return nullptr;
    }
    /// Where each number's text comes in the frame's drawing order (back to front).
    std::vector<size_t> DrawRanks(const std::vector<DamageText*>& numbers) {
        engine::RenderSystem render(h.scene());
        engine::DrawList list;
        render.Collect(engine::Camera::main(), list);
        std::vector<size_t> ranks;
        for (DamageText* d : numbers) {
            // order() holds indices into items(), so a rank is a position in order(). A number
            // that is not drawn keeps the list's size as its rank, one past the last real
            // position. If a text owns several items, the last one drawn counts.
            size_t rank = list.order().size();
            for (size_t i = 0; i < list.order().size(); ++i) {
                if (list.items()[list.order()[i]].owner == d->tm) rank = i;
            }
            ranks.push_back(rank);
        }
        return ranks;
    }
    GameHarness h;
};

TEST_F(ScoreAndDamageTextTest, AKillAddsItsWorthCountsAndShowsTheScore) {
    const int kills = RealTimeData::enemiesKilledCountInThisGame;
    C().AddScore(100);
    C().AddScore(250);
    EXPECT_EQ(RealTimeData::score, 350);
    EXPECT_EQ(Score(), "350");
    EXPECT_EQ(RealTimeData::enemiesKilledCountInThisGame, kills + 2);
    C().AddScore(0);
    EXPECT_EQ(RealTimeData::enemiesKilledCountInThisGame, kills + 3) << "a kill worth nothing still counts";
}

// Each row breaks one condition and keeps the other two favourable, so a failure points to a
// single guard. The score, the kill count and the banner must all stay untouched.
TEST_F(ScoreAndDamageTextTest, NoScoreInTheDemoOnTheTutorialOrOnceThePlayerIsDown) {
    struct Case {
        const char* what;
        bool demo;
        int stage;
        float hp;
    } cases[] = {
        {"title demo", true, Consts::Stage::Area, 100.0f},
        {"tutorial", false, Consts::Stage::Tutorial, 100.0f},
        {"player down", false, Consts::Stage::Area, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealTimeData::score = 0;
        const int kills = RealTimeData::enemiesKilledCountInThisGame;
        C().TXT_NewScore->text.clear();
        RealTimeData::kindOfStage = c.stage;
        Player::instance->hp = c.hp;
        // The demo is recognised by a running player AI coroutine. This one only yields every
        // frame and never ends, so it is still running when AddScore is called.
        if (c.demo)
            TouchEvent::instance->CO_PlayerAI = TouchEvent::instance->StartCoroutine([]() -> engine::Routine {
                for (;;) co_await engine::NextFrame{};
            }());
        C().AddScore(5000);
        EXPECT_EQ(RealTimeData::score, 0);
        EXPECT_EQ(RealTimeData::enemiesKilledCountInThisGame, kills);
        EXPECT_EQ(Banner(), "");
        // The handle is cleared as well as stopped, so that the next row does not count as a demo.
        TouchEvent::instance->StopCoroutine(TouchEvent::instance->CO_PlayerAI);
        TouchEvent::instance->CO_PlayerAI = {};
    }
}

// The flags read as two decimal digits: tens for the best score, units for the area best, so 11
// means both were beaten. A record needs a strictly higher score: 500 against 500 gives 0. On
// hard, the hard best replaces the normal one, so 500 beats a hard best of 400 even though the
// normal best is 9000.
TEST_F(ScoreAndDamageTextTest, TheRecordBannerComparesWithTheSelectedAreaAndTheBestScore) {
    struct Case {
        const char* what;
        int difficulty, selectedArea;
        int areaBest, hardAreaBest, best;
        int score;
        int flags;
        const char* banner;
    } cases[] = {
        {"first run ever", 0, 0, 0, 0, 0, 100, 11, "NEW HIGH SCORE | NEW AREA SCORE"},
        {"a kill worth nothing beats nothing", 0, 0, 0, 0, 0, 0, 0, ""},
        {"equal to both bests", 0, 3, 500, 0, 500, 500, 0, ""},
        {"area best only", 0, 3, 400, 0, 9000, 500, 1, "NEW AREA SCORE"},
        {"best score only", 0, 3, 9000, 0, 400, 500, 10, "NEW HIGH SCORE"},
        {"hard: the protected hard best counts", 1, 3, 100, 9000, 9000, 500, 0, ""},
        {"hard: beaten hard best", 1, 3, 9000, 400, 9000, 500, 1, "NEW AREA SCORE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RealTimeData::difficultOfArea = c.difficulty;
        FileManager::SetInt(Consts::File::SelectedAreaID, c.selectedArea);
        const std::string n = std::to_string(c.selectedArea);
        FileManager::SetInt("area" + n + "_highestScore", c.areaBest);
        Crt::Put("hardArea" + n + "_highestScore", c.hardAreaBest, true, false);
        FileManager::SetInt(Consts::File::HighestScore, c.best);
        // AddScore adds to the running total, so it starts from zero to make the total equal the
        // row's score.
        RealTimeData::score = 0;
        C().AddScore(c.score);
        EXPECT_EQ(C().temp, c.flags);
        EXPECT_EQ(Banner(), LanguageData::Txt(c.banner));
        // Init empties the banner, so the next row cannot pass on text left by this one.
        C().Init();
        EXPECT_EQ(Banner(), "");
    }
    // The difficulty is global state and would otherwise stay at the last row's 1.
    RealTimeData::difficultOfArea = 0;
}

// A value above zero is shown as twice itself plus 1 to 5: 10 gives 21 to 25, and 7 gives 15 to
// 19. Zero stays 0 without jitter. Colour indices outside 0 to 2, here 3 and -1, fall back to
// white.
TEST_F(ScoreAndDamageTextTest, ANumberIsSignedInflatedColouredAndJittered) {
    struct Case {
        int value, colour, plus;
        int low, high;
        char sign;
        engine::Color color;
    } cases[] = {
        {10, 1, -1, 21, 25, '-', {0.95f, 0.95f, 0.0f, 1.0f}}, {0, 0, -1, 0, 0, '-', {1.0f, 0.5f, 0.0f, 1.0f}},
        {0, 2, 1, 0, 0, '+', {0.2f, 1.0f, 0.3f, 1.0f}},       {7, 3, 0, 15, 19, '-', engine::Color::white()},
        {7, -1, 1, 15, 19, '+', engine::Color::white()},
    };
    for (const Case& c : cases) {
        // The trace number combines value and colour to identify the row: 10 with colour 1 reads
        // 1001, and 7 with colour -1 reads 699.
        SCOPED_TRACE(c.value * 100 + c.colour);
        std::set<int> seen;
        for (int i = 0; i < 30; ++i) {
            // Clearing old numbers makes ShowOne's result the new copy and keeps 30 rounds from
            // using up the pool.
            for (DamageText* old : Shown()) old->DeActive();
            DamageText* d = ShowOne({10.0f, 5.0f}, static_cast<float>(c.value), c.colour, c.plus);
            ASSERT_NE(d, nullptr);
            ASSERT_GE(d->tm->text.size(), 2u);
            EXPECT_EQ(d->tm->text[0], c.sign);
            int n = std::stoi(d->tm->text.substr(1));
            EXPECT_GE(n, c.low);
            EXPECT_LE(n, c.high);
            seen.insert(n);
            EXPECT_EQ(d->tm->color, c.color);
            engine::Vec3 p = d->transform()->position();
            // The spawn point is (10, 5), so the position may shift by up to 4 either way in x,
            // and from 2 down to 1 up in y.
            EXPECT_GE(p.x, 6.0f);
            EXPECT_LE(p.x, 14.0f);
            EXPECT_GE(p.y, 3.0f);
            EXPECT_LE(p.y, 6.0f);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "every jitter comes up";
    }
}

TEST_F(ScoreAndDamageTextTest, TheClipLiftsAndFadesTheNumberAndReturnsItToThePool) {
    DamageText* d = ShowOne({0.0f, 3.0f}, 10, 1, -1);
    ASSERT_NE(d, nullptr);
    engine::Transform* number = d->tm->transform();
    // The spawn jitters the height, so the rise is measured from where this copy really landed and
    // not from the requested 3.
    const float base = d->transform()->position().y;
    h.StepSeconds(0.3);
    EXPECT_GT(number->position().y, base + 0.5f) << "rises";
    EXPECT_FLOAT_EQ(d->tm->color.a, 1.0f);
    // The steps add up: 0.75 seconds after the spawn the number is fading but still active, and by
    // 1.05 seconds it is back in the pool with its text cleared.
    h.StepSeconds(0.45);
    EXPECT_LT(d->tm->color.a, 1.0f) << "fades";
    EXPECT_TRUE(d->gameObject()->activeSelf());
    h.StepSeconds(0.3);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(d->tm->text, "");
}

// Numbers that land on one spot stay readable: the newest draws over the older ones, also among
// numbers shown in the same frame, and an outline hides what lies beneath.
TEST_F(ScoreAndDamageTextTest, TheNewestNumberDrawsOnTop) {
    for (DamageText* old : Shown()) old->DeActive();
    DamageText* first = ShowNew({0.0f, 3.0f}, 38, 1);
    h.StepSeconds(0.1);
    // The second and third are spawned with no step between them, so their order cannot come from
    // a difference in age.
    DamageText* second = ShowNew({0.0f, 3.0f}, 37, 1);
    DamageText* third = ShowNew({0.0f, 3.0f}, 36, 0);
    ASSERT_TRUE(first && second && third);
    for (DamageText* d : {first, second, third}) {
        EXPECT_TRUE(d->tm->bold);
        EXPECT_GT(d->tm->outlineColor.a, 0.0f);
        EXPECT_GT(d->tm->outlineEm, 0.0f);
    }
    // These steps accumulate to 0.02, 0.22 and 0.72 seconds after the last spawn, so the order is
    // checked from the first frames until late in the clip.
    for (double t : {0.02, 0.2, 0.5}) {
        SCOPED_TRACE(t);
        h.StepSeconds(t);
        std::vector<size_t> ranks = DrawRanks({first, second, third});
        EXPECT_LT(ranks[0], ranks[1]);
        EXPECT_LT(ranks[1], ranks[2]);
    }
}

TEST_F(ScoreAndDamageTextTest, WithEveryCopyShownTheNextNumberIsDropped) {
    const int copies = h.pool()->Prefabs[Consts::Obj::DamageText].amount;
    // No time passes during the loop, so no copy can return to the pool before all of them are in
    // use.
    for (int i = 0; i < copies; ++i) ShowOne({0.0f, 3.0f}, 1, 1, -1);
    ASSERT_EQ(static_cast<int>(Shown().size()), copies);
    h.generator()->SpawnObj(Consts::Obj::DamageText, {0.0f, 3.0f}, {1.0f, 1.0f, -1.0f});
    EXPECT_EQ(static_cast<int>(Shown().size()), copies);
    // Longer than the clip, so every copy has gone back.
    h.StepSeconds(1.2);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
