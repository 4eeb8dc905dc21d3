#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "characters/Player.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "tests/support/GameHarness.hpp"

/// The battleship mode started from the title demo, through the real game manager.
class BattleShipFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        ASSERT_NE(GM::instance, nullptr);
        ASSERT_NE(Mod_BattleShipAttack::instance, nullptr);
    }
    Mod_BattleShipAttack& Mode() { return *Mod_BattleShipAttack::instance; }
    Player& P() { return *Player::instance; }

    void StartMode() { GM::instance->Mod_BattleShipAttackStart(); }
    /// The mode started with its own routines stopped, and the player dropped in at x and landed.
    void StartWithPlayerOnly(float x) {
        StartMode();
        Mode().StopCo();
        Mode().playerStartPosX = x;
        Mode().gameStart = true;
        P().showAvoidHintForBegginner = 0;
        ASSERT_TRUE(StepUntil([&] { return P().transform()->position().y < 0.5f && P().hp > 0.0f; }, 400));
    }
    /// The mode in its trap levels' state at level, the player standing, no routine of its own.
    void Standing(int level) {
        StartWithPlayerOnly(0.0f);
        h.StepSeconds(8.0);
        Mode().level = level;
        DangerZoneInfo::time = {};
    }
    bool StepUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            h.StepFrames(1);
        }
        return pred();
    }
    /// Copies of kind put into play by start (if given) and during the next `frames` frames.
    int Activations(int kind, int frames, const std::function<void()>& start = {}) {
        std::map<int, int>& spawned = h.generator()->spawnedCount;
        const int before = spawned[kind];
        if (start) start();
        h.StepFrames(frames);
        return spawned[kind] - before;
    }
    /// Frames until the game clock (scaled seconds) has moved by `seconds`: hits slow time down.
    void StepScaled(double seconds) {
        const double end = engine::Time::time + seconds;
        for (int i = 0; i < 100000 && engine::Time::time < end - 1e-6; ++i) h.StepFrames(1);
    }
    std::set<int> ActiveSet(int kind) {
        std::set<int> s;
        const auto& copies = h.BuildPool().allPrefabs.at(static_cast<size_t>(kind));
        for (size_t c = 0; c < copies.size(); ++c) {
            if (copies[c] && copies[c]->activeSelf()) s.insert(static_cast<int>(c));
        }
        return s;
    }
    GameHarness h;
};
