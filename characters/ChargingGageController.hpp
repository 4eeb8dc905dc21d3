#pragma once
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
namespace ui {
class Image;
}
}  // namespace engine

/// The player's charge gauge on the HUD (singleton: the first to wake). Armed hits fill it; a
/// full gauge is ready, makes the weapon blink and unlocks the held weapon's charged swipe. It
/// works only once the first helm is open, and drains whenever the player is not attacking.
class ChargingGageController final : public engine::Behaviour, public engine::Current<ChargingGageController> {
public:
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
    engine::Coroutine CO_ChargingReady;
    /// 0 the frame (its enabled state gates hiding), 1 the fill. Not owned; may be empty.
    std::vector<engine::ui::Image*> IMG_ChargingGageList;
    /// States "ChargingGage_AddCharge", "ChargingGage_ChargeReady", "ChargingGage_HideGage".
    engine::Animator* at = nullptr;
    engine::Color org_Color = engine::Color::white();
    void Awake() override;

    /// Empty, not ready, working when a helm is unlocked; starts the drain.
    void Init();
    /// One armed attack's gain.
    void AddChargingGage();
    /// Not ready at once; emptied once the player's attack ends.
    void Reset();
    void ImmediatelyReset();
    void HideGage();

    /// The gain of one attack by weapon kind (0 for bare hands and unknown kinds).
    static int GainOf(int kindOfWeapon);
    static bool Ready() { return instance && instance->isReady; }

private:
    void Redraw();
    void PlayState(const char* state);
    engine::Routine IE_Reset();
    engine::Routine IE_DecreaseChargingGage();
    engine::Routine IE_ChargingReady();
};
