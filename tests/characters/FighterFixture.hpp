/*
 * Prepares the scene that fighter tests share: the constructor lays the floor, and the two makers
 * fill in the rig options and return the finished fighter as a plain pointer into the harness's
 * scene.
 */
#pragma once
#include <gtest/gtest.h>

#include "characters/FighterRig.hpp"
#include "characters/Humanoid.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"

/// The harness with physics and animation running, a floor whose top is y = 0, and helpers that
/// build fighters from the real rig.
class FighterFixture : public ::testing::Test {
public:
    FighterFixture() {
        engine::GameObject* floor = h.scene().CreateGameObject("Floor");
        floor->SetTag("Floor");
        floor->SetLayer(15);
        // The box is 1 high and centred at -0.5, which puts its top at y = 0.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider2D>()->SetSize({200, 1});
    }

    Player* MakePlayer(engine::Vec3 pos = {0, 0, 0}) {
        FighterRig::Options o;
        o.position = pos;
        return FighterRig::Build<Player>(h.scene(), o);
    }
    // The name decides the enemy's kind, so the default builds kind 0.
    TypeOfEnemy* MakeEnemy(engine::Vec3 pos, const std::string& name = "Enemy0(Clone)") {
        FighterRig::Options o;
        o.name = name;
        o.playerSide = false;
        o.position = pos;
        return FighterRig::Build<TypeOfEnemy>(h.scene(), o);
    }

    GameHarness h;
};
