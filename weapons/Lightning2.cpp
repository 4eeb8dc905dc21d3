/*
 * Plays an additive beam along a given angle as an immediate strike. Awake builds the picture once
 * and registers the animator; Init turns the whole copy, fills the attack record and starts the
 * clip through Show, so it must follow Awake.
 */
#include "weapons/Lightning2.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

void Lightning2::Awake() {
    AttackObject::Awake();
    if (!sr) {
        engine::GameObject* g = go->scene()->CreateGameObject("Light", go->transform());
        sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Find("lightning_beam");
        sr->SetSortingLayerName("Effect");
        sr->sortingOrder = 5;
        sr->blend = engine::BlendMode::Additive;
    }
    // Its weapon kind is the copy's own: the staff's magic.
    if (SCRT_AttackInfo) SCRT_AttackInfo->kindOfWeapon = 6;
    AddAnimator("Lightning2");
}

// Entries 0 to 6 are read without a resize, so the caller must pass at least seven values.
void Lightning2::Init(std::vector<float> data) {
    StopAllCoroutines();
    tf->SetLocalRotation(data[0]);
    SetStrike(static_cast<int>(data[3]), data[1], data[2], static_cast<int>(data[4]), data[5], data[6]);
    if (SCRT_AttackInfo) {
        float a = data[0] * 3.14159265f / 180.0f;
        // The push points along the beam: 0 degrees gives (30, 0) and 90 degrees gives about (0,
        // 30).
        SCRT_AttackInfo->force = {kPush * std::cos(a), kPush * std::sin(a)};
    }
    // The collider starts off, so a reused copy does not hit before its clip switches the strike
    // on.
    if (col) col->SetEnabled(false);
    Show();
}

void Lightning2::Show() { at->Play("Lightning2Show", -1, 0.0f); }
