/*
 * Keeps a crackle picture on a moving target until a game-clock time passes or the target is gone.
 * Init starts two coroutines: one copies the target's position at each fixed step and decides when
 * to end, the other makes the sounds and has no end of its own. DeActive stops both and switches
 * the object off.
 */
#include "weapons/LightningStunEffect.hpp"

#include "characters/EnemySelecter.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
// A parked character waits far above the field.
constexpr float kParkedAbove = 9000.0f;
}  // namespace

void LightningStunEffect::Awake() {
    AttackObject::Awake();
    if (TF_LightningShockParticle) return;
    engine::GameObject* g = go->scene()->CreateGameObject("LightningShockParticle", go->transform());
    TF_LightningShockParticle = g->transform();
    ps = g->AddComponent<engine::SpriteRenderer>();
    ps->sprite = engine::SpriteLibrary::Find("stun_crackle");
    ps->sortingOrder = 45;
    ps->blend = engine::BlendMode::Additive;
}

void LightningStunEffect::SetSize(engine::Transform* TF_Target) {
    // The search goes up from the bone to the enemy that owns it. With no such parent, or a null
    // target, the name stays empty and the defaults hold: no offset, size 5.
    const EnemySelecter* owner = TF_Target ? TF_Target->gameObject()->GetComponentInParent<EnemySelecter>() : nullptr;
    const std::string name = owner ? owner->gameObject()->name() : "";
    engine::Vec3 offset{};
    effectSize = 5.0f;
    if (name == "Enemy20(Clone)") {
        offset = {0.0f, 1.0f, 0.0f};
        effectSize = 4.0f;
    } else if (name == "Enemy21(Clone)") {
        offset = {0.0f, 2.0f, 0.0f};
    }
    TF_LightningShockParticle->SetLocalPosition(offset);
    // The picture is drawn at 1 unit: the scale is the crackle's size.
    float unit = ps && ps->sprite ? ps->sprite->size.x : 1.0f;
    // Size 5 with a picture 2 units wide gives 5 / 2 * 0.5 = 1.25. A missing picture or a width of
    // zero counts as 1, so the division stays valid.
    float s = effectSize / (unit > 0.0f ? unit : 1.0f) * 0.5f;
    TF_LightningShockParticle->SetLocalScale({s, s, 1.0f});
}

void LightningStunEffect::Init(engine::Transform* TF_Target, float duration) {
    SetSize(TF_Target);
    // Set before the coroutines start, because IE_Show compares the clock with it in its very
    // first test.
    endTime = static_cast<float>(engine::Time::time) + duration;
    StopCo();
    co[0] = StartCoroutine(IE_SoundEffect());
    co[1] = StartCoroutine(IE_Show(TF_Target));
}

engine::Routine LightningStunEffect::IE_Show(engine::Transform* TF_Target) {
    while (TF_Target && TF_Target->gameObject()->activeInHierarchy() && TF_Target->position().y < kParkedAbove &&
           static_cast<float>(engine::Time::time) < endTime) {
        tf->SetPosition(TF_Target->position());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    DeActive();
}

// The first short crackle follows the spark after 0.5 plus 0.8 to 1.5 seconds, so 1.3 to 2 seconds
// later.
engine::Routine LightningStunEffect::IE_SoundEffect() {
    PlaySFX(Consts::Sfx::ElectricitySpark);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(Audio::SoundRange(0.8f, 1.5f));
        PlaySFX(Consts::Sfx::Electricity_Short, 1.0f, 1.1f, Audio::SoundRange(0.0f, 0.05f));
    }
}

void LightningStunEffect::DeActive() {
    StopCo();
    go->SetActive(false);
}
