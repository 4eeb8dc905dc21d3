/*
 * Drives a marker that grows to its size, blinks for a second and switches itself off; Init sets
 * the size and restarts the show, even on a marker already running.
 */
#include "bosses/CustomAttackZone.hpp"

#include <cmath>

#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr float kShowSeconds = 1.0f;
}

void CustomAttackZone::Awake() {
    AttackObject::Awake();
    if (!sr) sr = AddLook("Marker", "shot_marker", 29);
}

void CustomAttackZone::Init(float s) {
    size = s > 0.0f ? s : 1.0f;
    StopCo();
    co[0] = StartCoroutine(IE_Show());
}

void CustomAttackZone::DeActive() {
    StopCo();
    go->SetActive(false);
}

engine::Routine CustomAttackZone::IE_Show() {
    // Grows in fast, then blinks faster as the ball comes.
    float t = 0.0f;
    engine::Transform* m = sr ? sr->transform() : nullptr;
    while (t < kShowSeconds) {
        float grow = std::min(1.0f, t / 0.15f);
        if (m) m->SetLocalScale({size * grow, size * grow, 1.0f});
        // Alpha swings between 0.1 and 1.0; the phase t * (10 + 30t) speeds up from 10 to 70
        // radians per second over the show.
        if (sr) sr->color.a = 0.55f + 0.45f * std::cos(t * (10.0f + 30.0f * t));
        t += engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    DeActive();
}
