/*
 * Runs a pooled wheel of blades as a set of coroutines that Init starts side by side: the opening,
 * the turning, the countdown and, with the special skill, the bouncing. They work together through
 * shared fields: the spin speeds and wingsSimulated steer IE_Pinning, while radius serves as the
 * floor clearance and the reach of a cut. When the countdown runs out, IE_PowerOFF breaks the
 * wheel, shrinks it and hands over to IE_Deactive. Awake has to build the child objects before
 * Init can use them.
 */
#include "weapons/MechScythe.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr int kSpinLoop = 2;
constexpr engine::Vec2 kOpenForce{99045.0f, 40.0f};
constexpr engine::Vec2 kCutForce{99999.0f, 40.0f};

// Builds a burst-only emitter: the steady rate is 0 and playOnAwake is off, so it waits for
// PlayFeathers. A count of 4 gives 4 to 8 feathers. World space leaves the feathers already thrown
// behind while the wheel turns on.
engine::ParticleSystem* Feathers(engine::GameObject& on, float radius, int count) {
    auto* p = on.AddComponent<engine::ParticleSystem>();
    p->main.loop = false;
    p->main.duration = 0.5f;
    p->main.playOnAwake = false;
    p->main.startLifetime = {0.5f, 0.9f};
    p->main.startSpeed = {6.0f, 14.0f};
    p->main.startSize = {0.4f, 0.8f};
    p->main.startRotation = {0.0f, 360.0f};
    p->main.gravityModifier = 0.3f;
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {engine::Burst{0.0f, {static_cast<float>(count), static_cast<float>(count + 4)}}};
    p->shape.shapeType = engine::ParticleShapeType::Circle;
    p->shape.radius = radius;
    p->sprite = engine::SpriteLibrary::Find("feather");
    p->SetSortingLayerName("Effect");
    p->sortingOrder = 36;
    return p;
}
}  // namespace

void MechScythe::Awake() {
    AttackObject::Awake();
    // A second Awake must not build a second set of children, which would also add more emitters
    // to PS_FeatherList.
    if (TF_Rotator) return;
    engine::Scene& scene = *go->scene();
    auto child = [&](const char* name, engine::Transform* parent) {
        return scene.CreateGameObject(name, parent)->transform();
    };
    TF_CircleParticle = child("CircleParticle", tf);
    auto* swirl = TF_CircleParticle->gameObject()->AddComponent<engine::ParticleSystem>();
    swirl->main.startLifetime = {0.3f, 0.6f};
    swirl->main.startSpeed = {1.0f, 3.0f};
    swirl->main.startSize = {0.3f, 0.7f};
    swirl->emission.rateOverTime = 30.0f;
    swirl->shape.shapeType = engine::ParticleShapeType::Circle;
    swirl->shape.radius = fullSize;
    swirl->noise.enabled = true;
    swirl->sprite = engine::SpriteLibrary::Find("stun_crackle");
    swirl->blend = engine::BlendMode::Additive;
    swirl->SetSortingLayerName("Effect");
    swirl->sortingOrder = 33;

    TF_IMG_Circle = child("IMG_Circle", tf);
    SR_IMG_Circle = TF_IMG_Circle->gameObject()->AddComponent<engine::SpriteRenderer>();
    SR_IMG_Circle->sprite = engine::SpriteLibrary::Find("scythe_circle");
    SR_IMG_Circle->SetSortingLayerName("Effect");
    SR_IMG_Circle->sortingOrder = 34;
    SR_IMG_Circle->blend = engine::BlendMode::Additive;

    TF_Rotator = child("Rotator", tf);
    for (int i = 0; i < kWings; ++i) {
        engine::Transform* wing = child("Wing", TF_Rotator);
        TF_WingList[static_cast<size_t>(i)] = wing;
        AddPicture(*wing->gameObject(), "IMG_Wing", "scythe_blade", 35);
        PS_FeatherList.push_back(Feathers(*wing->gameObject(), 2.0f, 4));
    }
    AddPicture(*TF_Rotator->gameObject(), "IMG_Hub", "scythe_hub", 36);
    PS_FeatherEffect = Feathers(*child("FeatherEffect", tf)->gameObject(), fullSize, 12);
}

void MechScythe::Init(std::vector<float> data) {
    // Missing values read as 0, so a list with only the layer means no special skill and power 0.
    data.resize(3, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    SetOwner(-1);
    powerON = true;
    if (col) col->SetEnabled(false);
    timer = 0.0f;
    radius = 1.0f;

    TF_Rotator->SetLocalScale({0.0f, 0.0f, 1.0f});
    for (int i = 0; i < kWings; ++i) {
        engine::Transform* w = TF_WingList[static_cast<size_t>(i)];
        // A break sends the blades away from the hub, so a reused wheel has to gather them again,
        // at 0, 120 and 240 degrees.
        w->SetLocalPosition({0.0f, 0.0f, 0.0f});
        w->SetLocalRotation(120.0f * static_cast<float>(i));
    }
    WingsSimulatedSwitch(false);

    SetRecord(data[2], 5, kOpenForce, 0.03f);
    SCRT_AttackInfo->time = 0.0f;
    SCRT_AttackInfo->chance = 0.0f;
    specialSkillON = data[1] == 1.0f;
    power = static_cast<int>(data[2]);
    // Both modes drain 70 in all, at different rates: 10 a second lasts 7 s, 7 a second lasts 10
    // s. The countdown starts here, so the opening uses up part of it.
    destroyTimer = 70.0f;
    downAmount = specialSkillON ? 7 : 10;

    // Ends what an earlier use left running before the slots are filled again. Slots are fixed, as
    // other methods stop routines by number: 0 collider refresh, 1 opening, 2 countdown, 3 break,
    // 4 sound, 5 slowdown, 6 turning, 7 bouncing.
    StopCo();
    co[1] = StartCoroutine(IE_ON());
    co[2] = StartCoroutine(IE_PowerDown());
    co[6] = StartCoroutine(IE_Pinning());
    if (specialSkillON) co[7] = StartCoroutine(IE_CheckBounce());
}

void MechScythe::WingsSimulatedSwitch(bool swt) { wingsSimulated = swt; }

// Aims each blade along its present world angle, so the spread depends on how far the wheel had
// turned when it broke.
void MechScythe::SetWingsVelocity() {
    for (int i = 0; i < kWings; ++i) {
        const float a = TF_WingList[static_cast<size_t>(i)]->rotation();
        const engine::Vec3 dir = Calc::AngleToVelocity(a);
        wingVelocity[static_cast<size_t>(i)] = {dir.x * kWingSpeed, dir.y * kWingSpeed};
    }
}

void MechScythe::SetBodyScale(float s) { tf->SetLocalScale({s, s, 1.0f}); }
void MechScythe::SetCircleParticleScale(float s) { TF_CircleParticle->SetLocalScale({s, s, 1.0f}); }

void MechScythe::PlayFeathers() {
    for (engine::ParticleSystem* p : PS_FeatherList) p->Play();
    PS_FeatherEffect->Play();
}

// The loop source belongs to Audio and is shared: one scythe breaking silences it for the others
// too, until their IE_ContinuePlaySpining1 asks for it again within about 0.1 s.
void MechScythe::SpinLoop(bool on) {
    Audio& audio = Audio::Get();
    if (audio.sfxLoop.size() <= kSpinLoop || !audio.sfxLoop[kSpinLoop]) return;
    engine::AudioSource* loop = audio.sfxLoop[kSpinLoop];
    if (on && !loop->isPlaying())
        loop->Play();
    else if (!on)
        loop->Stop();
}

// Opens in stages: 1 s of growth, about 0.2 s to unfold the blades, then 0.5 s of slow turning
// that the special skill leaves out. Cutting starts about 1.7 s after Init, or 1.2 s with the
// skill.
engine::Routine MechScythe::IE_ON() {
    if (rb) {
        // With the skill the wheel is thrown up and falls back for IE_CheckBounce to catch;
        // otherwise it hangs still without gravity.
        rb->SetGravityScale(specialSkillON ? 2.0f : 0.0f);
        rb->SetVelocity(specialSkillON ? engine::Vec2{0.0f, 12.0f} : engine::Vec2{0.0f, 0.0f});
    }
    SR_IMG_Circle->color = specialSkillON ? engine::Color{0.9f, 1.0f, 1.0f, 1.0f} : engine::Color::white();
    rotatorSpin = 0.0f;
    circleSpin = 0.0f;
    PlaySFX(Consts::Sfx::MechDocking);
    SetBodyScale(0.0f);

    float t = 0.0f;
    while (t < 1.0f) {
        SetCircleParticleScale(t);
        // The body stays at scale 0 for the first half and then catches up: t = 0.75 gives 0.5.
        if (t > 0.5f) SetBodyScale((t - 0.5f) * 2.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
    }
    SetCircleParticleScale(1.0f);
    SetBodyScale(1.0f);

    float u = 0.0f;
    while (u < 1.0f) {
        // The min lets the last step land on exactly 1, so scale and radius don't overshoot.
        u = std::min(1.0f, u + 5.0f * engine::Time::fixedDeltaTime);
        TF_Rotator->SetLocalScale({u, u, 1.0f});
        radius = u * fullSize;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }

    rotatorSpin = -100.0f;
    circleSpin = 200.0f;
    radius = fullSize;
    if (!specialSkillON) co_await YieldInstructionCache::WaitForSeconds(0.5f);

    rotatorSpin = -1000.0f;
    circleSpin = 2000.0f;
    PlayFeathers();
    PlaySFX(Consts::Sfx::ShotgunReload);
    co[4] = StartCoroutine(IE_ContinuePlaySpining1());
    // The collider comes last: a touch during the opening would run IE_StopMotion, which ends by
    // setting full spin.
    if (col) col->SetEnabled(true);
}

engine::Routine MechScythe::IE_ContinuePlaySpining1() {
    while (true) {
        SpinLoop(true);
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
}

// Turns the speeds into motion, so other routines only set numbers. With a 0.02 s step, a
// rotatorSpin of -1000 turns the wheel by -20 degrees a step. It keeps running through the break,
// when it moves the loose blades.
engine::Routine MechScythe::IE_Pinning() {
    while (true) {
        const float dt = engine::Time::fixedDeltaTime;
        // The blades leave the wheel when it breaks; it stops carrying them round.
        if (!wingsSimulated) TF_Rotator->SetLocalRotation(TF_Rotator->localRotation() + rotatorSpin * dt);
        TF_IMG_Circle->SetLocalRotation(TF_IMG_Circle->localRotation() + circleSpin * dt);
        TF_Rotator->SetLocalPosition({0.0f, 0.0f, 0.0f});
        TF_IMG_Circle->SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (wingsSimulated) {
            for (int i = 0; i < kWings; ++i) {
                engine::Transform* w = TF_WingList[static_cast<size_t>(i)];
                const engine::Vec2 v = wingVelocity[static_cast<size_t>(i)];
                const engine::Vec3 p = w->position();
                w->SetPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
                w->SetLocalRotation(w->localRotation() + kWingSpin * dt);
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechScythe::IE_PowerDown() {
    while (destroyTimer > 0.0f) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        SCRT_AttackInfo->power -= downAmount;
        destroyTimer -= static_cast<float>(downAmount);
    }
    co[3] = StartCoroutine(IE_PowerOFF());
}

// Trigger entry is reported once for an overlap, so the collider goes off and on to let an enemy
// still inside be met afresh.
engine::Routine MechScythe::IE_RefreshCol(float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    // The break may come during the wait; without this test the collider it switched off would
    // come back on.
    if (!powerON || !col) co_return;
    col->SetEnabled(false);
    col->SetEnabled(true);
}

// For 0.05 s the wheel turns 2.5 degrees instead of 50, a brief catch at each cut.
engine::Routine MechScythe::IE_StopMotion() {
    rotatorSpin = -50.0f;
    circleSpin = 100.0f;
    co_await YieldInstructionCache::WaitForSeconds(0.05f);
    rotatorSpin = -1000.0f;
    circleSpin = 2000.0f;
}

void MechScythe::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Enemy")) return;
    // A new touch restarts both waits. An older IE_StopMotion left running would give back full
    // spin in the middle of the new slowdown.
    StopCoroutine(co[0]);
    co[0] = StartCoroutine(IE_RefreshCol(0.15f));
    SCRT_AttackInfo->force = kCutForce;
    // Drawn up from 30 towards the spawned power, not from what IE_PowerDown has left in the
    // record.
    SCRT_AttackInfo->power = engine::Random::RangeInt(30, power);
    StopCoroutine(co[5]);
    co[5] = StartCoroutine(IE_StopMotion());
    if (!specialSkillON || !rb) return;
    // The registry point where there is one; the hurt box itself otherwise.
    const int n = CharacterNumberOf(*other.gameObject());
    const engine::Vec2 enemy = n >= 0 && n < AllObjectsInfo::ArrayLength
                                   ? AllObjectsInfo::enemy[static_cast<size_t>(n)].pos
                                   : other.transform()->position().xy();
    const engine::Vec2 p = Position2D();
    // Only an enemy to the right and within radius + 1 (8 when open) checks the advance. It keeps
    // 30% of the sideways speed, and below that height the wheel is tossed up: at height 7.5 a
    // velocity of (20, -5) becomes (6, 7).
    if (p.x < enemy.x && (enemy - p).magnitude() < radius + 1.0f) {
        const engine::Vec2 v = rb->velocity();
        rb->SetVelocity({0.3f * v.x, p.y < radius + 1.0f ? 7.0f : v.y});
    }
}

// Holds the centre one radius above y = 0, so the clearance follows radius as it grows in the
// opening and drops to 1 at the break. The velocity is read once and written back at the end, so
// floor and edge responses in one step combine.
engine::Routine MechScythe::IE_CheckBounce() {
    while (true) {
        if (rb) {
            const engine::Vec2 p = Position2D();
            engine::Vec2 v = rb->velocity();
            if (p.y < radius) {
                const float now = static_cast<float>(engine::Time::time);
                // Limits only the effects and the speed gain to one in 0.2 s; the bounce below
                // happens regardless.
                if (now > timer) {
                    timer = now + 0.2f;
                    // The exact comparison holds because IE_ON assigns fullSize itself. A wheel
                    // still opening or already broken raises only dust.
                    if (radius == fullSize) {
                        // The limit is tested before the gain, so 49 still becomes 54.
                        if (v.x < 50.0f) v.x += 5.0f;
                        PlaySFX(Consts::Sfx::Explosion1);
                        Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
                        Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
                        // The margin is stored at the end of each pass, so this tests where the
                        // wheel was one step earlier.
                        if (isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f) Cam::Get().Shake(0.1f, 0.4f);
                    }
                    Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
                }
                tf->SetPosition({p.x, radius, 0.0f});
                v.y = -0.7f * v.y;
            }
            const float camX = Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f;
            const float half = Cam::Get().screenSize.x;
            // Both edges also ask for outward motion, or a wheel still past the edge would turn
            // round again at the next step. The left edge mirrors the speed. The right one returns
            // speeds under 20 at 20 and others at 80%, so 10 becomes -20 and 50 becomes -40.
            if (p.x < camX - half + 0.7f * radius && v.x < 0.0f) {
                v.x = -v.x;
            } else if (p.x > camX + half - 0.7f * radius && v.x > 0.0f) {
                v.x = v.x < 20.0f ? -20.0f : -0.8f * v.x;
                v.y += 12.0f;
            }
            rb->SetVelocity(v);
            isVisibleOnScreen = ScreenMargin();
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechScythe::IE_PowerOFF() {
    if (!powerON) co_return;
    powerON = false;
    if (col) col->SetEnabled(false);
    radius = 1.0f;
    WingsSimulatedSwitch(true);
    SetWingsVelocity();
    PlayFeathers();
    PlaySFX(Consts::Sfx::Explosion2);
    // The routine that keeps asking for the sound goes first, or it would start the loop again.
    StopCoroutine(co[4]);
    co[4] = {};
    SpinLoop(false);
    co_await YieldInstructionCache::WaitForSeconds(1.0f);

    PlaySFX(Consts::Sfx::MechOff);
    float s = 1.0f;
    while (s > 0.0f) {
        SetBodyScale(s);
        if (s < 0.5f) SetCircleParticleScale(2.0f * s);
        co_await YieldInstructionCache::WaitForFixedUpdate;
        s -= 2.0f * engine::Time::fixedDeltaTime;
    }
    SetBodyScale(0.0f);
    SetCircleParticleScale(0.0f);
    // The slot is emptied first, so that the StopCo in IE_Deactive isn't given the routine that is
    // just starting it.
    co[3] = {};
    StartCoroutine(IE_Deactive());
}

void MechScythe::DeActive() { StartCoroutine(IE_Deactive()); }

// Kept in no slot of co, so its own StopCo has no handle to it. The object stays active for one
// more physics step.
engine::Routine MechScythe::IE_Deactive() {
    StopCo();
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
