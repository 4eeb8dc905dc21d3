#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// The player's charge gauge (singleton: the first to wake). Armed hits fill it; a full gauge is
/// ready and unlocks the held weapon's charged swipe. It works only once the first helm is open.
/// Its picture comes with the in-play gauge; this holds the value and the ready flag.
class ChargingGageController final : public engine::Behaviour {
public:
    static inline ChargingGageController* instance = nullptr;
    /// At or above this the gauge is full.
    static constexpr int kFull = 100;

    bool activeChagingingSystem = false;
    /// Not capped: a hit can carry it past full.
    int chargingGage = 0;
    /// Full and not yet used or cleared.
    bool isReady = false;
    /// Player weapon kind at the last gain.
    int weaponNumber = 0;
    engine::Coroutine CO_Reset;
    engine::Coroutine CO_DecreaseChargingGage;

    ~ChargingGageController() override;
    void Awake() override;

    /// Empty, not ready, working when a helm is unlocked; starts the drain.
    void Init();
    /// One armed attack's gain.
    void AddChargingGage();
    /// Not ready at once; emptied once the player's attack ends.
    void Reset();
    void ImmediatelyReset();

    /// The gain of one attack by weapon kind (0 for bare hands and unknown kinds).
    static int GainOf(int kindOfWeapon);
    static bool Ready() { return instance && instance->isReady; }
    static void ResetStatics() { instance = nullptr; }

private:
    engine::Routine IE_Reset();
    engine::Routine IE_DecreaseChargingGage();
};
