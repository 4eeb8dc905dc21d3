/*
 * Moves the battleship with coroutines held in the slots of `co`, so one phase can stop another.
 * Init shows the ship and starts the landing, which turns into an endless hover; TakeOff later
 * ends that hover and pushes the ship upward until StopCo runs. Hover and climb share `addForce`
 * and the same body, so they must not run together. The danger line and circle run beside the
 * movement and leave the body alone.
 */
#include "modes/BattleShipController.hpp"

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/Goal.hpp"
#include "frontend/text/LanguageData.hpp"
#include "modes/DangerZone.hpp"

namespace {
// The hover band: the descent is held down to 15, and the push turns downward above 18.
constexpr float kLandingHeight = 15.0f;
constexpr float kHoverTop = 18.0f;
constexpr float kDescentSpeed = 10.0f;
}  // namespace

void BattleShipController::Awake() {
    ClaimCurrent();
    if (!tf) tf = gameObject()->transform();
}

void BattleShipController::Init() {
    if (GO_IMG_BattleShip) GO_IMG_BattleShip->SetActive(true);
    if (IMG_DangerLine) IMG_DangerLine->SetEnabled(false);
    if (IMG_DangerCircle) IMG_DangerCircle->SetEnabled(false);
    hp = maxHP;
    Charging(false);
    // Also ends a take-off still pending or climbing, whose upward push would otherwise fight the
    // new landing.
    StopCo();
    co[0] = StartCoroutine(IE_Landing());
}

void BattleShipController::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

void BattleShipController::DeActive() {
    StopCo();
    if (GO_IMG_BattleShip) GO_IMG_BattleShip->SetActive(false);
}

void BattleShipController::GemSpawn(int) {}

void BattleShipController::Charging(bool on) {
    if (!PS_ChargingEffect) return;
    if (on)
        PS_ChargingEffect->Play();
    else
        PS_ChargingEffect->Stop();
}

engine::Routine BattleShipController::IE_Landing() {
    // From 60 down to 15 is 45 units, so at a held speed of 10 the descent takes about 4.5 s.
    tf->SetPosition({0.0f, 60.0f, tf->position().z});
    if (rb) rb->SetVelocity({0.0f, -kDescentSpeed});
    Audio::Get().PlaySFX(Consts::Sfx::SpaceshipTakeoff, 1.0f, 1.0f, 0.0f);
    // The body's drag settles the hover: the descent is held until the band is reached.
    while (tf->position().y > kLandingHeight) {
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        // The height is tested again after the wait, so a ship that reached the band during it
        // gets no further downward kick.
        if (tf->position().y > kLandingHeight && rb) rb->SetVelocity({0.0f, -kDescentSpeed});
    }
    while (true) {
        // Between 15 and 18 neither branch applies and the last push stays. A ship that sank to 14
        // is pushed up by 2 until it passes 18, then down by 2 until it is under 15 again, which
        // makes the bobbing.
        const float y = tf->position().y;
        if (y > kHoverTop)
            addForce = {0.0f, -2.0f};
        else if (y < kLandingHeight)
            addForce = {0.0f, 2.0f};
        if (rb) rb->AddForce(addForce);
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
}

void BattleShipController::TakeOff() {
    // A second call within the 3 s wait starts the wait afresh instead of running two climbs.
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_TakeOff());
}

engine::Routine BattleShipController::IE_TakeOff() {
    co_await YieldInstructionCache::WaitForSeconds(3.0f);
    Charging(false);
    Goal::Get().ShowCustomText(LanguageData::Txt("CLEANUP COMPLETED"), LanguageData::Txt("Return"), false);
    // The hover has to end before `addForce` is set: its loop would put the push back to 2 or -2
    // and add a force of its own.
    StopCoroutine(co[0]);
    co[0] = {};
    StopCoroutine(co[2]);
    // Runs beside the climb, so the sound comes 4 s after the climb begins and 7 s after TakeOff.
    co[2] = StartCoroutine(IE_TakeOffSound());
    addForce = {0.0f, 5.0f};
    // Has no end of its own; Init or DeActive stops it through StopCo.
    while (true) {
        if (rb) rb->AddForce(addForce);
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
}

engine::Routine BattleShipController::IE_TakeOffSound() {
    co_await YieldInstructionCache::WaitForSeconds(4.0f);
    Audio::Get().PlaySFX(Consts::Sfx::SpaceshipTakeoff, 1.0f, 1.0f, 0.0f);
}

void BattleShipController::ShowDangerLine(int angle) {
    if (!IMG_DangerLine || !TF_DangerLine) return;
    GM::Get().ShowDangerZone(IMG_DangerLine, 0.3f);
    TF_DangerLine->SetLocalRotation(static_cast<float>(angle));
}

// Three rows of three points, 9 units apart, centred on the muzzle. A stencil spans three cells of
// 3 units, so neighbouring marks meet without gaps and cover at most 9 x 9 cells. The offsets left
// at zero are skipped by SetDangerPos.
void BattleShipController::SetDangerPosForHommingMagic1() {
    DangerZone& z = DangerZone::Get();
    if (!TF_Center) return;
    const engine::Vec2 p = TF_Center->position().xy();
    const engine::Vec2 l{-9.0f, 0.0f}, r{9.0f, 0.0f};
    z.SetDangerPos(p, 1.0f, {l, r});
    z.SetDangerPos(p + engine::Vec2{0.0f, -9.0f}, 1.0f, {l, r});
    z.SetDangerPos(p + engine::Vec2{0.0f, 9.0f}, 1.0f, {l, r});
}

void BattleShipController::ShowDangerCircle(int size) {
    SetDangerPosForHommingMagic1();
    // An earlier circle still fading keeps running; only the slot changes hands.
    co[4] = StartCoroutine(IE_ShowDangerCircle(size));
}

engine::Routine BattleShipController::IE_ShowDangerCircle(int size) {
    engine::SpriteRenderer* sr = IMG_DangerCircle;
    if (!sr) co_return;
    sr->SetEnabled(true);
    sr->transform()->SetLocalScale({static_cast<float>(size), static_cast<float>(size), 1.0f});
    // Each routine keeps its own alpha: an overlapping one writes over it, and the first to end
    // hides the circle for both.
    float a = 0.0f;
    sr->color.a = a;
    // Rises at 8 per second to 0.8 in about 0.1 s, then falls at 2 per second in about 0.4 s, so a
    // circle shows for roughly half a second.
    while (a < 0.8f) {
        a = std::min(0.8f, a + 8.0f * engine::Time::fixedDeltaTime);
        sr->color.a = a;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    while (a > 0.0f) {
        a -= 2.0f * engine::Time::fixedDeltaTime;
        sr->color.a = a;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    sr->SetEnabled(false);
}
