#include "weapons/ElectricCircle.hpp"

#include <exception>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr float kChargeSeconds = 0.15f;
constexpr float kShockSeconds = 0.5f;
constexpr float kSpin = 1000.0f;
}  // namespace

void ElectricCircle::Awake() {
    AttackObject::Awake();
    // The distance test is the only hit: the template's trigger must not hit through hurt boxes too.
    if (col) col->SetEnabled(false);
    if (!SR_Ring) SR_Ring = AddLook("Ring", "electric_ring", 32);
    if (!SR_AttackZone) SR_AttackZone = AddLook("AttackZone", "shot_marker", 29, false);
}

void ElectricCircle::Init(float power, float attackRangeAmount) {
    if (SR_AttackZone) SR_AttackZone->color.a = 0.0f;
    SetRecord(power, 2000, {0.0f, 0.0f}, 0.1f);
    attackRange = attackRangeAmount + 3.0f;
    // The ring picture is one unit across at scale 1: it spans the reach.
    if (SR_Ring) SR_Ring->transform()->SetLocalScale({attackRange * 2.0f, attackRange * 2.0f, 1.0f});
    if (rb) rb->SetAngularVelocity(kSpin);
    StopCo();
    co[0] = StartCoroutine(IE_Attack());
}

void ElectricCircle::DeActive() {
    StopCo();
    go->SetActive(false);
}

void ElectricCircle::ShockOnce() {
    if (SCRT_AttackInfo) ShockThePlayer(*SCRT_AttackInfo, Position2D(), attackRange, {0.0f, 50.0f});
}

engine::Routine ElectricCircle::IE_Attack() {
    PlaySFX(Consts::Sfx::Electricity);
    co_await YieldInstructionCache::WaitForSeconds(kChargeSeconds);
    float t = 0.0f;
    while (t < kShockSeconds) {
        try {
            ShockOnce();
        } catch (const std::exception& e) {
            // One bad pass must not stop the circle.
            engine::Log::Error("ElectricCircle: ", e.what());
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
    }
    DeActive();
}
