/*
 * Runs a short-lived turret from growing in, through firing, to shrinking away. Init resets it and
 * picks a firing routine by kind; that routine waits for IE_GrowIn, shoots through Generator and
 * ends in IE_Shrink, which deactivates the object. FixedUpdate turns the gun while `spinning` is
 * set, and the lightning routine reads that angle for each volley, so the spin decides where the
 * balls go.
 */
#include "modes/GeneralShootingMachine.hpp"

#include <cmath>

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"

namespace {
void Sfx(const engine::Component& from, int n, float pitch = 1.0f) {
    Audio::Get().PlaySFX(n, pitch, pitch, 0.0f, from.transform()->position().xy());
}
int Spawn(int kind, engine::Vec2 at, std::initializer_list<float> data) {
    return Generator::Get().SpawnObj(kind, at, data);
}
void Scale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, 1.0f});
}
}  // namespace

void GeneralShootingMachine::Awake() {
    tf = gameObject()->transform();
    // The ring and the gun are created once; a further Awake keeps them.
    if (TF_ShootingMachine) return;
    engine::Scene* scene = gameObject()->scene();
    engine::GameObject* circle = scene->CreateGameObject("CircleParticle", tf);
    auto* ring = circle->AddComponent<engine::SpriteRenderer>();
    ring->sprite = engine::SpriteLibrary::Find("turret_circle");
    ring->SetSortingLayerName("Effect");
    ring->sortingOrder = 6;
    ring->blend = engine::BlendMode::Additive;
    TF_CircleParticle = circle->transform();
    engine::GameObject* gun = scene->CreateGameObject("ShootingMachine", tf);
    SR_ShootingMachine = gun->AddComponent<engine::SpriteRenderer>();
    SR_ShootingMachine->SetSortingLayerName("Effect");
    SR_ShootingMachine->sortingOrder = 7;
    TF_ShootingMachine = gun->transform();
}

void GeneralShootingMachine::SetLook(int entry) {
    const Sprites& lists = Sprites::Get();
    if (SR_ShootingMachine) SR_ShootingMachine->sprite = Sprites::At(lists.shootingMachine01, entry);
}

// The gun's spin: what a freely turning body would do at the set angular velocity.
void GeneralShootingMachine::FixedUpdate() {
    // Just the gun child turns; the root and the ring keep their angle.
    if (!spinning || !TF_ShootingMachine) return;
    TF_ShootingMachine->SetLocalRotation(TF_ShootingMachine->localRotation() + kSpin * engine::Time::fixedDeltaTime);
}

void GeneralShootingMachine::Init(float kind, float attackLayerNumber, float arrayNumber, float power, float stunTime) {
    // Routines of an earlier use must end first, or they would go on scaling and firing alongside
    // the new ones.
    StopAllCoroutines();
    spinning = false;
    TF_ShootingMachine->SetLocalRotation(0.0f);
    SetLook(0);
    SR_ShootingMachine->color = kind == 2.0f ? engine::Color{0.9f, 1.0f, 1.0f, 1.0f} : engine::Color::white();
    if (kind == 0.0f || kind == 2.0f) {
        StartCoroutine(IE_SmallLightningBall(attackLayerNumber, arrayNumber, power, stunTime, kind == 2.0f));
    } else if (kind == 1.0f) {
        // Bombs take the power alone; layer, number and stun time are not passed on.
        StartCoroutine(IE_ShootingBombs(power));
    } else {
        return;
    }
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) StartCoroutine(IE_SetDangerPos());
}

void GeneralShootingMachine::DeActive() {
    spinning = false;
    gameObject()->SetActive(false);
}

engine::Routine GeneralShootingMachine::IE_GrowIn() {
    Sfx(*this, Consts::Sfx::MechDocking);
    Scale(tf, 0.0f);
    Scale(TF_CircleParticle, 0.0f);
    float t = 0.0f;
    while (t < 1.0f) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
        // The circle shows first; the gun grows in during the second half second.
        if (t < 1.0f) Scale(TF_CircleParticle, t);
        // Maps the second half onto 0 to 1: t = 0.75 gives scale 0.5. The last step can carry t
        // past 1, so the scale is capped.
        if (t > 0.5f) Scale(tf, std::min((t - 0.5f) * 2.0f, 1.0f));
    }
    // The spin starts half a second before the first shot, so the first volley already leaves at a
    // turned angle.
    spinning = true;
    SetLook(1);
    Sfx(*this, Consts::Sfx::ShotgunReload);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
}

engine::Routine GeneralShootingMachine::IE_SmallLightningBall(float attackLayerNumber, float arrayNumber, float power,
                                                              float stunTime, bool specialSkillON) {
    // Firing waits here until the growing routine is done, about 1.5 s after the start.
    co_await StartCoroutine(IE_GrowIn());
    const int shots = specialSkillON ? 20 : 10;
    for (int i = 0; i < shots; ++i) {
        const engine::Vec2 at = tf->position().xy();
        // Read anew for each volley, so the fire sweeps round with the gun.
        const float a = TF_ShootingMachine->rotation() * engine::Mathf::Deg2Rad;
        const engine::Vec2 d{std::cos(a), std::sin(a)};
        // `d` turned by 90 degrees: at angle 0, d is (1, 0) and u is (0, 1).
        const engine::Vec2 u{-d.y, d.x};
        for (engine::Vec2 dir : {d, d * -1.0f, u, u * -1.0f}) {
            // Without the special skill the loop ends at `u`, leaving the two balls along the
            // barrel line. That makes 10 volleys of 2, 20 balls in about 2 s; with it, 20 volleys
            // of 4, 80 balls in about 4 s. The exact comparison works because `dir` is a copy of
            // `u`.
            if (!specialSkillON && (dir.x == u.x && dir.y == u.y)) break;
            shootVel = dir * 40.0f;
            Spawn(Consts::Obj::SmallLightningBall, at,
                  {attackLayerNumber, arrayNumber, power, shootVel.x, shootVel.y, 100.0f, stunTime, -1.0f});
        }
        Sfx(*this, Consts::Sfx::ShootMagic1, 0.8f);
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
    }
    SetLook(0);
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    co_await StartCoroutine(IE_Shrink());
}

engine::Routine GeneralShootingMachine::IE_ShootingBombs(float power) {
    co_await StartCoroutine(IE_GrowIn());
    // Drawn once, so the six grenades share one fuse length.
    const float fuse = engine::Random::RangeFloat(1.5f, 3.0f);
    const engine::Vec2 at = tf->position().xy();
    for (int k = 0; k < 6; ++k) {
        // Steps of 60 degrees from 0 to 300 make a full ring; each grenade draws its own speed, so
        // the ring is uneven.
        const float a = 60.0f * static_cast<float>(k) * engine::Mathf::Deg2Rad;
        const float s = static_cast<float>(engine::Random::RangeInt(20, 35));
        Spawn(Consts::Obj::Grenade, at, {0.0f, std::cos(a) * s, std::sin(a) * s, fuse, power});
    }
    Sfx(*this, Consts::Sfx::MechOff);
    SetLook(0);
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    co_await StartCoroutine(IE_Shrink());
}

engine::Routine GeneralShootingMachine::IE_Shrink() {
    Sfx(*this, Consts::Sfx::MechOff);
    float t = 1.0f;
    // Falls at 2 per second, so it takes about half a second. The ring is a child of the scaled
    // root, so its own shrinking multiplies: at t = 0.25 the root is at 0.25 and the ring at 0.5
    // of that.
    while (t > 0.0f) {
        Scale(tf, t);
        if (t < 0.5f) Scale(TF_CircleParticle, 2.0f * t);
        t -= 2.0f * engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    DeActive();
}

engine::Routine GeneralShootingMachine::IE_SetDangerPos() {
    // The mark comes about half a second before the first shot and lasts 1 s. With zero offsets it
    // covers the stencil around the turret, not the paths of its shots.
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    DangerZone::Get().SetDangerPos(tf->position().xy(), 1.0f, {});
}
