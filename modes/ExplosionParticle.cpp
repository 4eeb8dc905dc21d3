/*
 * Raises one puff of dust each time its object is enabled. Dress builds the particle system on a
 * template, and OnEnable tints it by the current floor, restarts it and starts the timer that
 * deactivates the object.
 */
#include "modes/ExplosionParticle.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStoneManager.hpp"

void ExplosionParticle::Dress(engine::GameObject& root) {
    auto* p = root.AddComponent<engine::ParticleSystem>();
    p->main.duration = 0.4f;
    p->main.loop = false;
    p->main.startLifetime = {0.8f, 1.6f};
    p->main.startSpeed = {1.5f, 5.0f};
    p->main.startSize = {1.0f, 2.5f};
    p->main.playOnAwake = false;
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {engine::Burst{0.0f, {12.0f, 16.0f}}};
    p->shape.angle = 70.0f;
    p->shape.radius = 1.5f;
    p->colorOverLifetime.enabled = true;
    // The colour stays white and just the alpha falls from 1 to 0, so the floor tint is kept while
    // the dust fades.
    p->colorOverLifetime.color.keys = {{0.0f, engine::Color::white()}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    p->sprite = engine::SpriteLibrary::Find("dust_puff");
    p->SetSortingLayerName("Effect");
    root.AddComponent<ExplosionParticle>()->ps = p;
}

void ExplosionParticle::OnEnable() {
    if (!ps) ps = gameObject()->GetComponent<engine::ParticleSystem>();
    if (ps) {
        // A negative index turns into a huge one in this cast and fails the range check below,
        // which leaves the start colour as it was.
        size_t i = static_cast<size_t>(Background::Get().floorColorSwitch);
        const auto& colours = BackgroundStoneManager::Get().explosionParticleGradientColor;
        if (i < colours.size()) ps->main.startColor = {colours[i].minMax[0], colours[i].minMax[1]};
    }
    if (ps) {
        ps->Clear();
        ps->Play();
    }
    StartCoroutine(IE_End());
}

engine::Routine ExplosionParticle::IE_End() {
    // Longer than the longest dust life of 1.6 s, so no puff is cut off.
    co_await YieldInstructionCache::WaitForSeconds(5.0f);
    gameObject()->SetActive(false);
}
