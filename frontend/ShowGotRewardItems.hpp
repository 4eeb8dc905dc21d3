#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}

/// The reward reveal (singleton: the first to wake). Until the screen exists it pays what it
/// reveals and stays open until something closes its container.
class ShowGotRewardItems final : public engine::Behaviour {
public:
    static inline ShowGotRewardItems* instance = nullptr;
    /// The gems a gem boss pays.
    static constexpr int kGemBossReward = 5;

    ~ShowGotRewardItems() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// Active while the reveal is on screen. Not owned.
    engine::GameObject* GO_Container = nullptr;
    std::string shownKind;

    /// Silences the run's sound and opens the reveal of kind; "GetRewardGemsForGemBoss" pays
    /// the gem boss's gems.
    void Show(const std::string& kind);

    static void ResetStatics() { instance = nullptr; }
};
