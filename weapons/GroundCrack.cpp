/*
 * Shows a ground crack for a limited time after each activation. Dress prepares the template,
 * OnEnable gives the copy a random look and starts IE_Show, and IE_Show waits, fades the picture
 * and switches the object off, so the next activation begins again with a new look.
 */
#include "weapons/GroundCrack.hpp"

#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void GroundCrack::Dress(engine::GameObject& root) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    // On the floor, under the fighters.
    r->SetSortingLayerName("Default");
    r->sortingOrder = 2;
    root.AddComponent<GroundCrack>()->sr = r;
}

void GroundCrack::OnEnable() {
    if (!sr) sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    sr->sprite = Sprites::At(Sprites::Get().groundCrackSpriteList, engine::Random::RangeInt(0, kPictures));
    engine::Transform* t = transform();
    engine::Vec3 s = t->localScale();
    t->SetLocalScale({engine::Random::RangeInt(0, 2) == 0 ? 1.0f : -1.0f, s.y, s.z});
    // The colour is kept for the fade, and alpha goes back to 1 because an earlier fade leaves it
    // near 0.
    c = sr->color;
    sr->color = {c.r, c.g, c.b, 1.0f};
    StartCoroutine(IE_Show());
}

engine::Routine GroundCrack::IE_Show() {
    co_await YieldInstructionCache::WaitForSeconds(kShows);
    float alpha = 1.0f;
    while (true) {
        // At a 0.02 s step alpha drops by 0.04, so the fade takes about 25 steps.
        alpha -= 2.0f * engine::Time::fixedDeltaTime;
        if (alpha <= 0.0f) break;
        sr->color = {c.r, c.g, c.b, alpha};
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    gameObject()->SetActive(false);
}
