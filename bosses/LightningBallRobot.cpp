/*
 * Builds the robot's picture, warnings and sparks in code, then drives its dives and discharges as
 * coroutines stepped by the physics update. Awake has to run before SetUp, which puts a reused
 * copy back to its starting state. A dive order raises shootingON and starts a routine that eases
 * to one chosen point, shows the circle warning and launches the discharge as a routine of its
 * own. The helpers for aimed shots hold no timing: a volley's routine calls them step by step and
 * hands over to IE_FinishVolley, which clears the flags.
 */
#include "bosses/LightningBallRobot.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

using engine::Random;

namespace {
// Delay and length together make 0.65 s, so a discharge is over before the 1 s pause after each
// dive ends.
constexpr float kDischargeDelay = 0.15f;
constexpr float kDischargeSeconds = 0.5f;
// Where the muzzle sits on the picture (its nose points to -x at scale 1).
constexpr engine::Vec2 kMuzzle{-0.95f, 0.0f};
// The aim warning reaches this far ahead of the muzzle.
constexpr float kAimLength = 9.0f;

// The loaded picture list comes first; if it has nothing at i, the library is asked by name. There
// every index but 0 gives the attack picture.
const engine::Sprite* RobotSprite(int i) {
    if (const engine::Sprite* s = Sprites::At(Sprites::Get().flyingLightningBallRobotList, i)) return s;
    return engine::SpriteLibrary::Find(i == 0 ? "lightning_drone" : "lightning_drone_attack");
}
}  // namespace

void LightningBallRobot::Awake() {
    AttackObject::Awake();
    // The discharge needs a record, so one is added when the base class has left none.
    if (!SCRT_AttackInfo) SCRT_AttackInfo = go->AddComponent<AttackInfo>();
    SCRT_CircleElectricAttackInfo = SCRT_AttackInfo;
    // The parts are built once. A second wake keeps them, since building again would leave two
    // pictures on the robot.
    if (TF_IMG_FlyingRobot) return;
    engine::Scene& scene = *go->scene();
    engine::GameObject* img = scene.CreateGameObject("IMG_FlyingRobot", tf);
    TF_IMG_FlyingRobot = img->transform();
    SR_IMG_FlyingRobot = img->AddComponent<engine::SpriteRenderer>();
    SR_IMG_FlyingRobot->sprite = RobotSprite(0);
    SR_IMG_FlyingRobot->SetSortingLayerName("Effect");
    SR_IMG_FlyingRobot->sortingOrder = 24;

    // The muzzle hangs under the picture rather than the robot, so turning the picture turns the
    // muzzle and the aim line with it.
    TF_ShootingAngle = scene.CreateGameObject("TF_ShootingAngle", TF_IMG_FlyingRobot)->transform();
    TF_ShootingAngle->SetLocalPosition({kMuzzle.x, kMuzzle.y, 0.0f});
    // The aim line lies ahead of the nose, along the shot.
    engine::GameObject* aim = scene.CreateGameObject("IMG_AttackZone", TF_ShootingAngle);
    // The centre sits half the length ahead: at 9 units it lies at -4.5, so the line runs from the
    // muzzle at 0 to -9. Change the length and this offset must follow, which is why both use
    // kAimLength.
    aim->transform()->SetLocalPosition({-kAimLength * 0.5f, 0.0f, 0.0f});
    aim->transform()->SetLocalRotation(180.0f);
    aim->transform()->SetLocalScale({kAimLength, 1.2f, 1.0f});
    IMG_AttackZone = aim->AddComponent<engine::SpriteRenderer>();
    IMG_AttackZone->sprite = engine::SpriteLibrary::Find("zone_line");
    IMG_AttackZone->SetSortingLayerName("Effect");
    IMG_AttackZone->sortingOrder = 22;

    // The circle hangs on the robot itself, so it does not turn with the aim.
    engine::GameObject* circle = scene.CreateGameObject("IMG_CircleAttackZone", tf);
    IMG_CircleAttackZone = circle->AddComponent<engine::SpriteRenderer>();
    IMG_CircleAttackZone->sprite = engine::SpriteLibrary::Find("zone_circle");
    IMG_CircleAttackZone->SetSortingLayerName("Effect");
    IMG_CircleAttackZone->sortingOrder = 21;

    auto* p = scene.CreateGameObject("PS_ElectricCircle", tf)->AddComponent<engine::ParticleSystem>();
    p->main.duration = 0.5f;
    p->main.loop = false;
    p->main.startLifetime = {0.25f, 0.5f};
    p->main.startSpeed = {8.0f, 16.0f};
    p->main.startSize = {0.6f, 1.4f};
    p->main.playOnAwake = false;
    // In world space, sparks already thrown stay where they are when the robot moves on.
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 40.0f;
    p->emission.bursts = {engine::Burst{0.0f, {18.0f, 24.0f}}};
    p->shape.shapeType = engine::ParticleShapeType::Circle;
    p->shape.radius = 0.8f;
    p->sprite = engine::SpriteLibrary::Find("stun_crackle");
    p->blend = engine::BlendMode::Additive;
    p->SetSortingLayerName("Effect");
    p->sortingOrder = 23;
    PS_ElectricCircle = p;
    HideAttackZone();
}

// Awake must have run, as the record and the picture are used here without a check. The player is
// fetched first, so a missing one throws before anything has changed. The handles are emptied
// after the routines stop, so a later dive order does not try to stop a routine from the copy's
// earlier use.
void LightningBallRobot::SetUp(int ownerNumber, float stunTime, float stunChance, float power) {
    Player& player = Player::Get();
    StopAllCoroutines();
    for (engine::Coroutine& c : co) c = {};
    CO_MoveToThePlayer = {};
    shootingON = false;
    shootingShort = false;
    circleAttackRange = 7.5f;
    AttackInfo& a = *SCRT_CircleElectricAttackInfo;
    a.kindOfWeapon = 2000;
    a.arrayNumber = ownerNumber;
    a.time = stunTime;
    a.chance = stunChance;
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    a.power = static_cast<int>(power);
    a.type = 1;
    TF_Target = player.TF_CenterBone ? player.TF_CenterBone : player.transform();
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    TF_IMG_FlyingRobot->SetLocalRotation(0.0f);
    ShowAttacking(false);
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (PS_ElectricCircle) {
        PS_ElectricCircle->Stop();
        PS_ElectricCircle->Clear();
    }
    followingTheCharacter = true;
    HideAttackZone();
}

void LightningBallRobot::DeActive() {
    StopAllCoroutines();
    for (engine::Coroutine& c : co) c = {};
    CO_MoveToThePlayer = {};
    // The routines that would have hidden the warnings were just stopped, so it is done here.
    HideAttackZone();
    go->SetActive(false);
}

void LightningBallRobot::HideAttackZone() {
    if (IMG_AttackZone) IMG_AttackZone->SetEnabled(false);
    if (IMG_CircleAttackZone) IMG_CircleAttackZone->SetEnabled(false);
}

void LightningBallRobot::ShowAttacking(bool attacking) {
    if (SR_IMG_FlyingRobot) SR_IMG_FlyingRobot->sprite = RobotSprite(attacking ? 1 : 0);
}

// A size of 0 keeps the present scale, and an alpha of 0 switches the picture off. So (0, 0.5)
// shows the circle at its last size, and (0, 0) hides it without losing that size.
void LightningBallRobot::ShowCircleZone(float size, float alpha) {
    if (!IMG_CircleAttackZone) return;
    if (size > 0.0f) IMG_CircleAttackZone->transform()->SetLocalScale({size, size, 1.0f});
    IMG_CircleAttackZone->color.a = alpha;
    IMG_CircleAttackZone->SetEnabled(alpha > 0.0f);
}

// Each step covers a fixed share of the distance left, so the robot slows as it nears. With
// moveSpeed 5 and a step of 0.02 s the share is 0.1: from 10 units away it moves 1 and leaves 9.
// The clamp to 1 keeps a long step from overshooting. Within 1 unit it reports arrival and stays
// short of p.
bool LightningBallRobot::EaseStep(engine::Vec2 p) {
    engine::Vec3 at = tf->position();
    engine::Vec2 here = at.xy();
    if ((p - here).magnitude() < 1.0f) return true;
    const float f = std::clamp(engine::Time::fixedDeltaTime * moveSpeed, 0.0f, 1.0f);
    here = here + (p - here) * f;
    tf->SetPosition({here.x, here.y, at.z});
    return (p - here).magnitude() < 1.0f;
}

void LightningBallRobot::TurnStep(float angle, float f) {
    // The picture is mirrored when the robot faces right: it turns the other way to point the
    // same way as the shot.
    const float facing = tf->localScale().x > 0.0f ? 1.0f : -1.0f;
    const float from = TF_IMG_FlyingRobot->localRotation();
    // The blend starts from the present angle, not from the angle at the start of the turn, so
    // repeated calls add up and the turn runs faster than f alone suggests.
    TF_IMG_FlyingRobot->SetLocalRotation(engine::Mathf::LerpAngle(from, facing * angle, f));
}

// The unmirrored nose points to -x, hence the minus sign: angle 0 gives (-1, 0) at positive scale
// and (1, 0) when mirrored. This has to agree with the sign used in TurnStep, or balls would leave
// in another direction than the nose shows.
engine::Vec2 LightningBallRobot::ShotDirection(float angle) const {
    const float k = tf->localScale().x > 0.0f ? -1.0f : 1.0f;
    const float r = angle * engine::Mathf::Deg2Rad;
    return engine::Vec2{std::cos(r), std::sin(r)} * k;
}

void LightningBallRobot::FireBigBall(int layer, int owner, engine::Vec2 velocity) {
    const engine::Vec2 from = TF_ShootingAngle ? TF_ShootingAngle->position().xy() : Position2D();
    // Spawn takes a plain row of floats, so layer, owner and power are cast and their order
    // matters. The power is read from the discharge record, so SetUp must have filled it.
    Spawn(
        Consts::Obj::LightningBall, from,
        {static_cast<float>(layer), static_cast<float>(owner), static_cast<float>(SCRT_CircleElectricAttackInfo->power),
         velocity.x, velocity.y, 100.0f, 0.3f, 1.0f, 0.0f, 0.0f, 3.0f});
}

engine::Vec2 LightningBallRobot::PlayerCentre() const { return TF_Target ? TF_Target->position().xy() : Position2D(); }

// Each call draws a new point, never below the body centre. A dive therefore keeps one result in
// targetPos; asking again at every step would make the robot jitter.
engine::Vec2 LightningBallRobot::SetPos() const {
    const engine::Vec2 c = PlayerCentre();
    return {c.x + Random::RangeFloat(-2.0f, 2.0f), c.y + Random::RangeFloat(0.0f, 2.0f)};
}

// turnRate must be above zero, or f would never reach 1.
engine::Routine LightningBallRobot::IE_FinishVolley(float turnRate) {
    for (float f = 0.0f; f < 1.0f; f += engine::Time::fixedDeltaTime * turnRate) {
        TurnStep(0.0f, f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // The loop ends before f is 1, so this last call sets the angle to exactly 0.
    TurnStep(0.0f, 1.0f);
    ShowAttacking(false);
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    shootingON = false;
    shootingShort = false;
}

void LightningBallRobot::MoveToThePlayerAndCircleElectricAttack(int shootingCount) {
    shootingON = true;
    // A new order replaces a dive still under way. A discharge that dive has already launched is a
    // separate routine and runs on.
    StopCoroutine(CO_MoveToThePlayer);
    CO_MoveToThePlayer = StartCoroutine(IE_MoveToThePlayerAndCircleElectricAttack(shootingCount));
}

void LightningBallRobot::CircleElectricAttack() { StartCoroutine(IE_CircleElectricAttack()); }

engine::Routine LightningBallRobot::IE_MoveToThePlayerAndCircleElectricAttack(int shootingCount) {
    PlaySFX(Consts::Sfx::MechOpen);
    for (int i = 0; i < shootingCount; ++i) {
        // The point is fixed when the dive begins, so a player who keeps moving can leave it
        // behind.
        targetPos = SetPos();
        while (!EaseStep(targetPos)) co_await YieldInstructionCache::WaitForFixedUpdate;
        ShowCircleZone(resizeCircleZone_ ? kCircleZoneSize : 0.0f, 0.5f);
        // The higher enemySpeedTimeByLevel is, the shorter the warning: at 0.1 it lasts 0.3 s.
        co_await YieldInstructionCache::WaitForSeconds(0.4f - RealTimeData::enemySpeedTimeByLevel);
        ShowCircleZone(0.0f, 0.0f);
        if (PS_ElectricCircle) PS_ElectricCircle->Play();
        // Started without waiting for it. The pause below runs alongside, and the robot gets no
        // step toward a new point until it ends.
        StartCoroutine(IE_CircleElectricAttack());
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
    shootingON = false;
}

engine::Routine LightningBallRobot::IE_CircleElectricAttack() {
    co_await YieldInstructionCache::WaitForSeconds(kDischargeDelay);
    PlaySFX(Consts::Sfx::Electricity);
    const float y = tf->position().y;
    // Only a discharge near the ground raises dust and shakes the view; at a height of exactly 6
    // or above it just crackles.
    if (y > -4.0f && y < 6.0f) {
        PlaySFX(Consts::Sfx::Explosion1);
        GroundImpactBurst(tf->position().x);
        Cam::Get().Shake(0.1f, 0.8f);
    }
    float t = 0.0f;
    // The strike comes before the wait, so the first pass falls in the same step as the sound. At
    // 0.02 s a step this makes about 25 passes, each measured from where the robot is then.
    while (true) {
        try {
            ShockThePlayer(*SCRT_CircleElectricAttackInfo, Position2D(), circleAttackRange, {0.0f, 0.0f});
        } catch (const std::exception& e) {
            // One bad pass must not end the discharge.
            engine::Log::Error("LightningBallRobot: ", e.what());
        }
        // The wait stands outside the try, so a pass that throws still gives up its step and
        // counts toward the time; the loop cannot spin or run on forever.
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
        if (t >= kDischargeSeconds) break;
    }
}

void LightningBallRobot::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    // The limit is on the signed vertical speed: at 6 or below, or without a body, a contact has
    // no effect.
    if (!rb || rb->velocity().y <= 6.0f) return;
    GroundImpactBurst(tf->position().x);
    PlaySFX(Consts::Sfx::GroundHit1);
    Cam::Get().Shake(0.1f, 0.2f);
}
