/*
 * Plays a pooled picture that grows while its alpha drops to zero. Each Dress builds a pool
 * template with its sprite and values, and activating a copy resets it and starts IE_Show, which
 * switches the object off at the end.
 */
#include "bosses/FadingPuff.hpp"

#include <algorithm>

#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

engine::SpriteRenderer* FadingPuff::AddPicture(engine::GameObject& root, const char* sprite) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSortingLayerName("Effect");
    r->sprite = engine::SpriteLibrary::Find(sprite);
    return r;
}

void DustEffect3::Dress(engine::GameObject& root) {
    DustEffect3& p = DressWith<DustEffect3>(root, "teleport_dust");
    p.life = 0.45f;
    p.startScale = 0.5f;
    p.endScale = 1.5f;
    p.color = {1.0f, 1.0f, 1.0f, 0.85f};
}

void Energy1::Dress(engine::GameObject& root) {
    Energy1& p = DressWith<Energy1>(root, "cast_glow");
    p.life = 0.6f;
    p.startScale = 0.4f;
    p.endScale = 1.6f;
    p.color = {1.0f, 1.0f, 1.0f, 0.9f};
}

void FadingPuff::OnEnable() {
    if (!sr) return;
    // Colour and scale are set anew because a reused copy still carries the faded, swollen look of
    // its last run.
    sr->color = color;
    transform()->SetLocalScale({startScale, startScale, 1.0f});
    StartCoroutine(IE_Show());
}

engine::Routine FadingPuff::IE_Show() {
    float t = 0.0f;
    while (t < life) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
        // Capped at 1 so the last step lands exactly on endScale and alpha 0. Halfway, DustEffect3
        // has scale 1.0 and alpha 0.425.
        float k = std::min(t / life, 1.0f);
        float s = startScale + (endScale - startScale) * k;
        transform()->SetLocalScale({s, s, 1.0f});
        sr->color = {color.r, color.g, color.b, color.a * (1.0f - k)};
    }
    gameObject()->SetActive(false);
}
