#pragma once
#include <array>
#include <string>

#include "engine/scene/Behaviour.hpp"

/// The tutorial fight's front (singleton: the first to wake).
class Tutorial final : public engine::Behaviour {
public:
    static inline Tutorial* instance = nullptr;

    ~Tutorial() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// "toEquipScreen", "toUpgradeScreen" or "toTitleScreen".
    std::string returningScreenName;
    /// [0] the weapon to demonstrate (-1 none), [1] the weapon to give back afterwards.
    std::array<int, 2> weaponIdForTutorial{-1, -1};

    /// The running demonstration: "ChargedAttack" or "Combo"; empty when hidden.
    std::string demonstration;
    int demonstrationWeapon = 0;
    bool shown = false;

    void Hide() {
        StopAllCoroutines();
        shown = false;
        demonstration.clear();
    }
    /// Stop the touch loop and start a demonstration; the demonstrations come with the tutorial.
    void ShowChargedAttack(int startWeaponId, const std::string& option);
    void ShowCombo(int weaponID);

    static void ResetStatics() { instance = nullptr; }
};
