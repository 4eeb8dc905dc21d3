#pragma once

#include "engine/scene/Behaviour.hpp"

/// The battleship of the battleship mode (singleton).
class BattleShipController final : public engine::Behaviour {
public:
    static inline BattleShipController* instance = nullptr;

    ~BattleShipController() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool shown = false;
    void DeActive() {
        StopAllCoroutines();
        shown = false;
    }

    static void ResetStatics() { instance = nullptr; }
};
