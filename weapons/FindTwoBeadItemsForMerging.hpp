#pragma once

#include "engine/scene/Behaviour.hpp"

/// The power-ball merger (singleton).
class FindTwoBeadItemsForMerging final : public engine::Behaviour {
public:
    static inline FindTwoBeadItemsForMerging* instance = nullptr;

    ~FindTwoBeadItemsForMerging() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool merging = false;
    bool searching = false;

    void Init();
    void Stop() {
        merging = false;
        searching = false;
        StopAllCoroutines();
    }

    static void ResetStatics() { instance = nullptr; }
};
