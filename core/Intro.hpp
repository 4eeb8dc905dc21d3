#pragma once
#include <functional>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// The first scene's loader: asks for the main scene, checks once per frame whether it is in
/// place and then raises RealTimeData::isMainSceneLoaded.
class Intro final : public engine::Behaviour {
public:
    /// Builds the main scene when it is not built with the world; may be empty.
    std::function<void()> loadMainScene;
    bool loadRequested = false;

    /// The scene's own trigger: the first frame.
    void Start() override { MainSceneLoading(); }
    void MainSceneLoading();

private:
    engine::Routine IE_Loading();
};
