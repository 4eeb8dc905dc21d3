#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "engine/platform/Platform.hpp"
#include "frontend/CanvasList.hpp"
#include "tests/support/GameHarness.hpp"

// The main scene run to the title demo, with the stored progress a case asks for written first.
class TitleFixture : public ::testing::Test {
protected:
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
    void Offline(bool off) {
        h.world().platform().device().SetReachabilityOverride(off ? engine::Reachability::NotReachable
                                                                  : engine::Reachability::ViaLocalNetwork);
    }
};
