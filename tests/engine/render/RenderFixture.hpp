/*
 * Gives each test a fresh scene with a render system and camera: tests place objects with Make,
 * give them components, then call Frame to run one loop step. Derived fixtures may switch the
 * render system to another backend in their constructors, before the first frame.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/headless/HeadlessBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

// A scene with a main camera at the origin (orthographic size 5, 1280 x 720), drawn headless
// through the real main loop.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : loop(scene), system(scene, &backend) {
        // Global state outlives a test, so it is reset before the scene gets its first object.
        engine::Time::Reset();
        engine::SortingLayers::Reset();
        loop.AddSystem(&system);
        cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
    }

    void Frame() { loop.Frame(0.02f); }

    engine::GameObject* Make(const char* name, engine::Vec3 pos = {}) {
        engine::GameObject* go = scene.CreateGameObject(name);
        go->transform()->SetPosition(pos);
        return go;
    }

    const engine::Sprite* Sprite(const char* name) {
        const engine::Sprite* s = engine::SpriteLibrary::Get(name);
        // ASSERT_NE needs a void function; here a missing sprite fails the test, yet null still
        // reaches the caller.
        EXPECT_NE(s, nullptr) << name;
        return s;
    }

    // Declaration order matters: loop and system are constructed from scene, and system from
    // backend's address, so both come later and are destroyed first.
    engine::Scene scene;
    engine::HeadlessBackend backend;
    engine::MainLoop loop;
    engine::RenderSystem system;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};
