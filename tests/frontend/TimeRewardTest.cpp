/*
 * Tests the hourly gem of the title against a clock the test moves by hand. The due time lives in
 * the stored integer getRewardItemTime, and about once a second the display compares it with the
 * clock to set the timer text, the gauge, the gem and whether the widget can be tapped. Tapping a
 * due gem pays one gem and stores a new due time. Stepping the harness does not move now, so tests
 * change now first and then call Tick to see the effect.
 */
#include "frontend/TimeReward.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/Calc.hpp"
#include "core/Crt.hpp"
#include "core/RealTimeData.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/TimeServer.hpp"
#include "tests/frontend/TitleFixture.hpp"
#include "tests/support/Tap.hpp"

namespace {

using engine::Outcome;
using engine::PlatformCall;
using P = Consts::PropsForTitle;

// 2026-03-29 00:30 UTC: half an hour before central Europe moves its clocks from 02:00 to 03:00.
constexpr int kBeforeSpringForward = 1774744200;

class TimeRewardTest : public TitleFixture {
protected:
    int now = 1000000;

    void Boot() {
        // Installed before Start, because start-up already stores the first due time from this
        // clock.
        TimeServer::clock = [this] { return now; };
        Start({{Consts::File::FirstPlay, 3}});
    }
    TimeReward& T() { return *TimeReward::instance; }
    int Due() const { return FileManager::GetInt("getRewardItemTime"); }
    bool GemShown() { return T().GO_IMG_Gem->activeSelf(); }
    /// One display turn (the routine ticks every real second).
    void Tick() { h.StepSeconds(1.05); }
    void TapTheWidget() { TapOn(h, hub->GO_PropsForTitle[P::TimeReward]); }
    static int Gems() { return Crt::Get(Consts::File::PlayerGem); }
};

TEST_F(TimeRewardTest, TheFirstGemFallsDueAnHourAfterTheFirstStart) {
    Boot();
    EXPECT_EQ(Due(), 1000000 + 3600);
    now += 125;
    Tick();
    // 3600 - 125 leaves 3475 s, which is 57 minutes and 55 seconds.
    EXPECT_EQ(T().TXT_Timer->text, "57:55");
    EXPECT_FALSE(GemShown());
    EXPECT_FALSE(T().img->interactable());
}

TEST_F(TimeRewardTest, TheDisplayShowsTheTimeLeftWithinTheHour) {
    struct Case {
        const char* name;
        int left;
        const char* text;
        float gauge;
        bool due;
    };
    // With 3725 s left the text shows the remainder after a full hour, 125 s or 02:05, while the
    // gauge, which would come to 1 - 3725/3600 and fall below zero, is held at 0. Overdue by 500
    // s, it is held at 1.
    const Case cases[] = {
        {"two minutes five", 125, "02:05", 1.0f - 125.0f / 3600.0f, false},
        {"clock set back: more than an hour ahead", 3725, "02:05", 0.0f, false},
        {"one second", 1, "00:01", 1.0f - 1.0f / 3600.0f, false},
        {"due now", 0, "", 1.0f, true},
        {"overdue", -500, "", 1.0f, true},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden by hand so that in a due row it is this row's tick that has to show the gem.
        T().GO_IMG_Gem->SetActive(false);
        FileManager::SetInt("getRewardItemTime", now + c.left);
        Tick();
        EXPECT_EQ(T().TXT_Timer->text, c.text);
        EXPECT_NEAR(T().IMG_TimeRewardFiller->fillAmount(), c.gauge, 1e-4f);
        EXPECT_EQ(GemShown(), c.due);
        EXPECT_EQ(T().img->interactable(), c.due);
    }
}

TEST_F(TimeRewardTest, ATapCollectsOnlyADueGemAndTheNextFallsDueAnHourAfterIt) {
    Boot();
    const int gems = Gems();
    TapTheWidget();
    EXPECT_EQ(Gems(), gems) << "not due yet";
    now += 3600 + 40;  // collected 40 s after it fell due
    Tick();
    ASSERT_TRUE(GemShown());
    TapTheWidget();
    EXPECT_EQ(Gems(), gems + 1);
    EXPECT_FALSE(GemShown());
    EXPECT_EQ(T().TXT_Timer->text, "00:00");
    EXPECT_EQ(T().IMG_TimeRewardFiller->fillAmount(), 0.0f);
    EXPECT_EQ(Due(), now + 3600) << "from the moment of collection";
    EXPECT_GE(h.ActiveCopies(Consts::Obj::FlyingItemImageForUI), 1) << "the gem flies to the widget";
    TapTheWidget();
    EXPECT_EQ(Gems(), gems + 1) << "collected once";
    Tick();
    EXPECT_EQ(T().TXT_Timer->text, "00:00") << "a full hour left reads as zero minutes of the hour";
    now += 1;
    Tick();
    EXPECT_EQ(T().TXT_Timer->text, "59:59");
}

TEST_F(TimeRewardTest, TheClockSteppedBackDelaysTheGemAndADaylightSavingChangeMovesNothing) {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned;
    // afterwards oldTz only tells whether TZ was set at all.
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the new zone; the call at the end does the same for the restored
    // one.
    tzset();
    now = kBeforeSpringForward;
    Boot();
    ASSERT_EQ(Due(), kBeforeSpringForward + 3600);
    // The local clock jumps an hour forward half an hour in: the gem still needs its full hour.
    now += 1800;
    Tick();
    EXPECT_EQ(T().TXT_Timer->text, "30:00");
    EXPECT_FALSE(GemShown());
    // The phone clock is set back by ten minutes: the wait grows by as much.
    now -= 600;
    Tick();
    EXPECT_EQ(T().TXT_Timer->text, "40:00");
    // 1800 - 600 + 2400 comes to 3600 s since the start, so the gem is due exactly now.
    now += 2400;
    Tick();
    EXPECT_TRUE(GemShown());
    if (oldTz)
        setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimeRewardTest, WithoutAClockReferenceNothingFallsDue) {
    Boot();
    Offline(true);
    // Asked for while offline, so no reference is obtained; the two hours added next go unnoticed
    // and the timer stays just under a full hour.
    TimeServer::SetTime();
    now += 7200;
    Tick();
    EXPECT_EQ(T().TXT_Timer->text, "59:59");
    EXPECT_FALSE(GemShown());
    Offline(false);
    Tick();  // retried every second
    Tick();
    EXPECT_TRUE(GemShown());
}

}  // namespace
