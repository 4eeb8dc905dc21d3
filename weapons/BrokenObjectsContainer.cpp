/*
 * Builds a fixed set of child bodies once and reuses them for each wreck. Init hides them all,
 * then for kind 0 gathers them at the container, dresses them and throws them apart, and the timer
 * in co[0] hides them again. The five lists and parts run in parallel: index i means the same part
 * in each.
 */
#include "weapons/BrokenObjectsContainer.hpp"

#include "core/Layers.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/BrokenEquip.hpp"

void BrokenObjectsContainer::Awake() {
    AttackObject::Awake();
    // A second call must not add parts, as the lists would outgrow the kParts entries of parts
    // that Init reads by the same index.
    if (!GO_List.empty()) return;
    for (int i = 0; i < kParts; ++i) {
        engine::GameObject* part = go->scene()->CreateGameObject("Part" + std::to_string(i), go->transform(), false);
        part->SetLayer(Layers::FloorOnly);
        auto* body = part->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(2.0f);
        auto* sprite = part->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = 15;
        auto* box = part->AddComponent<engine::BoxCollider2D>();
        GO_List.push_back(part);
        TF_List.push_back(part->transform());
        RB_List.push_back(body);
        SR_List.push_back(sprite);
        COL_List.push_back(box);
    }
}

void BrokenObjectsContainer::HideParts() {
    for (engine::GameObject* p : GO_List) p->SetActive(false);
}

void BrokenObjectsContainer::Init(float kind, float /*option*/, float localScaleX, float forceX, float forceY) {
    HideParts();
    if (static_cast<int>(kind) == 0) {
        const SpriteList* pictures = &Sprites::Get().mechSpiderBodyPartList;
        for (size_t i = 0; i < GO_List.size(); ++i) {
            // Set afresh on each pass, so the random force of part 1 does not carry over to part
            // 2.
            force = {forceX, forceY};
            // Three parts fly off anywhere whatever the hit; the rest follow it.
            if (i == 0 || i == 1 || i == 3)
                force = {static_cast<float>(engine::Random::RangeInt(-20, 21)),
                         static_cast<float>(engine::Random::RangeInt(-20, 21))};
            // The last flight left the part elsewhere, so it goes back to the container's origin
            // before it is thrown.
            TF_List[i]->SetLocalPosition({0.0f, 0.0f, 0.0f});
            if (pictures) SR_List[i]->sprite = Sprites::At(*pictures, parts[i]);
            engine::Vec3 s = TF_List[i]->localScale();
            TF_List[i]->SetLocalScale({localScaleX, s.y, s.z});
            GO_List[i]->SetActive(true);
            RB_List[i]->SetAngularVelocity(-1000.0f);
            RB_List[i]->SetVelocity(
                {force.x * engine::Random::RangeFloat(1.0f, 3.0f), force.y * engine::Random::RangeFloat(1.0f, 3.0f)});
            // Uses the picture set above, so a wide limb gets a flat box and a tall or square one
            // an upright box.
            COL_List[i]->SetSize(BrokenEquip::ColliderSizeFor(SR_List[i]->sprite));
        }
    }
    StopCo();
    co[0] = StartCoroutine(DestroyTimer());
}

engine::Routine BrokenObjectsContainer::DestroyTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kLifeSeconds);
    // Each part has its own active flag, so it is cleared as well as the container's; otherwise
    // the old parts could reappear when the container is switched on again.
    HideParts();
    go->SetActive(false);
}
