/*
 * Plays a short burst on one sprite by driving its scale and alpha from elapsed time, then
 * switches the object off. Dress prepares the object, and each enabling gives it a random turn and
 * starts the burst from the beginning.
 */
#include "weapons/ExplosionEffect2.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void ExplosionEffect2::Dress(engine::GameObject& root) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Find("explosion_burst");
    r->SetSortingLayerName("Effect");
    r->sortingOrder = 50;
    r->blend = engine::BlendMode::Additive;
    // The renderer is added before this behaviour, so the lookup in OnEnable can find it even
    // while sr is unset.
    root.AddComponent<ExplosionEffect2>()->sr = r;
}

void ExplosionEffect2::OnEnable() {
    if (!sr) sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    transform()->SetLocalRotation(static_cast<float>(engine::Random::RangeInt(0, 360)));
    StartCoroutine(IE_Show());
}

engine::Routine ExplosionEffect2::IE_Show() {
    float t = 0.0f;
    while (t < kLife) {
        float k = t / kLife;
        // Grows fast, then eases out: 0.6 at the start, 1.2 at half time and close to 1.4 at the
        // end.
        float s = 0.6f + 0.8f * (1.0f - (1.0f - k) * (1.0f - k));
        transform()->SetLocalScale({s, s, 1.0f});
        // Fades slowly at first: alpha is still 0.75 at half time.
        sr->color = {1.0f, 1.0f, 1.0f, 1.0f - k * k};
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
    }
    gameObject()->SetActive(false);
}
