/*
 * Deals the trap's hits and runs its lifetime. A kick launches the ball, a fast ball strikes
 * enemies near it, and the open circle's pulse strikes those further out; both kinds of hit feed
 * one stun count per slot. When that count overflows, the slot becomes charged, and the lifetime
 * coroutine leaves its timer loop for the lightning volley. Kicks and pulses share one attack
 * record, so each must write its own values before handing it out.
 */
#include <exception>

#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/ShockStunTrap.hpp"

namespace {
constexpr float kKickReach = 3.0f;
constexpr float kKickSpeed = 50.0f;
}  // namespace

// Does nothing while the charge gauge is inactive, so the ball then never charges. Additions stop
// at 2: the first two stuns give 1 and 2, the third would give 3, so the count stays 2 and the
// charge flag is set. With add false the number is stored as it is.
void ShockStunTrap::SetEnemyAttackedCount(bool add, int num) {
    if (!ChargingGageController::Get().activeChagingingSystem) return;
    ShockStunTrapData& s = RealTimeData::shockStunTrap;
    const size_t n = static_cast<size_t>(objNumber);
    if (!add) {
        s.EnemyAttackedCount[n] = num;
        return;
    }
    int sum = s.EnemyAttackedCount[n] + num;
    if (sum > 2) {
        sum = 2;
        s.AllowChainLightning[n] = true;
    } else if (sum < 0) {
        sum = 0;
    }
    s.EnemyAttackedCount[n] = sum;
}

// The speed is read after Kick, so a kick at speed 100 can strike enemies in the same step. Kick
// also changes the player's animation, which keeps the swipe from kicking again on the next step.
engine::Routine ShockStunTrap::IE_CheckColideFromThePlayer() {
    while (true) {
        if (!Charged()) {
            Player* p = SCRT_Player;
            if (p && p->at && p->at->IsName("Figgan_SwipeAttack") &&
                engine::Vec2::Distance(Position2D(), InHandPos()) < kKickReach) {
                Kick();
            }
            if (rb->velocity().magnitude() > kKickSpeed) KickedBall();
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ShockStunTrap::Kick() {
    Player& p = *SCRT_Player;
    engine::Vec3 pp = p.transform()->position();
    if (pp.y < 1.0f) {
        p.transform()->SetPosition({pp.x, 0.0f, pp.z});
        p.currentOnTheFloorFlag = true;
    }
    p.at->Play("Figgan_FrontKickL", -1, 0.2f);
    p.attackingNow = false;
    ResetElectricCircle();
    engine::Vec2 d = p.velocityForSwipeAttack;
    // A swipe without direction gives a zero vector instead of a division by zero; the ball then
    // stops and the recoil is zero.
    d = d.magnitude() > 0.00001f ? d.normalized() : engine::Vec2{};
    AttackInfo& i = *SCRT_InstantAttackInfoForAllElectricShock;
    i.force = d * 20.0f;
    i.power = p.AttackPower(0.05f, 0.2f);
    i.kindOfAttack = "ShockStunZone";
    StartCoroutine(IE_PlayerSetDelayedForce(d * -20.0f));
    rb->SetVelocity(d * 100.0f);
    RotationBall(rb->velocity().x * 50.0f);
    Spawn(Consts::Obj::ExplosionEffect3, InHandPos());
    PlaySFX(Consts::Sfx::HitTheWall);
    PlaySFX(Consts::Sfx::SwordHit2);
    PlaySFX(Consts::Sfx::Anvil, 0.9f, 1.0f, 0.1f);
    PlaySFX(Consts::Sfx::MechBroken2, 0.99f, 1.02f);
}

// The recoil lands one physics step after the kick, so the player is checked again: he may have
// lost his last hp in between.
engine::Routine ShockStunTrap::IE_PlayerSetDelayedForce(engine::Vec2 force) {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    if (SCRT_Player && SCRT_Player->hp > 0.0f && SCRT_Player->rb) SCRT_Player->rb->SetVelocity(force);
}

// Strikes every living enemy within 2 of its hit size in one pass, using the force and power Kick
// wrote. One hit is enough to throw the ball back: from (100, 0) it leaves near (-14, 20), below
// the kick speed, so the next step does not strike again. An exception ends the pass, but hits
// already made still cause the rebound.
void ShockStunTrap::KickedBall() {
    isStun = false;
    try {
        for (int r = 0; r < AllObjectsInfo::ArrayLength; ++r) {
            const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(r)];
            dist = engine::Vec2::Distance(Position2D(), row.pos);
            if (!(dist < row.hitSize + 2.0f) || !(row.hp > 0.0f)) continue;
            EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(r)];
            if (!e) throw std::runtime_error("a live row without its enemy");
            e->Damaged(*SCRT_InstantAttackInfoForAllElectricShock);
            SetEnemyAttackedCount(true, 1);
            isStun = true;
        }
    } catch (const std::exception& ex) {
        engine::Log::Error("ShockStunTrap kick: ", ex.what());
    }
    if (!isStun) return;
    SetPS_CenterLightSize();
    SCRT_InstantAttackInfoForAllElectricShock->time = 0.7f;
    engine::Vec2 v = rb->velocity();
    rb->SetVelocity(
        {-v.x * engine::Random::RangeFloat(0.12f, 0.16f), static_cast<float>(engine::Random::RangeInt(15, 25))});
    RotationBall(rb->velocity().x * 50.0f);
    Cam::Get().Shake(0.1f, 0.5f);
    PlaySFX(Consts::Sfx::Electricle);
}

void ShockStunTrap::ElectricShock() {
    try {
        for (int r = 0; r < AllObjectsInfo::ArrayLength; ++r) {
            const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(r)];
            dist = engine::Vec2::Distance(Position2D(), row.pos);
            if (!(dist < row.hitSize + attackRange) || !(row.hp > 0.0f)) continue;
            // A former kick may have left power and push in the shared record, so they are cleared
            // before the pulse uses it.
            AttackInfo& i = *SCRT_InstantAttackInfoForAllElectricShock;
            i.power = 0;
            i.force = {};
            i.time = 1.0f;
            i.kindOfAttack = "LightingStunZone";
            EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(r)];
            if (!e) throw std::runtime_error("a live row without its enemy");
            e->Damaged(i);
            SetEnemyAttackedCount(true, 1);
            SetPS_CenterLightSize();
        }
    } catch (const std::exception& ex) {
        engine::Log::Error("ShockStunTrap shock: ", ex.what());
    }
    PlaySFX(Consts::Sfx::Electricle);
}

engine::Routine ShockStunTrap::IE_ActiveTimer(float life) {
    DeactiveTime() = static_cast<float>(engine::Time::time) + life;
    ResetElectricCircle();
    while (true) {
        if (Charged()) break;
        if (static_cast<float>(engine::Time::time) >= DeactiveTime()) {
            Spent();
            // A timed-out ball lies grey for about half a second; a dismissed one has deadline 0
            // and skips the wait.
            for (float t = 0.0f; t < 0.5f && DeactiveTime() != 0.0f; t += 0.05f) {
                co_await YieldInstructionCache::WaitForSeconds(0.05f);
            }
            DeActive();
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // Charged: rise, fire the chain lightnings, fall back and burst.
    at->Play("Wait", -1, 0.0f);
    for (engine::SpriteRenderer* r : SRList) r->color.a = 0.0f;
    PlaySFX(Consts::Sfx::MechDocking, 0.99f, 1.02f);
    Spawn(Consts::Obj::DustEffect1, {Position2D().x, 0.0f});
    // The speed is ten times the height missing to 7: 65 from y 0.5, and downward from above 7.
    // With gravity off, the strong drag then brakes the ball so that it hangs in the air.
    rb->SetVelocity({0.0f, (7.0f - Position2D().y) * 10.0f});
    rb->SetGravityScale(0.0f);
    rb->SetDrag(8.0f);
    RotationBall(800.0f);
    co_await YieldInstructionCache::WaitForSeconds(0.4f);
    GO_OuterLightning->SetActive(true);
    co_await YieldInstructionCache::WaitForSeconds(0.6f);
    rb->SetDrag(1.0f);
    for (int i = 0; i < 3; ++i) {
        Spawn(Consts::Obj::ChainLightningGenerator, Position2D(),
              {13.0f, -1.0f, static_cast<float>(chainLightningPower), 5.0f, 30.0f});
        // With the last shot the light shrinks to the size for one stun, 1.5 to 2.9, if the gauge
        // is active.
        if (i == 2) {
            SetEnemyAttackedCount(false, 1);
            SetPS_CenterLightSize();
        }
        // A dismissed ball fires what is left at once.
        for (int w = 0; w < 10 && DeactiveTime() != 0.0f; ++w) co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
    GO_OuterLightning->SetActive(false);
    rb->SetGravityScale(defaultGravityScale);
    rb->SetDrag(defaultDrag);
    // Must come before the wait below: it clears Bounced, so a landing from before the volley
    // cannot end the fall early. The wait gives up after about 3 seconds.
    Spent();
    const auto& bounced = RealTimeData::shockStunTrap.Bounced;
    for (float t = 0.0f; t < 3.0f; t += 0.05f) {
        if (bounced[static_cast<size_t>(objNumber)] || DeactiveTime() == 0.0f) break;
        co_await YieldInstructionCache::WaitForSeconds(0.05f);
    }
    DeActive();
}
