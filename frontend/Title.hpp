#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Behaviour.hpp"

/// The title object of the first scene; it survives the switch to the main scene.
class Title final : public engine::Behaviour {
public:
    static inline Title* instance = nullptr;

    ~Title() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// The test-device label. Not owned.
    engine::GameObject* GO_JustTXT_TestDevice = nullptr;

    void Start() override;

    static void ResetStatics() { instance = nullptr; }
};
