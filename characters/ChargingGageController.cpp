/*
 * Runs the player's charge value and its picture. AddChargingGage raises the value by weapon kind
 * and, on reaching full, sets isReady and starts the ready routine; a second routine started by
 * Init drains the value while the gauge is not ready and no attack runs. Reset clears readiness at
 * once but leaves the value to a third routine that waits for the attack to end. Value changes are
 * followed by Redraw, which sets the fill and hides an empty gauge.
 */
#include "characters/ChargingGageController.hpp"

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
constexpr size_t kChargedAttackHowToPanel = 3;
}

void ChargingGageController::Awake() {
    ClaimCurrent();
    if (!IMG_ChargingGageList.empty() && IMG_ChargingGageList[0]) org_Color = IMG_ChargingGageList[0]->color;
}

// Kinds 1 to 5 need four attacks from empty when nothing drains (30, 60, 90, 120); kinds 6 and 7
// need three.
int ChargingGageController::GainOf(int kindOfWeapon) {
    switch (kindOfWeapon) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return 30;
        case 6: return 45;
        case 7: return 40;
        default: return 0;
    }
}

void ChargingGageController::Init() {
    chargingGage = 0;
    activeChagingingSystem = FileManager::GetInt(Consts::File::CurrentUnlockedHelmNumber) > 0;
    isReady = false;
    // Without a helm the gauge never works, so it never shows.
    for (engine::ui::Image* img : IMG_ChargingGageList) {
        if (img) img->SetEnabled(activeChagingingSystem);
    }
    // The old routines are stopped before the new drain starts; two drains at once would empty the
    // gauge twice as fast.
    StopCoroutine(CO_Reset);
    StopCoroutine(CO_DecreaseChargingGage);
    StopCoroutine(CO_ChargingReady);
    CO_Reset = {};
    CO_ChargingReady = {};
    Redraw();
    CO_DecreaseChargingGage = StartCoroutine(IE_DecreaseChargingGage());
}

void ChargingGageController::PlayState(const char* state) {
    if (at) at->Play(state, -1, 0.0f);
}

void ChargingGageController::HideGage() {
    // Played again on a hidden gauge it would flash up once before it fades.
    if (at && (at->IsName("ChargingGage_HideGage") || at->IsName("ChargingGage_Hidden"))) return;
    PlayState("ChargingGage_HideGage");
}

void ChargingGageController::Redraw() {
    engine::ui::Image* frame = IMG_ChargingGageList.empty() ? nullptr : IMG_ChargingGageList[0];
    if (frame && frame->enabled() && chargingGage <= 0) HideGage();
    if (IMG_ChargingGageList.size() > 1 && IMG_ChargingGageList[1]) {
        IMG_ChargingGageList[1]->SetFillAmount(static_cast<float>(chargingGage) * 0.01f);
    }
}

void ChargingGageController::AddChargingGage() {
    if (!activeChagingingSystem || TouchEvent::IsAutopilot()) return;
    weaponNumber = Player::Get().GetKindOfWeaponNumber();
    int gain = GainOf(weaponNumber);
    if (gain == 0) return;
    chargingGage += gain;
    if (chargingGage < kFull) {
        PlayState("ChargingGage_AddCharge");
    } else if (!isReady) {
        // Further hits on a ready gauge still add to the value but skip this branch, so sound,
        // effect and hint come once per charge.
        isReady = true;
        Audio::Get().PlaySFX(Consts::Sfx::Charging, 1.0f, 1.0f, 0.0f);
        engine::Vec3 p = Player::Get().transform()->position();
        Generator::Get().SpawnObj(Consts::Obj::ChargingEffect1, {p.x, p.y + 2.0f});
        if (WeaponAbility* w = Player::Get().SCRT_WeaponAbility) w->WeaponChargingColor();
        StopCoroutine(CO_ChargingReady);
        CO_ChargingReady = StartCoroutine(IE_ChargingReady());
    }
    Redraw();
}

void ChargingGageController::Reset() {
    // A wait already under way is replaced, so one routine at most is left to empty the gauge.
    StopCoroutine(CO_Reset);
    isReady = false;
    HideGage();
    CO_Reset = StartCoroutine(IE_Reset());
}

void ChargingGageController::ImmediatelyReset() {
    isReady = false;
    chargingGage = 0;
    Redraw();
}

engine::Routine ChargingGageController::IE_Reset() {
    // The value stays up while the charged move lasts, so it still reads full.
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (!Player::Get().attackingNow) break;
    }
    isReady = false;
    chargingGage = 0;
    Redraw();
    CO_Reset = {};
}

engine::Routine ChargingGageController::IE_DecreaseChargingGage() {
    while (Player::Alive()) {
        co_await YieldInstructionCache::WaitForSeconds(0.02f);
        // One point per 0.02 s is about 50 a second at best: a lone gain of 30 is gone after
        // roughly 0.6 s. A ready gauge keeps its value.
        if (!isReady && !Player::Get().attackingNow && chargingGage > 0) {
            --chargingGage;
            Redraw();
        }
    }
    CO_DecreaseChargingGage = {};
}

engine::Routine ChargingGageController::IE_ChargingReady() {
    PlayState("ChargingGage_ChargeReady");
    GM& gm = GM::Get();
    // The hint needs normal time flow, so it does not open on top of a slow motion or a pause, and
    // FirstPlay of 3 or less.
    const bool hint = FileManager::GetInt(Consts::File::FirstPlay) <= 3 &&
                      RealTimeData::kindOfStage != Consts::Stage::Tutorial && engine::Time::timeScale == 1.0f &&
                      Player::Alive() && !TouchEvent::IsAutopilot();
    engine::GameObject* panel =
        gm.GO_ShowHowTo.size() > kChargedAttackHowToPanel ? gm.GO_ShowHowTo[kChargedAttackHowToPanel] : nullptr;
    if (!hint || !panel) {
        CO_ChargingReady = {};
        co_return;
    }
    // Stored before the panel opens; 4 fails the test above, so later charges skip the hint.
    FileManager::SetInt(Consts::File::FirstPlay, 4);
    panel->SetActive(true);
    const float remembered = engine::Time::timeScale;
    // The poll below waits in real seconds, so it can see the panel close even while game time is
    // held.
    GM::HoldTime(GM::TimeHold::HowToPanel);
    while (panel->activeSelf()) co_await engine::WaitForSecondsRealtime(0.1f);
    GM::ReleaseTime(GM::TimeHold::HowToPanel);
    GM::SetTimeScale(remembered);
    CO_ChargingReady = {};
}
