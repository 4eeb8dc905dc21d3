#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Behaviour.hpp"

/// The scenery of a stage (singleton). Until it is drawn it keeps the set-up it was given.
class Background final : public engine::Behaviour {
public:
    static inline Background* instance = nullptr;

    ~Background() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// The area number of the last set-up.
    int areaNumber = -1;
    /// Index into Sprites::planetList of the sky planet.
    int planet = 0;
    /// The two scenery pieces of the hidden stages. Not owned.
    engine::GameObject* TF_Golem = nullptr;
    engine::GameObject* TF_CrystalMountain = nullptr;

    void Init(int area) { areaNumber = area; }

    static void ResetStatics() { instance = nullptr; }
};
