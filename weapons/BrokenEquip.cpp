/*
 * Launches one piece of debris and switches it off after a fixed time. Awake finds the box and
 * renderer, and each Init then sets spin and speed, picks the picture, fits the box to it and
 * restarts the timer in co[0]. Contacts during the flight only add a sound.
 */
#include "weapons/BrokenEquip.hpp"

#include "core/Consts.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void BrokenEquip::Awake() {
    AttackObject::Awake();
    if (!box) box = go->GetComponent<engine::BoxCollider2D>();
    if (!sr) sr = go->GetComponent<engine::SpriteRenderer>();
    if (!sr) sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = 15;
}

// A square picture, or none at all, gets the upright box, because only a strictly wider one lies
// flat.
engine::Vec2 BrokenEquip::ColliderSizeFor(const engine::Sprite* sprite) {
    if (sprite && sprite->size.x > sprite->size.y) return {1.0f, 0.5f};
    return {0.5f, 1.0f};
}

void BrokenEquip::Init(float kind, float sprNumber, float localScaleX, float forceX, float forceY) {
    engine::Vec3 s = tf->localScale();
    tf->SetLocalScale({localScaleX, s.y, s.z});
    if (rb) {
        rb->SetAngularVelocity(-1000.0f);
        // Each axis draws its own factor, so equal forces still spread: forceX 4 gives a speed of
        // 4 to 12 across.
        rb->SetVelocity(
            {forceX * engine::Random::RangeFloat(1.0f, 3.0f), forceY * engine::Random::RangeFloat(1.0f, 3.0f)});
    }
    const int k = static_cast<int>(kind), n = static_cast<int>(sprNumber);
    const Sprites& lists = Sprites::Get();
    const SpriteList* list = nullptr;
    if (k == 0)
        list = &lists.helmSpriteList;
    else if (k == 1)
        list = &lists.bracersSpriteList;
    else if (k == 2)
        list = &lists.bootsSpriteList;
    else if (k == 9)
        list = &lists.etcSpriteList;
    else if (k == 100)
        list = &lists.mechSpiderBodyPartList;
    if (list && sr) sr->sprite = Sprites::At(*list, n);
    if (k >= 0 && k <= 2) PlaySFX(Consts::Sfx::ArmorCrash);
    // Must follow the choice of picture, since the size is read from it. An unlisted kind fits the
    // box to the picture already there.
    if (box) box->SetSize(ColliderSizeFor(sr ? sr->sprite : nullptr));
    StopCo();
    co[0] = StartCoroutine(DestroyTimer());
}

engine::Routine BrokenEquip::DestroyTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kLifeSeconds);
    go->SetActive(false);
}

void BrokenEquip::OnCollisionEnter2D(const engine::Collision2D&) {
    // A weak bounce, with an upward speed of 5 or less, stays silent.
    if (!rb || rb->velocity().y <= 5.0f || ScreenMargin().x <= -3.0f) return;
    PlaySFX(Consts::Sfx::ArmorDrop, 0.9f, 1.1f);
}
