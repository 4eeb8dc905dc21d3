#include "weapons/Arrow2.hpp"

#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"

void Arrow2::Awake() {
    AttackObject::Awake();
    // Drawn from its tip, so the shaft stands out of the ground at the arrow's angle.
    if (!sr) sr = CopyPicture("arrow_stuck", "Default");
}

void Arrow2::Init(float angle) {
    StopCo();
    tf->SetRotation(angle);
    engine::Vec3 p = tf->position();
    tf->SetPosition({p.x, 0.0f, p.z});
    Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
    PlaySFX(Consts::Sfx::ArrowHitTheGround);
    co[0] = StartCoroutine(IE_DeActiveTimer());
}

engine::Routine Arrow2::IE_DeActiveTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kShows);
    DeActive();
}

void Arrow2::DeActive() { go->SetActive(false); }
