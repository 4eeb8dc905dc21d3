/*
 * Gives user interface tests a scene that runs frame by frame, with scripted input and a headless
 * backend in place of a real device. The constructor resets the engine's shared time, sorting
 * layer and input state, then builds the camera, event system and canvas. A test adds elements
 * under root() with Element or ImageAt, advances the loop with Frames and converts canvas points
 * with Pixel to compare or tap them.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/headless/HeadlessBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

// A 1280 x 720 screen with a main camera, the real loop with scripted input, an event system
// and one screen canvas scaled from a 1920 x 1080 reference.
class UIFixture : public ::testing::Test {
protected:
    UIFixture() : loop(scene), render(scene, &backend) {
        engine::Time::Reset();
        engine::SortingLayers::Reset();
        engine::Input::Reset(1280, 720);
        loop.AddSystem(&script);
        loop.AddSystem(&input);
        loop.AddSystem(&render);
        auto* cam = scene.CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        events = scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = MakeCanvas("Canvas");
    }

    engine::ui::Canvas* MakeCanvas(const char* name, float match = 0.0f) {
        auto* rt = engine::ui::RectTransform::Create(scene, name);
        auto* scaler = rt->gameObject()->AddComponent<engine::ui::CanvasScaler>();
        // On the 1280 x 720 screen both ratios to the reference are 2/3, so the match value
        // changes nothing here until the screen takes another shape.
        scaler->SetReferenceResolution({1920, 1080});
        scaler->SetMatchWidthOrHeight(match);
        return rt->gameObject()->AddComponent<engine::ui::Canvas>();
    }

    engine::ui::RectTransform* Element(const char* name, engine::Transform* parent, engine::Vec2 pos,
                                       engine::Vec2 size) {
        // Anchors and pivot stay as Create leaves them, so pos is measured from those defaults.
        auto* rt = engine::ui::RectTransform::Create(scene, name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    engine::ui::Image* ImageAt(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
        return Element(name, parent, pos, size)->gameObject()->AddComponent<engine::ui::Image>();
    }

    engine::Transform* root() { return canvas->transform(); }

    // The pixel of a canvas point given from the canvas centre in reference units.
    engine::Vec2 Pixel(engine::Vec2 canvasPoint) const { return canvas->transform()->TransformPoint(canvasPoint); }

    void Frames(int n) {
        // The step is fixed at 0.02 s, so 50 frames make one second whatever the speed of the
        // machine.
        for (int i = 0; i < n; ++i) loop.Frame(0.02f);
    }

    // Members are built in this order, so scene and backend exist before the loop and the render
    // system that are constructed from them.
    engine::Scene scene;
    engine::HeadlessBackend backend;
    engine::MainLoop loop;
    engine::ScriptedInput script;
    engine::InputSystem input;
    engine::RenderSystem render;
    engine::Camera* camera = nullptr;
    engine::ui::EventSystem* events = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};
