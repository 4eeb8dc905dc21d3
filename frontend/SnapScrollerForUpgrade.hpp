#pragma once
#include "engine/scene/Behaviour.hpp"

/// The snap list of the power-ball panel (singleton: the first to wake). Until the list is drawn it
/// only records what the hub asks of it.
class SnapScrollerForUpgrade final : public engine::Behaviour {
public:
    static inline SnapScrollerForUpgrade* instance = nullptr;

    ~SnapScrollerForUpgrade() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// The list was built since launch.
    bool firstON = false;
    /// The bead number of the pane shown.
    int selectedPanID = 0;
    int builds = 0, updates = 0;
    /// Builds the list; -1 selects what the store holds.
    void InitBeadItem(int selected) {
        (void)selected;
        ++builds;
    }
    void StartUpdate() { ++updates; }

    static void ResetStatics() { instance = nullptr; }
};
