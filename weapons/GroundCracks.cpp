/*
 * Builds a dust emitter that walks along the ground and keeps it going. Create sets up the
 * particle system and stores it with the transform, Start launches IE_Test, and that coroutine
 * repeats step, wait and burst with no end of its own.
 */
#include "weapons/GroundCracks.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

GroundCracks* GroundCracks::Create(engine::Scene& scene, float x) {
    engine::GameObject* go = scene.CreateGameObject("GroundCracks");
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->main.duration = 0.1f;
    p->main.loop = false;
    p->main.startLifetime = {0.4f, 0.8f};
    p->main.startSpeed = {2.0f, 6.0f};
    p->main.startSize = {0.6f, 1.4f};
    p->main.playOnAwake = false;
    // World space leaves the dust where it burst while the object steps on.
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // No steady stream: one Play gives one burst of 5 to 8 particles.
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {engine::Burst{0.0f, {5.0f, 8.0f}}};
    p->shape.angle = 50.0f;
    p->shape.radius = 0.8f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color.keys = {{0.0f, engine::Color::white()}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    p->sprite = engine::SpriteLibrary::Find("dust_puff");
    p->SetSortingLayerName("Effect");
    auto* g = go->AddComponent<GroundCracks>();
    g->tf = go->transform();
    g->ps = p;
    return g;
}

void GroundCracks::Start() {
    if (!tf) tf = transform();
    StartCoroutine(IE_Test());
}

engine::Routine GroundCracks::IE_Test() {
    for (;;) {
        // From x = 0 the object moves to 3, waits 0.1 s and plays, then moves on to 6 without
        // another wait. The height is forced to 0 at each step.
        const engine::Vec3 p = tf->position();
        tf->SetPosition({p.x + 3.0f, 0.0f, p.z});
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        if (ps) ps->Play();
    }
}
