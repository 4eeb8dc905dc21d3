/*
 * Plays one attack as a single timed sequence: Init fills the stun record and starts IE_Show,
 * which lifts the ball, drops it, stuns at the moment of impact and then launches homing balls one
 * by one. The record reaches enemies only through StunOnTheCharaters, while the power given to
 * Init goes to the homing balls. The sequence ends itself through DeActive, which puts the object
 * to sleep at once.
 */
#include "weapons/MechStunBall_HitGround.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

void MechStunBall_HitGround::Awake() {
    AttackObject::Awake();
    // The stun is handed out directly: the record needs no collider of its own.
    if (!SCRT_AttackInfo) {
        SCRT_AttackInfo = go->GetComponent<AttackInfo>();
        if (!SCRT_AttackInfo) SCRT_AttackInfo = go->AddComponent<AttackInfo>();
    }
    if (!sr) sr = AddLook("Ball", "stun_slam_ball", 32, false);
}

// The record carries the stun alone: no power, no force, a chance of 100 and stunTime as its time.
void MechStunBall_HitGround::Init(float kind, float hommingMagicAttackPower, float stunTime) {
    AttackInfo& a = *SCRT_AttackInfo;
    a.type = 0;
    a.kindOfWeapon = 0;
    a.power = 0;
    a.arrayNumber = -1;
    a.force = {0.0f, 0.0f};
    a.basicHitSlowMotionTime = 0.1f;
    a.chance = 100.0f;
    a.time = stunTime;
    a.kindOfAttack = "ShockStunZone";
    power = hommingMagicAttackPower;
    specialSkillON = kind == 1.0f;
    StopCo();
    co[0] = StartCoroutine(IE_Show());
}

engine::Routine MechStunBall_HitGround::IE_Show() {
    // Offsets of 120 degrees from a random start spread the pieces evenly: 30 gives 30, 150 and
    // 270.
    addAngle = static_cast<float>(engine::Random::RangeInt(0, 120));
    for (float offset : {0.0f, 120.0f, 240.0f}) {
        const engine::Vec3 dir = Calc::AngleToVelocity(addAngle + offset);
        const float speed = static_cast<float>(engine::Random::RangeInt(15, 25));
        Spawn(Consts::Obj::BrokenEquip, Position2D(), {9.0f, 9.0f, 1.0f, dir.x * speed, dir.y * speed});
    }
    PlaySFX(Consts::Sfx::MechShield);
    PlaySFX(Consts::Sfx::MechOff);
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    const float top = Cam::Get().screenSize.y * 0.8f;
    const engine::Vec2 end{Position2D().x, top};
    PlaySFX(Consts::Sfx::LaserCharging2);
    tf->SetLocalScale({0.2f, 0.2f, 1.0f});

    // Rise: an easing move toward the top while it grows.
    float t = 0.0f;
    // Each step covers 5% of the height left, so the climb slows near the top. The loop lasts
    // about 0.67 s; with 0.02 s steps that is 34 steps and some 83% of the way, so the ball stops
    // short of end.
    while (t < 1.0f) {
        const engine::Vec2 p = Position2D();
        tf->SetPosition({p.x + (end.x - p.x) * 0.05f, p.y + (end.y - p.y) * 0.05f, 0.0f});
        t += 1.5f * engine::Time::fixedDeltaTime;
        if (t > 0.5f) {
            // Jumps to about 0.4 and swells to about 1.4, before the scale is set to 1 after the
            // loop.
            const float s = (t - 0.3f) * 2.0f;
            tf->SetLocalScale({s, s, 1.0f});
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    co_await YieldInstructionCache::WaitForSeconds(0.1f);

    // Slam.
    if (rb) rb->SetVelocity({0.0f, -kSlamSpeed});
    while (Position2D().y > 0.0f) {
        // A rigidbody falls by its velocity; without one the same speed is applied by hand.
        if (!rb) tf->SetPosition({Position2D().x, Position2D().y - kSlamSpeed * engine::Time::fixedDeltaTime, 0.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }

    // Impact.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    const float x = Position2D().x;
    // At 100 units a second a 0.02 s step covers 2 units, so the ball can end below the floor and
    // is put back on it.
    tf->SetPosition({x, 0.0f, 0.0f});
    StunOnTheCharaters(-2.0f);
    Spawn(Consts::Obj::ExplosionEffect2, {x, 1.8f});
    GroundImpactBurst(x);
    for (float d : distanceList) {
        Spawn(Consts::Obj::DustEffect1, {x - d, 0.2f});
        Spawn(Consts::Obj::DustEffect1, {x + d, 0.2f});
        Spawn(Consts::Obj::ExplosionParticle, {x - d, 1.0f});
        Spawn(Consts::Obj::ExplosionParticle, {x + d, 1.0f});
    }
    PlaySFX(Consts::Sfx::GroundHit1);
    PlaySFX(Consts::Sfx::Explosion1);
    Cam::Get().Shake(0.2f, 2.5f);

    // Fountain.
    for (int i = 0; i < kFountainBalls; ++i) {
        // Twenty balls 0.2 s apart keep the object active on the ground for about 4 s.
        HommingMagic2(power);
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
    }
    // Has to come last: the StopCo in DeActive covers slot 0, which holds this very routine.
    DeActive();
}

// One index picks both an enemy's data row and its dispatcher, and empty slots are skipped. The
// margin test is strict: with -2, an enemy at -1 is stunned and one at -2 is not.
int MechStunBall_HitGround::StunOnTheCharaters(float screenMargin) {
    int stunned = 0;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
        if (!e) continue;
        isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(row.pos);
        if (!(isVisibleOnScreen.x > screenMargin) || !(row.hp > 0.0f) || !e->GetOnTheFloor()) continue;
        e->Damaged(*SCRT_AttackInfo);
        ++stunned;
    }
    return stunned;
}

void MechStunBall_HitGround::HommingMagic2(float magicPower) {
    const engine::Vec2 p = Position2D();
    // Centred on straight up: a draw of -40 gives 50 degrees and 40 gives 130.
    const float angle = 90.0f + static_cast<float>(engine::Random::RangeInt(-40, 41));
    Spawn(Consts::Obj::HommingMagic2, {p.x, p.y + 1.0f}, {specialSkillON ? 1.0f : 0.0f, angle, 20.0f, magicPower});
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
}

void MechStunBall_HitGround::DeActive() {
    StopCo();
    Spawn(Consts::Obj::BrokenPieceParticle1, Position2D());
    go->SetActive(false);
}
