#pragma once
#include "engine/core/None.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// The undrawn charge gauge of a computer-controlled fighter (one per fighter). One armed hit
/// fills it, except with a Blade, which never fills it.
class ChargingGageControllerForEnemy final : public engine::Behaviour {
public:
    static constexpr int kFull = 100;

    int chargingGage = 0;
    bool isReady = false;
    /// The owner's character number; none before the first reset.
    int arrayNum = engine::kNone;
    /// The owner's weapon kind at the last gain.
    int weaponNumber = 0;
    engine::Coroutine CO_Reset;
    engine::Coroutine CO_DecreaseChargingGage;

    /// Empty and not ready for the fighter in slot num; starts the drain.
    void Init(int num);
    /// One attack's gain by the owner's weapon kind.
    void AddChargingGage();
    /// Not ready at once; emptied once the owner's attack ends.
    void Reset();
    void ImmediatelyReset();

    /// The gain of one attack by weapon kind.
    static int GainOf(int kindOfWeapon);

private:
    engine::Routine IE_Reset();
    engine::Routine IE_DecreaseChargingGage();
};
