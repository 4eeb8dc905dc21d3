/*
 * Makes smoke that is lent to a carrier and handed back. Dress equips a pool template once; each
 * use then goes through Init, which hangs the copy on the carrier and sets offset and size, and
 * ends in OnDisable, which returns it to the parent remembered by Awake.
 */
#include "frontend/SmokeEffectForAdding.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

void SmokeEffectForAdding::Dress(engine::GameObject& root) {
    auto* self = root.AddComponent<SmokeEffectForAdding>();
    engine::GameObject* child = root.scene()->CreateGameObject("PS", root.transform());
    auto* p = child->AddComponent<engine::ParticleSystem>();
    p->main.startLifetime = {0.6f, 1.2f};
    p->main.startSpeed = {0.5f, 1.5f};
    p->main.startSize = {kBaseSizeMin, kBaseSizeMax};
    // Puffs already emitted stay where they are, so a moving carrier leaves a trail.
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 24.0f;
    p->shape.angle = 20.0f;
    p->shape.radius = 0.1f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color.keys = {{0.0f, {0.35f, 0.35f, 0.35f, 0.8f}}, {1.0f, {0.6f, 0.6f, 0.6f, 0.0f}}};
    p->sprite = engine::SpriteLibrary::Find("smoke_puff");
    p->SetSortingLayerName("Effect");
    self->TF_PS = child->transform();
    self->ps = p;
}

void SmokeEffectForAdding::Awake() {
    tf = gameObject()->transform();
    // Must be read before the first Init, which changes the parent.
    home_ = tf->parent();
}

void SmokeEffectForAdding::OnDisable() {
    // Switched off with its carrier (a dropped launcher at the end of its timer) the copy would
    // stay taken, and come back on whatever weapon reuses that holder.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    if (tf && tf->parent() != home_) tf->SetParent(home_, false);
}

void SmokeEffectForAdding::Init(engine::Transform* TF_Parent, std::vector<float> data) {
    // Missing values become 1, the offsets included: {0.2} means x 0.2, y 1 and normal size.
    data.resize(3, 1.0f);
    if (TF_Parent) tf->SetParent(TF_Parent, false);
    tf->SetLocalPosition({0.0f, 0.0f, 0.0f});
    tf->SetLocalRotation(0.0f);
    if (TF_PS) TF_PS->SetLocalPosition({data[0], data[1], 0.0f});
    // Scales from the constants, not the current size, so reuse does not compound: a multiplier of
    // 2 gives 0.8 to 1.8 each time.
    if (ps) ps->main.startSize = {kBaseSizeMin * data[2], kBaseSizeMax * data[2]};
}
