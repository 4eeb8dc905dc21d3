/*
 * Flies a braking shot that splits into smaller ones. Init derives the brake, the burst threshold
 * and the ball speed from the launch speed, picks the burst range and starts a routine that tests
 * speed and height after each physics step. Burst reads owner and power back from the hit record,
 * so the record has to be filled first. Touching a character goes straight to DeActive and skips
 * the burst.
 */
#include "bosses/PlasmaPulse.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "core/Consts.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

void PlasmaPulse::Awake() {
    AttackObject::Awake();
    if (!sr) sr = AddLook("Pulse", "plasma_pulse", 31);
}

void PlasmaPulse::Init(std::vector<float> data) {
    data.resize(7, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    const engine::Vec2 v{data[3], data[4]};
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(v);
    }
    const float speed = v.magnitude();
    // A launch speed of 20 gives a value between 1.0 and 1.6 here, which serves as drag and as
    // burst speed.
    linerDrag = speed * engine::Random::RangeFloat(0.05f, 0.08f);
    lightningBallSpeed = speed * 0.7f;
    HomingSteer::FaceAlong(*tf, v);
    SetOwner(static_cast<int>(data[1]));
    SetRecord(data[2], 5, v, 0.1f);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->chance = data[5];
        SCRT_AttackInfo->time = data[6];
    }
    // Only the body's drag is raised to 1; the burst speed keeps the smaller value, so a launch at
    // 10 bursts below 0.5 to 0.8.
    if (rb) rb->SetDrag(std::max(linerDrag, 1.0f));
    SetShootType();
    if (col) col->SetEnabled(true);
    StopCo();
    co[0] = StartCoroutine(CO_CheckDistance());
}

void PlasmaPulse::SetShootType() {
    if (HiddenLevelController::hiddenLevel > 6)
        list = {0, 8};
    else if (engine::Random::RangeInt(0, 2) == 0)
        list = {0, 4};
    else
        list = {4, 8};
}

engine::Routine PlasmaPulse::CO_CheckDistance() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    for (;;) {
        if (rb && rb->velocity().magnitude() < linerDrag) {
            Burst(list[0], list[1]);
            co_return;
        }
        if (Position2D().y < kGroundY) {
            // Near the ground the range picked at launch is ignored: all eight balls leave, from
            // the raised height.
            tf->SetPosition({Position2D().x, kBurstHeight, 0.0f});
            Burst(0, 8);
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void PlasmaPulse::Burst(int from, int to) {
    const engine::Vec2 at = Position2D();
    const float owner = SCRT_AttackInfo ? static_cast<float>(SCRT_AttackInfo->arrayNumber) : -999.0f;
    const float power = SCRT_AttackInfo ? static_cast<float>(SCRT_AttackInfo->power) : 0.0f;
    for (int i = from; i < to; ++i) {
        // Diagonal entries are longer, so with a launch speed of 20 axis balls fly at 14 and
        // diagonal ones at about 19.8.
        shootVel = velocityList[static_cast<size_t>(i)] * lightningBallSpeed;
        Spawn(Consts::Obj::LightningBall, at,
              {12.0f, owner, engine::Random::RangeFloat(0.8f, 1.0f) * power, shootVel.x, shootVel.y, 100.0f, 0.3f, 0.0f,
               0.0f, 0.0f, 0.0f});
    }
    PlaySFX(Consts::Sfx::Explosion1);
    DeActive();
}

void PlasmaPulse::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!col || !col->enabled()) return;
    const std::string& tag = other.gameObject()->tag();
    // The touched hurt box takes the hit from the record; the pulse only ends.
    if (tag == "Player" || tag == "Enemy") DeActive();
}
