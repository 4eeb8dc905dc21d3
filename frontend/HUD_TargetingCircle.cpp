/*
 * Keeps a circle on a moving target until that target is no longer valid. Init works out from the
 * target's parent what has to stay alive, and IE_Follow copies the target's position at each fixed
 * step while that holds. End drops the references and deactivates the object, so Init must be
 * called anew for each use. Awake must have run before Init, because the cached object and
 * transform are used without a check.
 */
#include "frontend/HUD_TargetingCircle.hpp"

#include "core/FileManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

void HUD_TargetingCircle::Dress(engine::GameObject& root) {
    root.AddComponent<HUD_TargetingCircle>();
    auto* sr = root.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Get("hud_target_circle");
    sr->SetSortingLayerName("Effect");
    sr->sortingOrder = 50;
}

void HUD_TargetingCircle::Awake() {
    go = gameObject();
    tf = go->transform();
}

void HUD_TargetingCircle::Init(engine::Transform* TF_Target, int kind) {
    // A missing target or one without a parent gives null here, so the following loop ends on its
    // first check.
    engine::GameObject* parent = TF_Target && TF_Target->parent() ? TF_Target->parent()->gameObject() : nullptr;
    if (kind == 0) {
        AT_Character = parent ? parent->GetComponent<engine::Animator>() : nullptr;
        // The fields of the other kind are cleared so that nothing from an earlier use can
        // influence this run.
        GO_Target = nullptr;
        SCRT_WeaponAbility = nullptr;
    } else if (kind == 1) {
        SCRT_WeaponAbility = parent ? parent->GetComponent<WeaponAbility>() : nullptr;
        // The player will not pick such a weapon up.
        if (SCRT_WeaponAbility && FileManager::GetInt("nopickup") == 1 && SCRT_WeaponAbility->equipType != "Pickup") {
            End();
            return;
        }
        AT_Character = nullptr;
        GO_Target = parent;
    }
    StartCoroutine(IE_Follow(TF_Target, kind));
}

engine::Routine HUD_TargetingCircle::IE_Follow(engine::Transform* target, int kind) {
    while (true) {
        // The watched object is tested before the position is read. A kind other than 0 or 1 fails
        // both tests and ends at once.
        bool on = (kind == 0 && AT_Character && AT_Character->isActiveAndEnabled()) ||
                  (kind == 1 && GO_Target && GO_Target->activeInHierarchy());
        if (!on || !target) break;
        tf->SetPosition(target->position());
        // Tested after the move, so the circle still reaches the weapon's latest position in the
        // step in which it gains an owner.
        if (SCRT_WeaponAbility && SCRT_WeaponAbility->withOwner) break;
        co_await engine::WaitForFixedUpdate();
    }
    End();
}

void HUD_TargetingCircle::End() {
    AT_Character = nullptr;
    GO_Target = nullptr;
    SCRT_WeaponAbility = nullptr;
    go->SetActive(false);
}
