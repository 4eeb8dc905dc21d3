/*
 * Flies a thrown blade out, brings it back to its enemy thrower and lets it be caught or kicked
 * out again. Init fills the attack record and the flight values, then starts two coroutines that
 * work in fixed steps: one counts returnTimer down, pulls the blade home and tests for catch and
 * kick, the other keeps it above the floor. Thrower and blade meet in the record at arrayNum,
 * whose Returning flag switches between the two phases. A catch and a dead thrower both lead to
 * IE_DeActive, which lowers the record's flags before the copy is switched off.
 */
#include "weapons/ThrowingBladeForEnemies.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

using engine::Vec2;

void ThrowingBladeForEnemies::Awake() {
    ThrownWeapon::Awake();
    IMG_Weapon->SetSortingLayerName("Effect");
    if (trailRendererList[0]) return;
    for (size_t i = 0; i < trailRendererList.size(); ++i) {
        engine::GameObject* emitter = go->scene()->CreateGameObject("Trail" + std::to_string(i), tf);
        auto* trail = emitter->AddComponent<engine::TrailRenderer>();
        trail->time = 0.12f;
        trail->startWidth = 0.18f;
        trail->endWidth = 0.0f;
        trail->startColor = {0.95f, 0.97f, 1.0f, 0.8f};
        trail->endColor = {0.6f, 0.75f, 1.0f, 0.0f};
        trail->blend = engine::BlendMode::Additive;
        trail->SetSortingLayerName("Effect");
        trail->sortingOrder = 29;
        TF_TrailList[i] = emitter->transform();
        trailRendererList[i] = trail;
    }
}

void ThrowingBladeForEnemies::OnDisable() {
    // A pool reset switches the copy off without the deactivation: the thrower must not go on
    // seeing a blade out.
    ClearRecord();
    ThrownWeapon::OnDisable();
}

void ThrowingBladeForEnemies::ClearRecord() {
    if (ThrowingBladeForEnemiesData* r = Record()) {
        r->ON = false;
        r->Returning = false;
        r->ThrowingBladeBounceKickMotion = false;
    }
}

ThrowingBladeForEnemiesData* ThrowingBladeForEnemies::Record() const {
    auto& records = RealTimeData::throwingBladeForEnemies;
    if (arrayNum < 0 || arrayNum >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<size_t>(arrayNum)];
}

bool ThrowingBladeForEnemies::OwnerAlive() const {
    return SCRT_AttackInfo && ThrowerAlive(1, SCRT_AttackInfo->arrayNumber);
}

void ThrowingBladeForEnemies::Init(engine::Transform* parent, std::vector<float> data) {
    // All three checks stand before the first write, so a refused throw leaves the copy and the
    // shared record as they were. Eleven values are needed because data[10] is read below.
    if (data.size() < 11) throw std::invalid_argument("the blade needs 11 spawn values");
    if (!parent) throw std::invalid_argument("the blade needs its thrower's transform");
    int index = static_cast<int>(data[0]);
    if (index < 0 || index >= static_cast<int>(RealTimeData::throwingBladeForEnemies.size()))
        throw std::out_of_range("no shared record for blade copy " + std::to_string(index));

    // 1. The look, cached per weapon id.
    weaponID = static_cast<int>(data[5]);
    if (weaponID != org_WeaponID) SetFirst(weaponID);
    StopCo();
    // CO_DeActive is held outside co. Left running from the last flight, it would clear the record
    // and end the new throw.
    StopCoroutine(CO_DeActive);
    CO_DeActive = {};

    // 2. The shared record.
    arrayNum = index;
    ThrowingBladeForEnemiesData& r = *Record();
    r.ON = true;
    r.Returning = false;
    r.TF = tf;
    r.RB = rb;

    // 3. The attack record: enemy side, a Blade, the power rolled from the base.
    SetOwner(static_cast<int>(data[1]));
    if (SCRT_AttackInfo) SCRT_AttackInfo->type = 1;
    int given = static_cast<int>(data[6]);
    // A given power up to 10 stays whole, a higher one loses 2%: 100 becomes 98, and the roll
    // below passes on 98 to 147.
    power = given <= 10 ? static_cast<float>(given) : static_cast<float>(given) * 0.98f;
    SetRecord(power * engine::Random::RangeFloat(1.0f, 1.5f), 7, SCRT_AttackInfo ? SCRT_AttackInfo->force : Vec2{});

    // 4. Flight values.
    chargingAttackON = static_cast<int>(data[8]) == 1;
    refreshColCoolTime = 0.1f;
    rotationSpeed = data[3] >= 0.0f ? -kSpin : kSpin;
    speed = data[2];

    // 5. Picture, trails and size.
    SetWeaponLook(weaponID);
    IMG_Weapon->color = org_Color;
    for (engine::TrailRenderer* t : trailRendererList) {
        if (!t) continue;
        t->widthMultiplier = 2.0f;
        t->Clear();
    }
    ChangeSize(org_Size, 0.2f);

    // 6.
    targetTagName = "Player";
    r.ThrowingBladeBounceKickMotion = false;
    inHand = parent;

    // 7. Weightless, launched, spinning.
    Vec2 velocity = Vec2{data[3], data[4]} * speed;
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity(velocity);
        rb->SetAngularVelocity(rotationSpeed);
    }

    // 8.
    flyingTime = 0.0f;
    bounceCount = 0;
    dropON = false;
    // Faster blades turn back sooner: speed 60 gives 0.4 s, speed 100 gives 0.2 s.
    returnTimer = 0.7f - 0.005f * speed;
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = velocity * 0.5f;
    StopCoroutine(RefreshCol);
    RefreshCol = {};
    StopCoroutine(CO_WeaponChargingColor);
    CO_WeaponChargingColor = {};

    // 9. Zone tag by special kind.
    kind = static_cast<int>(data[7]);
    SetZoneType(kind, data[10], data[9]);

    // 10. Off it goes.
    co[1] = StartCoroutine(MovingThrowingWeapon());
    co[3] = StartCoroutine(CheckBounceOnTheGround());
    if (col) col->SetEnabled(true);
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
    WeaponChargingColor();
}

// White and a size of 1 by 1 hold when the pool is absent or the id lies outside the lists. The id
// is remembered even then, and Init comes back here only for a different one.
void ThrowingBladeForEnemies::SetFirst(int id) {
    org_WeaponID = id;
    org_Size = {1.0f, 1.0f};
    org_Color = engine::Color::white();
    const Pool* pool = Generator::Get().pool;
    if (!pool || id < 0) return;
    size_t i = static_cast<size_t>(id);
    if (i < pool->SPR_WeaponList.size() && pool->SPR_WeaponList[i]) org_Size = pool->SPR_WeaponList[i]->size;
    if (i < pool->SR_WeaponList.size() && pool->SR_WeaponList[i]) org_Color = pool->SR_WeaponList[i]->color;
}

void ThrowingBladeForEnemies::ChangeSize(Vec2 size, float rate) {
    // The picture is drawn at its own size; the hit circle and the trail emitters follow it.
    float radius = rate * size.y;
    if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(col)) circle->SetRadius(radius);
    if (TF_TrailList[0]) TF_TrailList[0]->SetLocalPosition({0.0f, radius, 0.0f});
    if (TF_TrailList[1]) TF_TrailList[1]->SetLocalPosition({1.0f, -radius, 0.0f});
}

void ThrowingBladeForEnemies::WeaponChargingColor() {
    if (chargingAttackON) StartBlink({1.0f, 1.0f, 0.0f, 1.0f}, [this] { return OwnerAlive(); });
}

void ThrowingBladeForEnemies::Whoosh() {
    if (dropON || !WhooshDue()) return;
    isVisibleOnScreen = ScreenMargin();
    if (isVisibleOnScreen.x > -10.0f && isVisibleOnScreen.y > -10.0f) PlayWhoosh();
}

engine::Routine ThrowingBladeForEnemies::MovingThrowingWeapon() {
    while (true) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        float step = engine::Time::fixedDeltaTime;
        Whoosh();
        flyingTime += step;
        ThrowingBladeForEnemiesData* r = Record();
        if (!r) co_return;
        // On the way out nothing pulls the blade. The step that finds the timer below zero just
        // raises Returning; the pull starts with the next one.
        if (!r->Returning) {
            if (returnTimer < 0.0f)
                r->Returning = true;
            else
                returnTimer -= step;
            continue;
        }
        bool alive = OwnerAlive();
        // A blade whose thrower is dead is let go once it moves at speed or faster. A slower one
        // is pulled on until then, because IE_DeActive waits for it to leave the screen under its
        // own velocity.
        if (!alive && rb && rb->velocity().magnitude() >= speed) {
            StartDeActive();
            co_return;
        }
        PullHome();
        // The first 0.1 s of flight is exempt from catching. Within the catch distance the step
        // ends here even without a catch, so DetectBounceKickMotion is reached from outside that
        // distance or during the exempt time.
        if (flyingTime > 0.1f && inHand) {
            if ((Position2D() - inHand->position().xy()).magnitude() < kCatchDistance) {
                if (alive && TryCatch()) co_return;
                continue;
            }
        }
        DetectBounceKickMotion();
    }
}

void ThrowingBladeForEnemies::PullHome() {
    if (!rb || !inHand) return;
    Vec2 aim{inHand->position().x, kHomingHeight};
    // The pull is three times speed in strength and aims at the hand's x but at a fixed height.
    // With its y part capped at 0.5 below, it can press the blade down but hardly lift it.
    force = (aim - Position2D()).normalized() * (speed * 3.0f);
    Vec2 v = rb->velocity();
    // A blade climbing slowly high up is pulled down the harder the faster it climbs.
    bool slowClimbHigh = Position2D().y > 4.0f && v.y > 0.0f && v.magnitude() < speed;
    rb->SetGravityScale(slowClimbHigh ? v.y : 0.0f);
    force.y = std::min(force.y, 0.5f);
    rb->AddForce(force);
    v = rb->velocity();
    // The limit holds for each axis on its own, so a diagonal flight can reach about 1.41 times
    // speed. speed must not be negative, or the bounds given to std::clamp would cross.
    rb->SetVelocity({std::clamp(v.x, -speed, speed), std::clamp(v.y, -speed, speed)});
}

// The caller must have seen OwnerAlive return true: that vouches for SCRT_AttackInfo and the enemy
// slot, which are used here without a check. A waiting kick takes precedence over the catch.
bool ThrowingBladeForEnemies::TryCatch() {
    ThrowingBladeForEnemiesData* r = Record();
    if (!r || r->ThrowingBladeBounceKickMotion) return false;
    int owner = SCRT_AttackInfo->arrayNumber;
    AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(owner)]->GrabThrowingWeapon(weaponID);
    bounceCount = 0;
    if (rb) rb->SetGravityScale(0.0f);
    PlaySFX(Consts::Sfx::WeaponGrabing);
    StartDeActive();
    return true;
}

void ThrowingBladeForEnemies::DetectBounceKickMotion() {
    ThrowingBladeForEnemiesData* r = Record();
    if (!r || !r->ThrowingBladeBounceKickMotion || !r->Returning || !SCRT_AttackInfo) return;
    int owner = SCRT_AttackInfo->arrayNumber;
    if (owner < 0 || owner >= AllObjectsInfo::ArrayLength) return;
    Vec2 bossPoint = AllObjectsInfo::enemy[static_cast<size_t>(owner)].pos;
    if ((Position2D() - bossPoint).magnitude() >= kKickReach) return;

    Vec2 d = r->ThrowingBladeBounceVel;
    bounceCount = 0;
    // Lowering Returning sends MovingThrowingWeapon back to its countdown; at speed 60 this one
    // lasts 0.7 s, against 0.4 s after the throw.
    r->Returning = false;
    r->ThrowingBladeBounceKickMotion = false;
    returnTimer = 1.0f - 0.005f * speed;
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity(d * speed);
    }
    Shake(0.05f, 0.4f);
    bool visible = isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f;
    GM::Get().SlowMotion(0.02f, static_cast<float>(SCRT_AttackInfo->power) * 0.0002f + 0.01f, visible);
    Spawn(Consts::Obj::ExplosionEffect3, Position2D());
    PlaySFX(Consts::Sfx::SpearHitGround1, 0.9f, 1.1f);
}

engine::Routine ThrowingBladeForEnemies::CheckBounceOnTheGround() {
    while (true) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (!rb || Position2D().y >= kFloorY) continue;
        engine::Vec3 p = tf->position();
        // kSkimY lies above kFloorY, so a blade that was put back does not touch the floor again
        // until it has sunk by 0.5.
        tf->SetPosition({p.x, kSkimY, p.z});
        Vec2 v = rb->velocity();
        if (v.y >= 0.0f) continue;
        if (-v.y > 10.0f) ++bounceCount;
        // A fifth of the falling speed is given back, at most 5: -20 rebounds at 4, -30 at 5. Both
        // raise bounceCount; a fall at -10 or slower rebounds without counting.
        rb->SetVelocity({v.x, std::min(-0.2f * v.y, 5.0f)});
        FloorImpact(p.x, 0.9f, 1.1f);
    }
}

void ThrowingBladeForEnemies::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(targetTagName)) return;
    if (SCRT_AttackInfo && rb) SCRT_AttackInfo->force = rb->velocity() * 0.5f;
    Audio::Get().HitSound(7, transform()->position().xy());
    RefreshColAfter(refreshColCoolTime);
}

void ThrowingBladeForEnemies::StartDeActive() {
    StopCoroutine(CO_DeActive);
    CO_DeActive = StartCoroutine(IE_DeActive());
}

engine::Routine ThrowingBladeForEnemies::IE_DeActive() {
    if (!OwnerAlive()) {
        // It flies on with its last velocity, still skimming, until it is well off the screen.
        while (true) {
            Vec2 m = ScreenMargin();
            // Being beyond the margin on one axis is enough. CheckBounceOnTheGround is still
            // running and keeps the blade above the floor meanwhile.
            if (!(m.x > kGoneMargin && m.y > kGoneMargin)) break;
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
    }
    ClearRecord();
    DeActive();
}
