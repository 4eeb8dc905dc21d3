#include "weapons/EnergeBall.hpp"

#include "characters/AttackInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

void EnergeBall::Awake() {
    AttackObject::Awake();
    if (!sr) sr = CopyPicture("energy_ball", "Effect", true);
}

void EnergeBall::Init(float arrayNumber, engine::Vec2 vel, float power, float duration) {
    StopCo();
    if (rb) rb->SetVelocity(vel);
    SetOwner(static_cast<int>(arrayNumber));
    if (SCRT_AttackInfo) SCRT_AttackInfo->weaponID = 0;
    // Pushes along the line from the ball to its victim.
    SetRecord(power, 6, {99000.0f, 10.0f});
    tf->SetRotation(static_cast<float>(engine::Random::RangeInt(0, 360)));
    co[0] = StartCoroutine(Show(duration));
}

engine::Routine EnergeBall::Show(float duration) {
    float t = 0.0f;
    while (t < duration) {
        // Off and on again: every hurt box still inside reports a fresh contact and is hit again.
        if (col) {
            col->SetEnabled(false);
            col->SetEnabled(true);
        }
        co_await YieldInstructionCache::WaitForSeconds(kRehit);
        t += kRehit;
    }
    go->SetActive(false);
}
