/*
 * Builds a drone out of child sprites, then plays its whole life in one fixed-step routine: grow
 * while sliding down to a hover point, spin up, launch five grenades, spin down, shrink,
 * deactivate. A second routine runs beside the spin and sheds the wings, then shows the glow.
 * Awake has to come before Init, since Init and both routines use the children it makes. The two
 * routines share addAngle, but each sets it and uses it up without a wait in between, so neither
 * disturbs the other.
 */
#include "modes/GrenadeMachine.hpp"

#include <algorithm>
#include <cmath>

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {
void Sfx(const engine::Component& from, int n) {
    Audio::Get().PlaySFX(n, 1.0f, 1.0f, 0.0f, from.transform()->position().xy());
}
engine::Vec2 Along(float degrees, float s) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {s * std::cos(r), s * std::sin(r)};
}
engine::SpriteRenderer* Picture(engine::GameObject& parent, const char* name, const char* sprite, int order,
                                engine::Vec3 pos = {}) {
    engine::SpriteRenderer* sr = engine::AddSpriteChild(*parent.transform(), name, sprite, order, "Effect");
    sr->transform()->SetLocalPosition(pos);
    return sr;
}
}  // namespace

void GrenadeMachine::Awake() {
    tf = gameObject()->transform();
    // A body picture that is already set means the children are in place, so a repeated call adds
    // no second set.
    if (TF_IMG_GrenadeMachine) return;
    engine::GameObject& root = *gameObject();
    GO_WingContainer = root.scene()->CreateGameObject("Wings", tf);
    Picture(*GO_WingContainer, "WingLeft", "grenade_drone_wing", 9, {-0.9f, 0.2f, 0.0f})->flipX = true;
    Picture(*GO_WingContainer, "WingRight", "grenade_drone_wing", 9, {0.9f, 0.2f, 0.0f});
    TF_IMG_GrenadeMachine = Picture(root, "IMG_GrenadeMachine", "grenade_drone", 10)->transform();
    GO_GrenadeContainer = root.scene()->CreateGameObject("Grenades", TF_IMG_GrenadeMachine);
    // Five pictures 72 degrees apart, the first straight up: k = 1 sits at 162 degrees, about
    // (-0.71, 0.23). Their container hangs under the body picture, so they turn with it.
    for (int k = 0; k < 5; ++k) {
        const engine::Vec2 at = Along(90.0f + 72.0f * static_cast<float>(k), 0.75f);
        Picture(*GO_GrenadeContainer, "Grenade", "Grenade", 11, {at.x, at.y, 0.0f})
            ->transform()
            ->SetLocalScale({0.6f, 0.6f, 1.0f});
    }
    TF_CenterLight = Picture(root, "CenterLight", "grenade_drone_light", 12)->transform();
    auto* glow = Picture(root, "PowerFullEffect", "grenade_drone_glow", 8);
    glow->blend = engine::BlendMode::Additive;
    GO_PowerFullEffect = glow->gameObject();
}

void GrenadeMachine::Init(engine::Transform* parent, float power) {
    TF_Parent = parent;
    const float x = parent ? parent->position().x : tf->position().x;
    const int a = engine::Random::RangeInt(-15, 16);
    const int b = engine::Random::RangeInt(10, 16);
    // Start and hover point share one x, so the drone comes straight down. With a reference x of
    // 4, a = -6 and b = 12 it goes from (-2, 30) to (-2, 12).
    spawnedPos = {x + static_cast<float>(a), 30.0f};
    grenadeMachineStandingPos = {x + static_cast<float>(a), static_cast<float>(b)};
    ShootingBombs(power);
    // The last run left the grenades and wings hidden, and a run cut short may have left the glow
    // on.
    GO_GrenadeContainer->SetActive(true);
    GO_WingContainer->SetActive(true);
    GO_PowerFullEffect->SetActive(false);
}

void GrenadeMachine::ShootingBombs(float power) {
    // Ends both routines of an earlier run, so that two of them never drive the scale and position
    // together.
    StopAllCoroutines();
    StartCoroutine(IE_ShootingBombs(power));
}

void GrenadeMachine::DeActive() { gameObject()->SetActive(false); }

void GrenadeMachine::SetScale(float f) {
    tf->SetLocalScale({f, f, 1.0f});
    // The light is a child of tf, so it is scaled twice: at f = 0.5 the body shows at half size
    // and the light at a quarter.
    if (TF_CenterLight) TF_CenterLight->SetLocalScale({f, f, 1.0f});
}

engine::Routine GrenadeMachine::IE_ShootingBombs(float power) {
    float f = 0.0f;
    SetScale(0.0f);
    TF_IMG_GrenadeMachine->SetLocalRotation(0.0f);
    // f gains 2 per second, so growth and descent take half a second together.
    while (f < 1.0f) {
        SetScale(f);
        const engine::Vec2 p = spawnedPos + (grenadeMachineStandingPos - spawnedPos) * std::clamp(f, 0.0f, 1.0f);
        tf->SetPosition({p.x, p.y, tf->position().z});
        f += 2.0f * engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // Not awaited, so it overlaps the spin-up: the wings are gone and the glow is lit before the
    // grenades leave at 0.8 s.
    StartCoroutine(IE_ShowPowerfullEffect(0.5f, 0.5f));
    Sfx(*this, Consts::Sfx::MechCharging);
    f = 0.0f;
    // Captures f by reference, so both ramps below set the speed through it. At f = 0.8 the body
    // turns 4000 degrees a second, or 80 degrees in a 0.02 s step.
    auto spin = [&] {
        const float dt = engine::Time::fixedDeltaTime;
        TF_IMG_GrenadeMachine->SetLocalRotation(TF_IMG_GrenadeMachine->localRotation() + dt * f * 5000.0f);
    };
    while (f < 0.8f) {
        f += engine::Time::fixedDeltaTime;
        spin();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // The pictures vanish in the same step as the real grenades appear, with no wait between.
    GO_GrenadeContainer->SetActive(false);
    exposionTimer = engine::Random::RangeFloat(1.0f, 1.5f);
    addAngle = engine::Random::RangeInt(0, 72);
    Sfx(*this, Consts::Sfx::MechOff);
    const engine::Vec2 at = tf->position().xy();
    // addAngle turns the whole star while the gaps stay even: 10 gives 10, 82, 154, 226 and 298
    // degrees. Each grenade draws its own speed, 20 to 34, but they share one fuse.
    for (int k = 0; k < 5; ++k) {
        const float q = static_cast<float>(addAngle + 72 * k);
        const engine::Vec2 v = Along(q, static_cast<float>(engine::Random::RangeInt(20, 35)));
        Generator::Get().SpawnObj(Consts::Obj::Grenade, at, {0.0f, v.x, v.y, exposionTimer, power});
    }
    f = 0.8f;
    // The spin-down is slower than the spin-up: 0.8 at 0.7 per second takes about 1.14 s.
    while (f > 0.0f) {
        f -= 0.7f * engine::Time::fixedDeltaTime;
        spin();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    f = 1.0f;
    while (f > 0.0f) {
        SetScale(f);
        f -= 2.0f * engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    DeActive();
}

// waitTime is split around the loss of the wings. With 0.5 and 0.5 the wings go at 0.25 s, and the
// glow lasts from 0.5 s to 1.0 s.
engine::Routine GrenadeMachine::IE_ShowPowerfullEffect(float waitTime, float releaseTime) {
    co_await YieldInstructionCache::WaitForSeconds(waitTime * 0.5f);
    GO_WingContainer->SetActive(false);
    addAngle = engine::Random::RangeInt(0, 120);
    const engine::Vec2 at = tf->position().xy();
    for (int k = 0; k < 3; ++k) {
        const engine::Vec2 v =
            Along(static_cast<float>(addAngle + 120 * k), static_cast<float>(engine::Random::RangeInt(20, 35)));
        Generator::Get().SpawnObj(Consts::Obj::BrokenEquip, at, {9.0f, 9.0f, 1.0f, v.x, v.y});
    }
    Sfx(*this, Consts::Sfx::MechShield);
    co_await YieldInstructionCache::WaitForSeconds(waitTime * 0.5f);
    GO_PowerFullEffect->SetActive(true);
    co_await YieldInstructionCache::WaitForSeconds(releaseTime);
    GO_PowerFullEffect->SetActive(false);
}
