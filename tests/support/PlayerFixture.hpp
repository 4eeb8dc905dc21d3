#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/GameHarness.hpp"

/// The main scene past its start-up, with helpers to start a stage, wait for the player to land
/// and to touch the screen at world points through the engine's input.
class PlayerFixture : public ::testing::Test {
public:
    void SetUp() override { Boot(); }

    /// A fresh world past its start-up (the one before is gone: the statics are shared).
    void Boot() {
        world_.reset();
        world_ = std::make_unique<GameHarness>();
        ASSERT_TRUE(h().RunUntilStartupDone());
        ASSERT_NE(Player::instance, nullptr);
        ASSERT_NE(TouchEvent::instance, nullptr);
        // A returning player: the first play's how-to panel would hold the time scale at 0.
        FileManager::SetInt(Consts::File::FirstPlay, 1);
    }

    Player& P() { return *Player::instance; }
    TouchEvent& T() { return *TouchEvent::instance; }
    engine::Vec2 Pos() { return P().transform()->position().xy(); }

    /// Starts a normal area and steps until the player stands on the floor.
    void StartArea() {
        GM::instance->AreaStart();
        ASSERT_TRUE(StepUntil([&] { return Landed(); }, 200)) << "the player never landed";
    }
    /// A normal area past the first-play hints, the player landed and the field empty.
    void StartAreaOnAnEmptyField() {
        FileManager::SetInt(Consts::File::FirstPlay, 4);
        StartArea();
        EmptyField(h());
    }
    bool Landed() {
        return P().currentOnTheFloorFlag && Pos().y < 0.1f && Pos().y > -0.1f && P().CO_Update.IsRunning();
    }
    /// Frames until done() or the limit; true when done.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            h().StepFrames(1);
        }
        return done();
    }

    /// An enemy's zone hit of power on the player.
    AttackInfo& Hit(int power, engine::Vec2 force = {3.0f, 2.0f}) {
        // One record per hit: a Boot() in a case table replaces the world with its objects.
        AttackInfo* hit_ = h().scene().CreateGameObject("TestHit")->AddComponent<AttackInfo>();
        hit_->type = 1;
        hit_->kindOfCharacter = 1;
        hit_->arrayNumber = 0;
        hit_->kindOfWeapon = 1;
        hit_->kindOfAttack = "AttackZone";
        hit_->power = power;
        hit_->force = force;
        hit_->basicHitSlowMotionTime = 0.0f;
        return *hit_;
    }

    engine::Vec2 Pixel(engine::Vec2 world) {
        return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f}).xy();
    }
    /// A live registry row the touch and the autopilot can find.
    void PutEnemy(int slot, engine::Vec2 pos, float hitSize = 1.0f, float hp = 50.0f) {
        Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(slot)];
        e.pos = pos;
        e.hitSize = hitSize;
        e.hp = hp;
    }

    GameHarness& h() { return *world_; }

private:
    std::unique_ptr<GameHarness> world_;
};
