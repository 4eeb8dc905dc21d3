#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

/// The run's score counter and combo text over play (singleton: the first to wake). The combo
/// itself comes with the in-play overlays; the score and the kill count are kept here.
class ComboText final : public engine::Behaviour {
public:
    static inline ComboText* instance = nullptr;

    ~ComboText() override;
    void Awake() override;

    int comboCount = 0;
    std::string TXT_Combo;
    std::string TXT_NewScore;
    /// Real seconds of the last counted hit.
    float lastHitTime = 0.0f;

    /// Counts a hit into the combo; nothing yet.
    void AddCombo() {}
    /// Adds num to the run's score and counts one kill; nothing in the title demo, the tutorial
    /// or once the player is down.
    void AddScore(int num);
    void Init();

    static void ResetStatics() { instance = nullptr; }
};
