#pragma once
#include "engine/scene/Behaviour.hpp"

/// The player's charge gauge (singleton: the first to wake). Hits with a weapon fill it; a full
/// gauge is ready and unlocks the held weapon's charged swipe. Gains, drain and drawing come with
/// the gauge itself; this is the state the player's set-up and moves read and clear.
class ChargingGageController final : public engine::Behaviour {
public:
    static inline ChargingGageController* instance = nullptr;

    ~ChargingGageController() override;
    void Awake() override;

    /// The gauge works at all (the first helm is unlocked).
    bool activeChagingingSystem = false;
    /// 100 or more is full; not capped.
    int chargingGage = 0;
    /// Full and not yet used or cleared.
    bool isReady = false;

    /// Empty, not ready; works only once "currentUnlockedHelmNumber" is above 0.
    void Init();
    /// Not ready and empty at once.
    void ImmediatelyReset();

    static void ResetStatics() { instance = nullptr; }
};
