/*
 * Holds what the thrown weapons share: their look, throw set-up, blink, homing force, impact
 * effects and timed collider refresh. A weapon calls TakeThrow or SetWeaponLook at its start and
 * then uses the small helpers from its own flight loop. Each timed helper keeps its coroutine in a
 * handle and stops the old one before starting anew, so a repeated call replaces the pending one.
 * DeActive stops and empties these handles before the base class takes over.
 */
#include "weapons/ThrownWeapon.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

void ThrownWeapon::Awake() {
    AttackObject::Awake();
    if (!IMG_Weapon) {
        // The picture is a child so that it can be shifted against the body it spins with.
        engine::GameObject* img = go->scene()->CreateGameObject("Weapon", tf);
        IMG_Weapon = img->AddComponent<engine::SpriteRenderer>();
        IMG_Weapon->sortingOrder = 30;
        PS_Effect = img->AddComponent<engine::ParticleSystem>();
        PS_Effect->emission.enabled = false;
    }
    org_Color = IMG_Weapon->color;
}

void ThrownWeapon::DeActive() {
    StopCoroutine(CO_WeaponChargingColor);
    StopCoroutine(RefreshCol);
    StopCoroutine(CO_DestroyTimer);
    CO_WeaponChargingColor = {};
    RefreshCol = {};
    CO_DestroyTimer = {};
    AttackObject::DeActive();
}

// A repeated call starts the 3 s over.
void ThrownWeapon::DeActiveTimer() {
    StopCoroutine(CO_DestroyTimer);
    CO_DestroyTimer = StartCoroutine(IE_DestroyTimer());
}

engine::Routine ThrownWeapon::IE_DestroyTimer() {
    co_await YieldInstructionCache::WaitForSeconds(3.0f);
    DeActive();
}

void ThrownWeapon::HomeTo(engine::Vec2 to) {
    // Pulls with three times the speed as force, then limits each axis to the speed separately, so
    // a diagonal path may be faster than a straight one.
    rb->AddForce((to - Position2D()).normalized() * (speed * 3.0f));
    engine::Vec2 v = rb->velocity();
    rb->SetVelocity({std::clamp(v.x, -speed, speed), std::clamp(v.y, -speed, speed)});
}

ThrownWeapon::View ThrownWeapon::CurrentView() {
    Cam& c = Cam::Get();
    return {c.screenSize, c.tf ? c.tf->position().x : 0.0f};
}

bool ThrownWeapon::ThrowerAlive(int type, int arrayNumber) {
    if (type == 0) return Player::Alive();
    // An owner's number outside the list and an empty slot both count as dead, which ends a blink
    // that waits on this.
    if (arrayNumber < 0 || arrayNumber >= AllObjectsInfo::ArrayLength) return false;
    EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(arrayNumber)];
    return e && e->GetHP() > 0.0f;
}

void ThrownWeapon::SetWeaponLook(int id) {
    const Pool* pool = Generator::Get().pool;
    const engine::Sprite* picture = nullptr;
    engine::GameObject* effect = nullptr;
    if (pool && id >= 0) {
        size_t i = static_cast<size_t>(id);
        if (i < pool->SPR_WeaponList.size()) picture = pool->SPR_WeaponList[i];
        if (i < pool->PS_WeaponEffectList.size()) effect = pool->PS_WeaponEffectList[i];
    }
    // An id outside the lists leaves the picture null and the emission off, so no look from an
    // earlier weapon stays visible.
    ShowPicture(picture, true);
    const engine::ParticleSystem* source =
        effect ? effect->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    PS_Effect->emission.enabled = source != nullptr;
    if (source) {
        // Just the shape is copied from the source; the other settings of PS_Effect stay as they
        // are.
        PS_Effect->shape.position = source->shape.position;
        PS_Effect->shape.rotation = source->shape.rotation;
        PS_Effect->shape.scale = source->shape.scale;
        PS_Effect->Play();
    }
}

void ThrownWeapon::ShowPicture(const engine::Sprite* picture, bool centred) {
    IMG_Weapon->sprite = picture;
    // The weapon pictures hang from their grip; a throw spins them about their middle.
    engine::Vec2 middle{};
    // A picture of 2 x 8 with its pivot at (0.5, 0) has its middle at (0, 4), so it is placed at
    // (0, -4) and its centre lies on the body's origin.
    if (picture && centred)
        middle = {(0.5f - picture->pivot.x) * picture->size.x, (0.5f - picture->pivot.y) * picture->size.y};
    IMG_Weapon->transform()->SetLocalPosition({-middle.x, -middle.y, 0.0f});
}

// Counts one fixed step per call, so it should be called once per step; calling it more often
// would shorten the 0.2 s between sounds.
bool ThrownWeapon::WhooshDue() {
    playSoundWhooshDelayTime -= engine::Time::fixedDeltaTime;
    if (playSoundWhooshDelayTime >= 0.0f) return false;
    playSoundWhooshDelayTime = 0.2f;
    return true;
}

void ThrownWeapon::PlayWhoosh() const { PlaySFX(Consts::Sfx::Woosh3); }

void ThrownWeapon::StartBlink(engine::Color c, std::function<bool()> condition) {
    StopCoroutine(CO_WeaponChargingColor);
    CO_WeaponChargingColor = StartCoroutine(IE_WeaponChargingColor(c, std::move(condition)));
}

// Alternates 0.12 s of colour with 0.06 s of white while the condition holds. The condition is
// taken by value, so it lives as long as the coroutine does.
engine::Routine ThrownWeapon::IE_WeaponChargingColor(engine::Color c, std::function<bool()> condition) {
    while (condition()) {
        IMG_Weapon->color = c;
        co_await YieldInstructionCache::WaitForSeconds(0.12f);
        if (!condition()) break;
        IMG_Weapon->color = engine::Color::white();
        co_await YieldInstructionCache::WaitForSeconds(0.06f);
    }
    float f = 1.0f;
    // Fades from white to black at 1.3 per second, about 0.77 s, before the weapon's own colour
    // returns.
    while (f > 0.0f) {
        IMG_Weapon->color = {f, f, f, 1.0f};
        f -= 1.3f * engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    IMG_Weapon->color = org_Color;
    CO_WeaponChargingColor = {};
}

// The marks are placed at fixed heights on the ground, whatever the height at which the weapon
// turned.
void ThrownWeapon::FloorImpact(float x, float pitchLow, float pitchHigh) {
    Spawn(Consts::Obj::GroundCrack, {x, 0.0f});
    Spawn(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Spawn(Consts::Obj::DustEffect1, {x, 0.0f});
    PlaySFXAt({x, 0.0f}, Consts::Sfx::SpearHitGround1, pitchLow, pitchHigh);
    PlaySFXAt({x, 0.0f}, Consts::Sfx::GroundHit1, pitchLow, pitchHigh);
    Shake(0.1f, 0.3f);
}

void ThrownWeapon::EdgeSpark(engine::Vec2 at) {
    Spawn(Consts::Obj::ExplosionEffect3, at);
    PlaySFXAt(at, Consts::Sfx::HitTheWall);
    PlaySFXAt(at, Consts::Sfx::MetalHit1, 0.9f, 1.1f);
}

void ThrownWeapon::RefreshColAfter(float delayTime) {
    // Several contacts within the delay lead to a single refresh, timed from the last one.
    StopCoroutine(RefreshCol);
    RefreshCol = StartCoroutine(IE_RefreshCol(delayTime));
}

engine::Routine ThrownWeapon::IE_RefreshCol(float delayTime) {
    co_await YieldInstructionCache::WaitForSeconds(delayTime);
    RefreshCol = {};
    if (!col) co_return;
    col->SetEnabled(false);
    col->SetEnabled(true);
}

void ThrownWeapon::Shake(float duration, float magnitude) { Cam::Get().Shake(duration, magnitude); }

// Reads data[1] to data[9] without checking the length; data[0] is left to the caller. The speed
// must not be 0, as the flight time divides by it.
void ThrownWeapon::TakeThrow(engine::Transform& hand, const std::vector<float>& data, float flightScale) {
    SetOwner(static_cast<int>(data[1]));
    speed = data[2];
    SCRT_AttackInfo->power = static_cast<int>(data[6]);
    SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
    // The spin runs against the sign of the horizontal direction, so a throw to the right turns
    // clockwise.
    rotationSpeed = data[3] >= 0.0f ? -1300.0f : 1300.0f;
    rb->SetAngularVelocity(rotationSpeed);
    // At speed 30 and a scale of 3 the flight lasts 60 / 30 x 3 = 6 s; a faster throw flies for
    // less time.
    flyingTime = 60.0f / speed * flightScale;
    weaponID = static_cast<int>(data[5]);
    SetWeaponLook(weaponID);
    inHand = &hand;
    rb->SetVelocity({speed * data[3], speed * data[4]});
    kind = static_cast<int>(data[7]);
    SetZoneType(kind, data[9], data[8]);
}
