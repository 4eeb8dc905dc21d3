#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine::ui {
class CanvasScaler;
}

/// The title object of the first scene: fixes the frame rate and the UI scaling, identifies the
/// device, runs consent when online, shows the intro until the services and the main scene are
/// up. It survives the switch to the main scene (singleton: the first to wake).
class Title final : public engine::Behaviour, public engine::Current<Title> {
public:
    ~Title() override {}
    void Awake() override;
    void Start() override;

    /// The intro canvas: shown from "IntroShow" until "IntroHide". Not owned.
    engine::GameObject* AT_Intro = nullptr;
    /// The test-device label. Not owned.
    engine::GameObject* GO_JustTXT_TestDevice = nullptr;
    /// Canvases of the first scene whose width-or-height match SetScreen sets. Not owned.
    std::vector<engine::ui::CanvasScaler*> canvasScalerList;
    /// Test devices by hashed identifier (the settings' list), so no raw identifier sits in a build.
    std::vector<std::string> testingDeviceList;
    /// The frame rate asked of the display: its refresh rate.
    int targetFrameRate = 60;
    /// The intro's last state played: "IntroShow" or "IntroHide"; empty before.
    std::string introState;
    /// The start-up routine has run to its end.
    bool startupDone = false;

    /// Tall screens (height / width above 0.57) match the canvas width, wider ones its height.
    void SetScreen();

private:
    engine::Routine IE_Start();
    void PlayIntro(const char* state);
};
