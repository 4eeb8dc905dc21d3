/*
 * Keeps a ring on a target until its time is up or the target is gone or inactive, then switches
 * itself off. Init sets the end time before starting the routine that reads it.
 */
#include "weapons/ShockStunRing.hpp"

#include <algorithm>

#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void ShockStunRing::Awake() {
    AttackObject::Awake();
    if (sr) return;
    sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Find("shock_ring");
    sr->sortingOrder = 45;
    sr->blend = engine::BlendMode::Additive;
}

void ShockStunRing::Init(engine::Transform* TF_Target, float duration) {
    endTime = static_cast<float>(engine::Time::time) + duration;
    StartCoroutine(IE_Show(TF_Target));
}

engine::Routine ShockStunRing::IE_Show(engine::Transform* TF_Target) {
    while (TF_Target && TF_Target->gameObject()->activeInHierarchy() &&
           static_cast<float>(engine::Time::time) < endTime) {
        engine::Vec3 p = TF_Target->position();
        // Held at floor level or above: a target at y -1.5 gets its ring at 0.
        tf->SetPosition({p.x, std::max(p.y, 0.0f), 0.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    go->SetActive(false);
}
