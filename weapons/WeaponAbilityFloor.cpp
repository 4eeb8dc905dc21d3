// The weapon object's own routines: its life on the floor, the first-play hint that points at
// it, the ready gauge's blink and the landing sound.
#include "characters/ChargingGageController.hpp"
#include "characters/ChargingGageControllerForEnemy.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/HowToControl.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr size_t kWeaponHowToPanel = 2;
constexpr float kLandingSpeed = 15.0f;

// The middle of the pickup area, not the grip, so that the ring and the hint point at the spot the
// player has to touch.
engine::Vec2 TouchPos(const WeaponAbility& w) {
    engine::Transform* t = w.COL_WeaponTouchCol ? w.COL_WeaponTouchCol->transform() : w.tf;
    return t ? t->position().xy() : engine::Vec2{};
}

}  // namespace

bool WeaponAbility::CanBePickedUpBy(const engine::GameObject& toucher) const {
    if (withOwner || !gameObject()->activeInHierarchy()) return false;
    // With this option set to 1, weapons that keep their template's type "Weapon" are refused;
    // those let go by "AllowPickup" or "Custom1" still pass.
    if (FileManager::GetInt(Consts::File::Nopickup) == 1 && equipType != "Pickup") return false;
    if (!toucher.CompareTag("Player")) return false;
    return !Player::Get().attackingNow;
}

// With the short timer of 3 the spin sound comes at 0.5 s, the pickup opens at 1 s, the hint is
// considered at 2.5 s and the weapon goes at 4 s. With 30 the last three fall at 1, 16 and 31 s.
engine::Routine WeaponAbility::IE_DestroyWeaponTimer(int timer) {
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    Audio::Get().PlaySFX(Consts::Sfx::WeaponSpin, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    if (equipType != "NoPickup") {
        if (auto* box = COL_WeaponTouchCol ? COL_WeaponTouchCol->GetComponent<engine::BoxCollider2D>() : nullptr) {
            box->SetEnabled(true);
        }
        if (COL_WeaponTouchCol) {
            Generator::Get().SpawnObj(Consts::Obj::HUDtargetCircle, TouchPos(*this), {1.0f},
                                      COL_WeaponTouchCol->transform());
        }
    }
    const float half = static_cast<float>(timer) * 0.5f;
    co_await YieldInstructionCache::WaitForSeconds(half);
    if (FileManager::GetInt(Consts::File::FirstPlay) == 1 && engine::Time::timeScale == 1.0f &&
        AllAreasInfo::areaNumber == 1 && !TouchEvent::IsAutopilot() && Player::Alive()) {
        // Set before the visibility test, so the single chance for the hint is used up even when
        // the weapon lies out of view.
        FileManager::SetInt(Consts::File::FirstPlay, 2);
        isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(tf->position().xy());
        if (isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f) HowToGetWeaponTutorial();
    }
    co_await YieldInstructionCache::WaitForSeconds(half);
    // The handle is cleared first because DeActive stops whatever it names, which would be this
    // very routine.
    CO_DestroyWeaponTimer = {};
    DeActive();
}

engine::Routine WeaponAbility::IE_HowToGetWeaponTutorial() {
    GM& gm = GM::Get();
    engine::GameObject* panel =
        gm.GO_ShowHowTo.size() > kWeaponHowToPanel ? gm.GO_ShowHowTo[kWeaponHowToPanel] : nullptr;
    // Leaves before time is held, since without a panel nothing could end the wait below.
    if (!panel) co_return;
    panel->SetActive(true);
    if (gm.SCRT_HowToControl) gm.SCRT_HowToControl->ShowHowToGetWeapon(TouchPos(*this));
    // The routine doesn't close the panel itself but waits until it is switched off elsewhere. It
    // polls in real seconds, so the wait doesn't depend on the game's time scale.
    GM::HoldTime(GM::TimeHold::HowToPanel);
    while (panel->activeSelf()) co_await engine::WaitForSecondsRealtime(0.1f);
    GM::ReleaseTime(GM::TimeHold::HowToPanel);
    GM::SetTimeScale(1.0f);
    CO_Tutorial = {};
}

engine::Routine WeaponAbility::IE_WeaponChargingColor(bool forPlayer) {
    // Looks the owner up anew on each call, so the blink also ends when the owner dies or its slot
    // empties, not only when the gauge falls.
    auto charged = [this, forPlayer] {
        if (forPlayer) {
            return Player::Alive() && ChargingGageController::Get().chargingGage >= ChargingGageController::kFull;
        }
        bool slot = parentArrayNum >= 0 && parentArrayNum < AllObjectsInfo::ArrayLength;
        EnemySelecter* owner = slot ? AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(parentArrayNum)] : nullptr;
        ChargingGageControllerForEnemy* gauge = owner ? owner->GetSCRT_ChargingGageControllerForEnemy() : nullptr;
        return owner && owner->GetHP() > 0.0f && gauge && gauge->chargingGage >= ChargingGageControllerForEnemy::kFull;
    };
    // The gauge is read once per cycle of 0.12 s, so a flash already begun is finished. If it
    // isn't full at the start, only the fade runs.
    while (charged()) {
        if (sr) sr->color = {1.0f, 1.0f, 0.0f, 1.0f};
        co_await YieldInstructionCache::WaitForSeconds(0.08f);
        if (sr) sr->color = engine::Color::white();
        co_await YieldInstructionCache::WaitForSeconds(0.04f);
    }
    // Fades the tint from white down to nearly black before the picture's colour returns. With a
    // physics step of 0.02 s, f falls by 0.026 each time, which makes 39 steps or about 0.78 s.
    for (float f = 1.0f; f > 0.0f; f -= 1.3f * engine::Time::fixedDeltaTime) {
        if (sr) sr->color = {f, f, f, 1.0f};
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    if (sr) sr->color = org_Color;
    CO_WeaponChargingColor = {};
}

engine::Routine WeaponAbility::IE_TrailWidth() {
    co_await YieldInstructionCache::WaitForSeconds(0.1f);
    // A weapon let go within the first 0.1 s keeps the zero width that Drop gave it.
    if (trail && withOwner) trail->widthMultiplier = 2.0f;
}

void WeaponAbility::OnCollisionEnter2D(const engine::Collision2D& c) {
    float own = rb ? rb->velocity().y : 0.0f;
    // Keeps small bounces silent: a relative y of 20 with an own y of -3 gives 17 and sounds,
    // while 12 with 0 doesn't.
    if (c.relativeVelocity.y + own > kLandingSpeed) {
        Audio::Get().PlayDropingWeaponSFX(kindOfWeapon, transform()->position().xy());
    }
}
