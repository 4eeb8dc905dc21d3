#pragma once

#include "engine/scene/Behaviour.hpp"

/// Runs the waves of the current area (singleton). Until the waves exist it only records its starts.
class LevelController final : public engine::Behaviour {
public:
    static inline LevelController* instance = nullptr;

    ~LevelController() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    int initCount = 0;
    /// The area number the last start ran.
    int areaNumber = -1;

    void Init();

    static void ResetStatics() { instance = nullptr; }
};
