/*
 * Builds and drives a hovering gun orb that is made once and then reused. Build assembles the
 * inactive object tree and hands the orb to the player; Init resets it and starts four coroutines
 * that run side by side for hovering, aiming, the shot timer and the lifetime. They work together
 * through two fields: shootingTimer counts down until the aim loop may fire, and shootingON
 * freezes the aim, slows the hover and holds back the timed end while a beam runs. Init relies on
 * the parts made by Build and does not activate the root itself.
 */
#include "weapons/MechOrb_Blaster.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {
// A share of the remaining distance per fixed step, not a speed: 10 units from the hover point the
// orb moves 1 unit in a step, or 0.2 with the smaller share used during a beam.
constexpr float kFollow = 0.1f;
constexpr float kFollowWhileShooting = 0.02f;
constexpr float kAimTurn = 10.0f;

void Sfx(const engine::Component& from, int n, float pitch = 1.0f, float startTime = 0.0f) {
    Audio::Get().PlaySFX(n, pitch, pitch, startTime, from.transform()->position().xy());
}
void SpawnAt(int kind, engine::Vec2 pos, std::initializer_list<float> data = {}) {
    Generator::Get().SpawnObj(kind, pos, data, nullptr);
}
engine::SpriteRenderer* Picture(engine::Scene& scene, const char* name, engine::Transform* parent, const char* sprite,
                                int order, engine::Vec3 at = {}, bool additive = false) {
    engine::GameObject* g = scene.CreateGameObject(name, parent);
    g->transform()->SetLocalPosition(at);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Find(sprite);
    r->SetSortingLayerName("Effect");
    r->sortingOrder = order;
    if (additive) r->blend = engine::BlendMode::Additive;
    return r;
}
}  // namespace

MechOrb_Blaster* MechOrb_Blaster::Build(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateGameObject("MechOrb_Blaster", nullptr, false);
    auto* orb = root->AddComponent<MechOrb_Blaster>();
    orb->tf = root->transform();
    orb->rb = root->AddComponent<engine::Rigidbody2D>();
    orb->rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    orb->rb->SetGravityScale(0.0f);
    // The aim loop sets the rotation directly, so physics must not turn the body as well.
    orb->rb->SetFreezeRotation(true);

    // The look: the orb turns as a whole; its jaws part while it shoots.
    engine::Transform* look = scene.CreateGameObject("Look", root->transform())->transform();
    orb->at = look->gameObject()->AddComponent<engine::Animator>();
    orb->at->SetController(FighterContent::Library().FindController("MechOrbBlaster"));
    Picture(scene, "Body", look, "orb_blaster_body", 41);
    Picture(scene, "JawTop", look, "orb_blaster_jaw", 42, {-0.5f, 0.05f, 0.0f});
    engine::SpriteRenderer* bottom = Picture(scene, "JawBottom", look, "orb_blaster_jaw", 42, {-0.5f, -0.05f, 0.0f});
    bottom->transform()->SetLocalScale({1.0f, -1.0f, 1.0f});
    Picture(scene, "Eye", look, "orb_blaster_flash", 43, {0.0f, 0.0f, 0.0f}, true)->color.a = 0.2f;
    orb->SR_AttackZone = Picture(scene, "IMG_AttackZone", root->transform(), "blast_zone", 30);
    orb->SR_AttackZone->gameObject()->SetActive(false);

    // The beam runs along the scaler's y axis (the orb's facing); the scaler's x is its width.
    engine::GameObject* scaler = scene.CreateGameObject("BlastBeamScaler", root->transform());
    scaler->transform()->SetLocalPosition({1.3f, 0.0f, 0.0f});
    scaler->transform()->SetLocalRotation(-90.0f);
    orb->TF_BlastBeamScaler = scaler->transform();
    orb->AT_BlastBeam = scaler->AddComponent<engine::Animator>();
    orb->AT_BlastBeam->SetController(FighterContent::Library().FindController("MechOrbBlasterBeam"));
    engine::SpriteRenderer* light = Picture(scene, "Light", scaler->transform(), "orb_blaster_beam", 40, {}, true);
    // Cancels the scaler's -90 degrees, so the picture's own x axis lies along the beam.
    light->transform()->SetLocalRotation(90.0f);
    light->color.a = 0.0f;
    Picture(scene, "Flash", scaler->transform(), "orb_blaster_flash", 44, {}, true)->color.a = 0.0f;

    engine::GameObject* zone = scene.CreateGameObject("COL_Attack", scaler->transform());
    zone->SetLayer(Layers::PlayerAttack);
    zone->SetTag("AttackZone");
    orb->COL_Attack = zone->AddComponent<engine::BoxCollider2D>();
    orb->COL_Attack->SetSize({0.5f, kBeamLength});
    // A box is centred on its offset, so half the length moves it to run from 0 to 200 along the
    // beam instead of reaching 100 behind the muzzle.
    orb->COL_Attack->SetOffset({0.0f, kBeamLength * 0.5f});
    orb->COL_Attack->SetIsTrigger(true);
    orb->COL_Attack->SetEnabled(false);
    orb->SCRT_AttackInfo = zone->AddComponent<AttackInfo>();
    Player::Get().SCRT_MechOrb_Blaster = orb;
    return orb;
}

float MechOrb_Blaster::Angle() const {
    // fmod keeps the sign of its input: -90 stays -90 and is then lifted to 270, while 450 becomes
    // 90.
    float a = std::fmod(tf->rotation(), 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

engine::Vec2 MechOrb_Blaster::Facing() const {
    const engine::Vec3 d = Calc::AngleToVelocity(tf->rotation());
    return {d.x, d.y};
}

// Prepares the orb for another call-up. Short data is filled with zeros up to five values, so the
// indices below stay in range. The old coroutines stop first; otherwise a second Init during one
// life would leave two hover and two aim loops running.
void MechOrb_Blaster::Init(engine::Vec2 startPos, std::vector<float> data) {
    data.resize(5, 0.0f);
    StopCo();
    SCRT_ParentCharacter = Player::instance;
    TF_ParentCharacter = SCRT_ParentCharacter ? SCRT_ParentCharacter->transform() : nullptr;
    // StopCo can cut a beam half way, with the collider on and shootingON set. Without this reset
    // the aim loop would stay frozen and ShootBeam would drop each later call.
    COL_Attack->SetEnabled(false);
    shootingON = false;
    rb->SetGravityScale(0.0f);

    specialSkillON = data[0] == 1.0f;
    // Both cases write the scale and the size, because the same orb may have had the other kind of
    // call-up before.
    TF_BlastBeamScaler->SetLocalScale(specialSkillON ? engine::Vec3{2.5f, 1.0f, 1.0f} : engine::Vec3{1.0f, 1.0f, 1.0f});
    COL_Attack->SetSize({specialSkillON ? 1.0f : 0.5f, kBeamLength});

    rotationSpeed = data[1];
    tf->SetPosition({startPos.x, startPos.y, 0.0f});
    rb->SetVelocity({data[2], data[3]});

    hitForce = 30.0f;
    mechOrbStandingPos = {-3.0f, 6.0f};
    AttackInfo& a = *SCRT_AttackInfo;
    a.type = 0;
    a.arrayNumber = -1;
    a.kindOfCharacter = -1;
    a.kindOfWeapon = 2000;
    // The cast drops the fraction before doubling: 10.7 with the special skill gives 20, not 21.
    a.power = static_cast<int>(data[4]) * (specialSkillON ? 2 : 1);
    a.force = Facing() * hitForce;
    a.basicHitSlowMotionTime = 0.1f;
    a.time = 0.0f;
    a.chance = 0.0f;
    shootingTimer = 2.0f;
    shotsFired = 0;

    SR_AttackZone->gameObject()->SetActive(false);
    // Starting at normalized time 1 shows the end of the clip at once, so the orb appears already
    // closed and its beam already hidden.
    at->Play("MechOrbBlasterClose", -1, 1.0f);
    AT_BlastBeam->Play("BeamForBlastTrapHide", -1, 1.0f);

    followingTheCharacter = true;
    co[0] = StartCoroutine(IE_FollowingTheCharacter());
    co[1] = StartCoroutine(IE_LookAtTheEnemy());
    co[2] = StartCoroutine(IE_ShootingTimer());
    co[3] = StartCoroutine(IE_DeActiveTimer(kLifeSeconds));
}

// Restarts the full lifetime instead of adding to it: called 15 s after Init, it moves the end to
// about 35 s, not 40 s.
void MechOrb_Blaster::ResetDeActiveTimer() {
    StopCoroutine(co[3]);
    co[3] = StartCoroutine(IE_DeActiveTimer(kLifeSeconds));
}

// A call during a beam is dropped, not queued. Before the first shot co[4] is still an empty
// handle, which StopCoroutine has to accept; StopCo relies on the same.
void MechOrb_Blaster::ShootBeam(float shootingCount) {
    if (shootingON) return;
    StopCoroutine(co[4]);
    co[4] = StartCoroutine(IE_ShootBeam(shootingCount));
}

// Ends the coroutines but not the state they were changing: the attack collider and shootingON
// keep their values until Init resets them.
void MechOrb_Blaster::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

// Also called from within the hover and lifetime coroutines, which StopCo stops as well, so those
// callers do nothing more after it. The position is read and the effects are started before the
// object is switched off.
void MechOrb_Blaster::DeActive() {
    StopCo();
    const engine::Vec2 p = tf->position().xy();
    SpawnAt(Consts::Obj::MechBrokenPieces, p, {1.0f});
    SpawnAt(Consts::Obj::ExplosionEffect4, p);
    Sfx(*this, Consts::Sfx::Explosion2);
    Sfx(*this, Consts::Sfx::MechBroken1);
    Sfx(*this, Consts::Sfx::Electric1);
    gameObject()->SetActive(false);
}

void MechOrb_Blaster::JustDeActive() {
    StopCo();
    gameObject()->SetActive(false);
}

engine::Routine MechOrb_Blaster::IE_FollowingTheCharacter() {
    Sfx(*this, Consts::Sfx::MechDocking);
    tf->SetLocalScale({0.0f, 0.0f, 1.0f});
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::fixedDeltaTime;
        // The last step can carry t past 1, and the clamp keeps the scale from passing full size:
        // t = 1.01 still gives 1.
        const float s = t <= 0.5f ? t : (std::min(t, 1.0f) - 0.5f) * 2.0f;
        tf->SetLocalScale({s, s, 1.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    while (followingTheCharacter) {
        // A missing player counts as a dead one. The co_return matters: going on would read
        // TF_ParentCharacter, which is null when there is no player. The check starts only after
        // the grow-in of about one second.
        if (!SCRT_ParentCharacter || SCRT_ParentCharacter->hp <= 0.0f) {
            DeActive();
            co_return;
        }
        const engine::Vec3 pp = TF_ParentCharacter->position();
        // Behind the player: a positive x scale faces left.
        const float side = TF_ParentCharacter->localScale().x >= 0.0f ? 3.0f : -3.0f;
        const engine::Vec2 hover{pp.x + side, pp.y + 6.0f};
        const engine::Vec2 p = tf->position().xy();
        const float k = shootingON ? kFollowWhileShooting : kFollow;
        tf->SetPosition({p.x + (hover.x - p.x) * k, p.y + (hover.y - p.y) * k, 0.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechOrb_Blaster::IE_LookAtTheEnemy() {
    while (followingTheCharacter) {
        if (!shootingON) {
            const engine::Vec2 p = tf->position().xy();
            foundEnemyNumber = Calc::FindClosestEnemyNumberThePosition(p, -2.0f, std::nullopt);
            // The number can be negative or lie outside the list, so it is checked before it is
            // used as an index; an empty slot ends in the same null case.
            EnemySelecter* e = foundEnemyNumber >= 0 && foundEnemyNumber < AllObjectsInfo::ArrayLength
                                   ? AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyNumber)]
                                   : nullptr;
            if (!e) {
                target = nullptr;
                // Written again in each step without an enemy, so the countdown cannot run out in
                // the meantime. A newly found enemy is therefore not shot at for about half a
                // second.
                shootingTimer = 0.5f;
            } else {
                target = e->transform();
                const engine::Vec3 tp = target->position();
                // Aims 2 units above the target's position, not at the position itself.
                destAngle = Calc::FindAngleFromVelocity({tp.x - p.x, tp.y + 2.0f - p.y});
                if (destAngle < 0.0f) destAngle += 360.0f;
                if (destAngle > 360.0f) destAngle -= 360.0f;
                // The shorter way round, a fixed share of what is left each step.
                const float turn = engine::Mathf::DeltaAngle(Angle(), destAngle);
                // With a fixed step of 0.02 s the share is 0.2: from 350 toward 10 the way left is
                // 20 degrees, so the orb turns 4 to 354, then 3.2 more. The cap at 1 prevents
                // overshooting with long steps.
                tf->SetRotation(Angle() + turn * std::min(1.0f, kAimTurn * engine::Time::fixedDeltaTime));
                // Both conditions must hold in the same step. The timer keeps falling below zero
                // while the orb is still turning, so it fires as soon as the aim is close enough.
                if (shootingTimer < 0.0f && Calc::DifferenceBetweenTwoValues(Angle(), destAngle) < kAimTolerance) {
                    // Holds off another shot from the start of this one; the beam coroutine
                    // replaces it with a shorter wait when the shot is over.
                    shootingTimer = 1.0f;
                    ShootBeam(1.0f);
                    at->Play("MechOrbBlasterOpen", -1, 0.0f);
                }
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechOrb_Blaster::IE_ShootingTimer() {
    while (true) {
        // Runs on during a beam too; the aim loop and the beam coroutine only overwrite the value.
        shootingTimer -= engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// When the time runs out during a beam, the orb waits for shootingON to clear, so the shot is
// finished before the explosion.
engine::Routine MechOrb_Blaster::IE_DeActiveTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    while (shootingON) co_await YieldInstructionCache::WaitForFixedUpdate;
    DeActive();
}

// Extends the facing into a long segment and cuts it with the floor line y = 0: from (0, 6),
// facing 45 degrees down to the right, it meets the floor at x = 6. An early return skips only the
// ground effects, sound and shake; the beam's collider is already on.
void MechOrb_Blaster::HitGround() {
    const engine::Vec2 from = tf->position().xy();
    const engine::Vec2 to = from + Facing() * 10000.0f;
    if (!Calc::LineSegmentsIntersection(from, to, {-9999999.0f, 0.0f}, {9999999.0f, 0.0f, 0.0f}, intersection)) return;
    isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(intersection);
    if (!(isVisibleOnScreen.x > -10.0f && isVisibleOnScreen.y > -10.0f)) return;
    SpawnAt(Consts::Obj::GroundCrack, {intersection.x, 0.0f});
    SpawnAt(Consts::Obj::DustEffect1, {intersection.x, 0.2f});
    SpawnAt(Consts::Obj::ExplosionParticle, {intersection.x, 1.0f});
    Sfx(*this, Consts::Sfx::Explosion1);
    Cam::Get().Shake(0.1f, 0.8f);
}

// One shot takes about 0.6 s: 0.3 charging, 0.1 with the beam and its collider on, 0.2 pause.
// Further shots skip the charging and keep the same direction, since the aim loop stands still
// while shootingON is set.
engine::Routine MechOrb_Blaster::IE_ShootBeam(float shootingCount) {
    shootingON = true;
    Sfx(*this, Consts::Sfx::LaserCharging1, 1.0f, 0.3f);
    co_await YieldInstructionCache::WaitForSeconds(0.3f);
    // A fractional count rounds up: 2.5 gives the shots 0, 1 and 2.
    for (int shot = 0; static_cast<float>(shot) < shootingCount; ++shot) {
        AT_BlastBeam->Play("BeamForBlastTrapShow", -1, 0.0f);
        COL_Attack->SetEnabled(true);
        Sfx(*this, Consts::Sfx::ShootMagic1, 0.8f);
        // The orb has turned since Init set the force, so the push is taken again from the current
        // facing.
        SCRT_AttackInfo->force = Facing() * hitForce;
        ++shotsFired;
        HitGround();
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        AT_BlastBeam->Play("BeamForBlastTrapHide", -1, 0.0f);
        COL_Attack->SetEnabled(false);
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
        // Replaces whatever is left of the wait set by the aim loop, so the next shot can come
        // about 0.2 s after this one ends.
        shootingTimer = 0.2f;
    }
    shootingON = false;
    at->Play("MechOrbBlasterClose", -1, 0.0f);
}
