/*
 * Prepares the blade for each throw and handles its contacts, while the coroutine started at the
 * end of Init steers it. Awake builds the trails and the floor sensor once, and Init resets what
 * the previous throw left behind, so a copy can be thrown repeatedly. The trigger callback rolls
 * fresh power and, for a charging blade, starts the slow grind that the flight loop later ends.
 * The two sides share slowMoving, hittedTime and stopAttackTime. Drop swaps the attack collider
 * for the solid sensor and turns gravity on.
 */
#include "weapons/ThrowingWeapon4.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/Pool.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

void ThrowingWeapon4::Awake() {
    ThrownWeapon::Awake();
    // The children are built once; a second Awake would otherwise add another set of trails and
    // another sensor.
    if (COL_WallSensor) return;
    for (size_t i = 0; i < TF_TrailList.size(); ++i) {
        engine::GameObject* t = go->scene()->CreateGameObject("Trail" + std::to_string(i), tf);
        auto* trail = t->AddComponent<engine::TrailRenderer>();
        trail->time = 0.12f;
        trail->startWidth = 0.12f;
        trail->endWidth = 0.0f;
        trail->startColor = {0.85f, 0.95f, 1.0f, 0.8f};
        trail->endColor = {0.85f, 0.95f, 1.0f, 0.0f};
        TF_TrailList[i] = t->transform();
        trailRendererList[i] = trail;
    }
    engine::GameObject* sensor = go->scene()->CreateGameObject("WallSensor", tf);
    sensor->SetLayer(Layers::FloorOnly);
    COL_WallSensor = sensor->AddComponent<engine::BoxCollider2D>();
    COL_WallSensor->SetSize({0.8f, 0.3f});
    COL_WallSensor->SetEnabled(false);
}

engine::Vec2 ThrowingWeapon4::InHandPos() const {
    return inHand ? inHand->position().xy() + engine::Vec2{0.0f, kHandHeight} : Position2D();
}

bool ThrowingWeapon4::PlayerAlive() const { return SCRT_ParentPlayer && SCRT_ParentPlayer->hp > 0.0f; }

void ThrowingWeapon4::SetFirst(int id) {
    org_WeaponID = id;
    // Must come before org_Size is read, as it puts the new sprite into IMG_Weapon. An id outside
    // the pool's list falls back to white, and a missing sprite to a size of 1 x 1.
    SetWeaponLook(id);
    const Pool* pool = Generator::Get().pool;
    size_t i = static_cast<size_t>(id);
    const engine::SpriteRenderer* sr =
        pool && id >= 0 && i < pool->SR_WeaponList.size() ? pool->SR_WeaponList[i] : nullptr;
    org_Color = sr ? sr->color : engine::Color::white();
    org_Size = IMG_Weapon->sprite ? IMG_Weapon->sprite->size : engine::Vec2{1.0f, 1.0f};
}

// Scales the picture to the wanted size and fits the hit circle and trail ends to its height: a
// height of 4 at rate 0.2 gives a radius of 0.8, with the trails at y 0.8 and -0.8.
void ThrowingWeapon4::ChangeSize(engine::Vec2 size, float radiusRate) {
    const engine::Sprite* s = IMG_Weapon->sprite;
    engine::Vec2 native = s ? s->size : engine::Vec2{1.0f, 1.0f};
    IMG_Weapon->transform()->SetLocalScale({size.x / native.x, size.y / native.y, 1.0f});
    float radius = radiusRate * size.y;
    if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(col)) circle->SetRadius(radius);
    TF_TrailList[0]->SetLocalPosition({0.0f, radius, 0.0f});
    TF_TrailList[1]->SetLocalPosition({1.0f, -radius, 0.0f});
}

void ThrowingWeapon4::Init(engine::Transform*, std::vector<float> data) {
    weaponID = static_cast<int>(data[6]);
    if (weaponID != org_WeaponID) SetFirst(weaponID);
    StopCo();
    StopCoroutine(RefreshCol);
    RefreshCol = {};
    SetAttackLayer(Layers::PlayerAttack);
    SCRT_AttackInfo->type = 0;
    SetOwner(-1);
    SCRT_ParentPlayer = &Player::Get();
    bladeComboLevel = static_cast<int>(data[2]);
    speed = data[3];
    power = data[7];
    SCRT_AttackInfo->power = static_cast<int>(data[7]);
    // Reset before the roll below, since Power wears the base down once flyingTime is over 5. A
    // base of 100 therefore starts with 100 to 150.
    flyingTime = 0.0f;
    SCRT_AttackInfo->power = Power(1.0f, 1.5f);
    chargingAttackON = static_cast<int>(data[9]) == 1;
    SCRT_AttackInfo->basicHitSlowMotionTime = 0.08f;
    SCRT_AttackInfo->kindOfWeapon = 7;
    rotationSpeed = data[4] >= 0.0f ? -3000.0f : 3000.0f;
    refreshColCoolTime = 0.1f;
    sidearmBladeSize = 0.7f;
    if (chargingAttackON) {
        refreshColCoolTimeRate = 0.005f;
        // This value also marks the kind of throw: Rebound compares it with exactly 5 and 3 to
        // choose the blink colour and whether to fire sidearm blades. Changing it here means
        // changing it there.
        orgReturnTimer = 5.0f;
        WeaponChargingColor({1.0f, 1.0f, 0.0f, 1.0f});
    } else {
        refreshColCoolTimeRate = 0.02f;
        orgReturnTimer = 3.0f;
    }
    IMG_Weapon->color = org_Color;
    for (engine::TrailRenderer* t : trailRendererList) {
        t->widthMultiplier = 2.0f;
        t->Clear();
    }
    ChangeSize(org_Size, 0.2f);
    targetTagName = "Enemy";
    inHand = Player::Get().transform();
    COL_WallSensor->SetEnabled(false);
    rb->SetGravityScale(0.0f);
    rb->SetVelocity(engine::Vec2{data[4], data[5]} * speed);
    rb->SetAngularVelocity(rotationSpeed);
    reboundToPlayer = 0;
    dropON = false;
    slowMoving = false;
    movingProgress = 0;
    returnTimer = orgReturnTimer;
    hittedTime = -999.0f;
    SCRT_AttackInfo->force = rb->velocity() * 0.5f;
    kind = static_cast<int>(data[8]);
    // The stun time (data[11]) goes before the stun chance (data[10]), the reverse of their order
    // in data.
    SetZoneType(kind, data[11], data[10]);
    co[1] = StartCoroutine(MovingThrowingWeapon());
    // Needs dropON cleared first, because AttackColSwitch refuses to switch the collider on for a
    // dropped blade.
    AttackColSwitch(true);
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
}

void ThrowingWeapon4::WeaponChargingColor(engine::Color c) {
    StopCoroutine(co[0]);
    StartBlink(c, [this] { return rb->gravityScale() == 0.0f; });
    co[0] = CO_WeaponChargingColor;
}

// The loss is written back to the field, so it compounds from call to call: 100 becomes 98, then
// 96.04. The rolled result is cut to a whole number.
int ThrowingWeapon4::Power(float min, float max) {
    if (flyingTime > 5.0f && power > SCRT_AttackInfo->power * 0.5f) power *= 0.98f;
    return static_cast<int>(power * engine::Random::RangeFloat(min, max));
}

void ThrowingWeapon4::AttackColSwitch(bool on) { col->SetEnabled(on && !dropON); }

void ThrowingWeapon4::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != targetTagName) return;
    // Left alone during a grind so that the push code set by the flight loop survives. The contact
    // that starts the grind still pushes with half the full flight velocity, as slowMoving is set
    // further down.
    if (!slowMoving) SCRT_AttackInfo->force = rb->velocity() * 0.5f;
    SCRT_AttackInfo->power = Power(1.0f, 1.5f);
    if (chargingAttackON) {
        if (!slowMoving) {
            slowMoving = true;
            rb->SetVelocity(rb->velocity().normalized() * kGrindSpeed);
            SCRT_AttackInfo->basicHitSlowMotionTime = 0.02f;
            stopAttackTime = 0.0f;
        }
        hittedTime = static_cast<float>(engine::Time::time);
        // Each contact lengthens the wait for the next one, and the flight loop ends a grind after
        // 0.2 s without contact. Against a single target the wait goes 0.12, 0.14 and so on at
        // rate 0.02 and is past 0.2 by the sixth contact; at 0.005 it takes about 21.
        refreshColCoolTime += refreshColCoolTimeRate;
    }
    Audio::Get().HitSound(7, transform()->position().xy());
    RefreshColAfter(refreshColCoolTime);
}

void ThrowingWeapon4::OnCollisionEnter2D(const engine::Collision2D& c) {
    // Contacts of the attack collider are ignored here; the sound and dust belong to the fallen
    // blade hitting something at a speed above 20.
    if (c.ownCollider != COL_WallSensor || !COL_WallSensor->enabled()) return;
    if (rb->velocity().magnitude() <= 20.0f) return;
    PlaySFX(Consts::Sfx::MetalHit1, 0.9f, 1.1f);
    Spawn(Consts::Obj::DustEffect1, {Position2D().x, 0.0f});
}

void ThrowingWeapon4::Drop() {
    if (!dropON) {
        dropON = true;
        COL_WallSensor->SetEnabled(true);
        // A gravity scale other than 0 also ends the blink, whose condition tests for 0.
        rb->SetGravityScale(3.0f);
        movingProgress = 0;
        for (engine::TrailRenderer* t : trailRendererList) t->widthMultiplier = 0.0f;
        StopCoroutine(co[2]);
        co[2] = StartCoroutine(IE_TargetingCircle());
        rb->SetVelocity(rb->velocity() * 0.7f);
    }
    if (col->enabled()) col->SetEnabled(false);
}

engine::Routine ThrowingWeapon4::IE_TargetingCircle() {
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    Spawn(Consts::Obj::HUDtargetCircle, Position2D(), {1}, IMG_Weapon->transform());
    co[2] = {};
}
