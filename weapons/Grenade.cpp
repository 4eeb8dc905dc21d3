/*
 * Runs a thrown bomb from launch to blast. Init sets up the attack record, body and pictures that
 * Awake prepared, then starts parallel routines for the fuse, the blinking and the shadow, plus a
 * wall check in the battleship mode. The fuse routine and the blink routine meet through
 * kindOfAttack: a proximity grenade holds both back until Check succeeds and the kind drops to
 * timed. Explode then plays the effects, deals the damage and hands over to IE_Deactive, which
 * switches the object off.
 */
#include "weapons/Grenade.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/BackgroundStoneManager.hpp"

namespace {
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kPaleCyan{0.9f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void SetAlpha(engine::SpriteRenderer* r, float a) {
    if (r) r->color.a = a;
}
}  // namespace

// Shared with the electric grenade. A draw of 720 gives 720 for vx = 3 and -720 for vx = -3; a
// straight drop (vx = 0) also turns negative.
float Grenade::ThrowSpin(float vx) {
    float deg = static_cast<float>(engine::Random::RangeInt(500, 1000));
    return vx > 0.0f ? deg : -deg;
}

void Grenade::Awake() {
    // The body's solid circle is the collider the return to the pool switches off.
    if (!go) go = gameObject();
    if (!circle) circle = go->GetComponent<engine::CircleCollider2D>();
    if (!col) col = circle;
    AttackObject::Awake();
    if (!SCRT_AttackInfo) SCRT_AttackInfo = go->AddComponent<AttackInfo>();
    if (circle) {
        engine::PhysicsMaterial2D m;
        m.bounciness = 0.45f;
        m.friction = 0.6f;
        circle->SetMaterial(m);
    }
    if (rb) rb->SetAngularDrag(0.2f);
    if (!sr) {
        sr = go->GetComponent<engine::SpriteRenderer>();
        if (!sr) sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Find("Grenade");
        sr->sortingOrder = 30;
        sr->SetSortingLayerName("Effect");
    }
    // The extra pictures are made once per copy and start hidden; Init shows those a throw needs
    // and IE_Deactive hides them again.
    if (!GO_AT_MechGrenade) {
        GO_AT_MechGrenade = AddPicture(*go, "MechGrenade", "mech_grenade", 31)->gameObject();
        GO_AT_MechGrenade->SetActive(false);
    }
    if (!TF_Shadow) {
        engine::SpriteRenderer* shadow = AddPicture(*go, "Shadow", "fig_shadow", 1);
        shadow->SetSortingLayerName("Default");
        shadow->transform()->SetLocalScale({0.5f, 1.0f, 1.0f});
        TF_Shadow = shadow->transform();
        TF_Shadow->gameObject()->SetActive(false);
    }
    if (!SR_ExplosionZone) {
        SR_ExplosionZone = AddPicture(*go, "ExplosionZone", "blast_zone", 5);
        SR_ExplosionZone->blend = engine::BlendMode::Additive;
        SR_ExplosionZone->gameObject()->SetActive(false);
    }
}

void Grenade::Init(float kind, engine::Vec2 throwingPow, float timer, float power) {
    bombTimer = timer;
    AttackInfo& a = *SCRT_AttackInfo;
    a.arrayNumber = engine::kNone;
    a.type = 1;
    a.kindOfWeapon = 1000;
    a.power = static_cast<int>(power);
    a.basicHitSlowMotionTime = 0.1f;
    a.time = 0.5f;
    a.chance = 100.0f;
    orgAttackPower = power;
    // Must be set before the routines start, since both IE_ChangeColor and IE_Timer branch on it.
    kindOfAttack = static_cast<int>(kind);

    if (rb) rb->SetVelocity(throwingPow);
    const bool proximity = kindOfAttack == kProximity;
    // Besides setting the reach, this is the lasting mark of a mech grenade: kindOfAttack changes
    // when it triggers, the range does not.
    expolosionRange = proximity ? kProximityRange : kTimedRange;
    if (circle) {
        circle->SetRadius(proximity ? kProximityRadius : kTimedRadius);
        circle->SetEnabled(true);
    }
    if (rb) rb->SetAngularVelocity(ThrowSpin(throwingPow.x));

    // The zone picture is scaled to the blast's diameter: range 4 gives 8 units, range 6 gives 12.
    // It stays transparent until the blinking starts.
    const float side = 2.0f * static_cast<float>(expolosionRange);
    SR_ExplosionZone->gameObject()->SetActive(true);
    SR_ExplosionZone->transform()->SetLocalScale({side, side, 1.0f});
    SetAlpha(SR_ExplosionZone, 0.0f);
    TF_Shadow->gameObject()->SetActive(true);
    GO_AT_MechGrenade->SetActive(false);
    sr->SetEnabled(true);

    // Ends the routines of an earlier throw, so that an old fuse cannot set off this one.
    StopCo();
    co[0] = StartCoroutine(IE_ChangeColor());
    co[1] = StartCoroutine(IE_DrawShadow());
    co[2] = StartCoroutine(IE_Timer());
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
        StartDangerMarking(0.5f, {9.0f, 18.0f}, false, 0.3f);
        co[4] = StartCoroutine(IE_CheckSideWall());
    }
}

engine::Routine Grenade::IE_Timer() {
    if (kindOfAttack == kProximity) {
        GO_AT_MechGrenade->SetActive(true);
        sr->SetEnabled(false);
        // The deadline is taken before the 1 s arming wait, so that second counts towards the 10.
        explosionTimerForMechGrenade = static_cast<float>(engine::Time::time) + 10.0f;
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        while (!Check()) co_await YieldInstructionCache::WaitForFixedUpdate;
        // Releases IE_ChangeColor from its wait, so the blink and the fuse below start about
        // together.
        kindOfAttack = kTimed;
    }
    co_await YieldInstructionCache::WaitForSeconds(bombTimer);
    Explode();
}

// Distances run from centre to centre: with a hit size of 1 the grenade triggers below 1 + 4 = 5
// units. Enemy rows with no hp left are ignored, and the deadline triggers it with nobody near.
bool Grenade::Check() {
    const engine::Vec2 here = Position2D();
    if (engine::Time::time > explosionTimerForMechGrenade) return true;
    Player& p = Player::Get();
    if ((p.transform()->position().xy() - here).magnitude() < p.hitSize + kTriggerReach) return true;
    for (const Enemy& row : AllObjectsInfo::enemy) {
        if ((row.pos - here).magnitude() < row.hitSize + kTriggerReach && row.hp > 0.0f) return true;
    }
    return false;
}

engine::Routine Grenade::IE_ChangeColor() {
    sr->color = kindOfAttack == kProximity ? kPaleCyan : kBlack;
    while (kindOfAttack == kProximity) co_await YieldInstructionCache::WaitForFixedUpdate;
    // Keeps the blinking for the fuse's last second: a 3 s fuse waits 2 s first. A fuse under 1 s
    // waits a tenth of itself, so 0.5 s gives 0.05 s.
    co_await YieldInstructionCache::WaitForSeconds(bombTimer < 1.0f ? bombTimer * 0.1f : bombTimer - 1.0f);
    SetAlpha(SR_ExplosionZone, 0.5f);
    float delay = 0.8f;
    bool red = true;
    while (go->activeInHierarchy()) {
        sr->color = red ? kRed : kBlack;
        if (engine::SpriteRenderer* mech = GO_AT_MechGrenade->GetComponent<engine::SpriteRenderer>()) {
            mech->color = red ? kRed : engine::Color::white();
        }
        red = !red;
        PlaySFX(Consts::Sfx::Mine);
        // The pauses shrink as 0.44, 0.242, 0.133 s and so on. Their sum stays below 0.44 / 0.45,
        // about 0.98 s, so the blinking quickens right up to the blast.
        delay *= 0.55f;
        co_await YieldInstructionCache::WaitForSeconds(delay);
    }
}

engine::Routine Grenade::IE_DrawShadow() {
    while (true) {
        // The shadow takes the body's x but stays at height 0, the ground, however high the
        // grenade flies.
        const engine::Vec3 p = tf->position();
        // The shadow and the zone ride on the spinning body but stay upright.
        TF_Shadow->SetPosition({p.x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        SR_ExplosionZone->transform()->SetRotation(0.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine Grenade::IE_CheckSideWall() {
    while (true) {
        BounceOffSideWalls(Consts::Sfx::HitTheWall);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void Grenade::Explode() {
    const engine::Vec2 p = Position2D();
    ++explosions;
    Spawn(Consts::Obj::ExplosionEffect2, {p.x, p.y + 1.8f});
    PlaySFX(Consts::Sfx::Explosion1);
    // Tests the range and not kindOfAttack, which already reads timed by the time a triggered mech
    // grenade gets here.
    if (expolosionRange == kProximityRange) {
        Spawn(Consts::Obj::MechBrokenPieces, p, {0.7f});
        PlaySFX(Consts::Sfx::MechBroken1);
    }
    if (p.y < kGroundBurstBelow) {
        Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
        Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
        Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
    }
    Cam::Get().Shake(0.1f, 0.8f);
    DamageStep();
    SetAlpha(SR_ExplosionZone, 0.0f);
    StopCo();
    // Not stored in co, because the routine's own first step is StopCo.
    StartCoroutine(IE_Deactive());
}

// The push is aimed from 1 unit below the grenade, which tilts it upwards. With the grenade at (0,
// 2) and a victim at (3, 5) the offset is (3, 4), length 5, so the force is (12, 16), of size 20.
// A victim right on that point gets no push, which avoids dividing by zero.
engine::Vec2 Grenade::BlastForce(engine::Vec2 victim) const {
    const engine::Vec2 p = Position2D();
    const engine::Vec2 d = victim - engine::Vec2{p.x, p.y - 1.0f};
    const float m = d.magnitude();
    return m > 0.00001f ? d * (kBlastForce / m) : engine::Vec2{};
}

// One attack record serves all victims, so force is rewritten before each hit. The player comes
// first, while power is still the value from Init; after the loop it would hold the last enemy's
// roll.
void Grenade::DamageStep() {
    AttackInfo& a = *SCRT_AttackInfo;
    const engine::Vec2 here = Position2D();
    const float range = static_cast<float>(expolosionRange);
    Player& player = Player::Get();
    const engine::Vec2 pp = player.transform()->position().xy();
    dist = (pp - here).magnitude();
    if (dist < player.hitSize + range) {
        a.force = BlastForce(pp);
        player.Damaged(a);
    }
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        // The row and the enemy script are matched by index, so both arrays must keep the same
        // order.
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        dist = (row.pos - here).magnitude();
        // A row without its enemy is passed over: it must not spare the victims after it.
        EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
        if (!e) continue;
        // Rolled anew for each enemy: a base of 100 gives about 90 to 130, cut to a whole number.
        a.power = static_cast<int>(orgAttackPower * engine::Random::RangeFloat(0.9f, 1.3f));
        if (!(row.hp > 0.0f)) continue;
        if (dist < row.hitSize + range) {
            a.force = BlastForce(row.pos);
            e->Damaged(a);
        } else if (dist < row.hitSize + range + kKnockBackBand && e->kindOfCharacter < 50) {
            a.force = BlastForce(row.pos);
            e->ShockBackFlying(a);
        }
    }
    BackgroundStoneManager& rocks = BackgroundStoneManager::Get();
    rocks.BreakForegroundStones(here.x, here.y, range);
}

engine::Routine Grenade::IE_Deactive() {
    StopCo();
    // The body stops colliding at once, while the object itself stays active until the next
    // physics step.
    if (circle) circle->SetEnabled(false);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    GO_AT_MechGrenade->SetActive(false);
    TF_Shadow->gameObject()->SetActive(false);
    SR_ExplosionZone->gameObject()->SetActive(false);
    go->SetActive(false);
}

// Puts the grenade away without a blast, by the same routine that follows an explosion.
void Grenade::DeActive() { StartCoroutine(IE_Deactive()); }

void Grenade::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.gameObject()->CompareTag("Floor")) PlaySFX(Consts::Sfx::Anvil);
}
