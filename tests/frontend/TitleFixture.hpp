#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/platform/Platform.hpp"
#include "frontend/CanvasList.hpp"
#include "root/GameWorld.hpp"
#include "tests/support/GameHarness.hpp"

// The main scene run to the title demo, with the stored progress a case asks for written first.
class TitleFixture : public ::testing::Test {
protected:
    /// Time for the routines a tap on the title's screens starts.
    static constexpr double kSettle = 0.6;

    GameHarness h;
    CanvasList* hub = nullptr;

    void Start(std::initializer_list<std::pair<const char*, int>> ints = {}) {
        for (auto [key, value] : ints) FileManager::SetInt(key, value);
        ASSERT_TRUE(h.RunUntilStartupDone());
        hub = CanvasList::instance;
        ASSERT_NE(hub, nullptr);
        ASSERT_EQ(hub->GetCurrentScreenName(), "title");
    }
    bool Shown(int prop) const { return hub->IsPropShown(prop); }
    // A finger drags from one point to another, then holds still before it lets go, so the list
    // is left with no speed to glide on.
    void DragAndHold(engine::Vec2 from, engine::Vec2 to) {
        using engine::InputEvent;
        h.input().At(0, {InputEvent::Kind::PointerDown, from});
        for (int i = 1; i <= 12; ++i)
            h.input().At(i, {InputEvent::Kind::PointerMove, from + (to - from) * (i / 12.0f)});
        for (int i = 13; i <= 20; ++i) h.input().At(i, {InputEvent::Kind::PointerMove, to});
        h.input().At(21, {InputEvent::Kind::PointerUp, to});
        h.StepFrames(23);
    }
    void Offline(bool off) {
        h.world().platform().device().SetReachabilityOverride(off ? engine::Reachability::NotReachable
                                                                  : engine::Reachability::ViaLocalNetwork);
    }
};
