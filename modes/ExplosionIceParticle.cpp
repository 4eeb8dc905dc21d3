/*
 * Throws one burst of rubble each time its object is enabled. Dress sets up the particle system on
 * a template; OnEnable then loads the current area's sprites and sizes, restarts the system and
 * starts the timer that switches the object off. The object can therefore be enabled again for
 * another burst.
 */
#include "modes/ExplosionIceParticle.hpp"

#include "core/AllAreasInfo.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"

namespace {
// Holds a pointer to a member of Sprites, so an area can name its list without touching the
// Sprites instance; a null list means the area has none.
struct Rubble {
    SpriteList Sprites::*list = nullptr;
    float minSize = 0.0f;
    float maxSize = 0.0f;
};

// By area number; areas without rubble of their own keep the template's.
Rubble RubbleOf(int area) {
    switch (area) {
        case 2: return {&Sprites::iceRubbleList, 0.1f, 2.0f};
        case 3: return {&Sprites::stoneRubbleList, 0.1f, 2.0f};
        case 4: return {&Sprites::blueStoneRubbleList, 0.1f, 2.0f};
        case 5: return {&Sprites::magicStoneRubbleList, 0.2f, 2.0f};
        case 6: return {&Sprites::dragonHeadRubbleList, 0.75f, 3.0f};
        case 7: return {&Sprites::goddessStatueRubbleList, 0.4f, 2.0f};
        case 8: return {&Sprites::powerCircleRubbleList, 1.75f, 5.0f};
        case 9: return {&Sprites::laboratoryRubbleList, 2.5f, 6.0f};
        case 10: return {&Sprites::mechDumpRubbleList, 0.9f, 2.2f};
        case 11: return {&Sprites::sealedStoneRubbleList, 0.4f, 2.0f};
        default: return {};
    }
}
}  // namespace

void ExplosionIceParticle::Dress(engine::GameObject& root) {
    auto* p = root.AddComponent<engine::ParticleSystem>();
    p->main.duration = 0.5f;
    p->main.loop = false;
    p->main.startLifetime = {1.0f, 2.0f};
    p->main.startSpeed = {4.0f, 10.0f};
    p->main.startSize = {0.3f, 1.2f};
    p->main.startRotation = {0.0f, 360.0f};
    p->main.gravityModifier = 1.5f;
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // Playing is left to OnEnable, which has to choose the sprites first.
    p->main.playOnAwake = false;
    p->emission.rateOverTime = 0.0f;
    // With a rate of 0, this single burst of 10 to 14 pieces at time 0 is all the system emits.
    p->emission.bursts = {engine::Burst{0.0f, {10.0f, 14.0f}}};
    p->shape.angle = 45.0f;
    p->shape.radius = 0.8f;
    p->textureSheetAnimation.enabled = true;
    p->textureSheetAnimation.randomFrame = true;
    p->SetSortingLayerName("Effect");
    root.AddComponent<ExplosionIceParticle>()->ps = p;
}

void ExplosionIceParticle::OnEnable() {
    // An instance whose pointer is not set finds the system on its own object.
    if (!ps) ps = gameObject()->GetComponent<engine::ParticleSystem>();
    Rubble r = RubbleOf(AllAreasInfo::areaNumber);
    if (ps && r.list) {
        // Applies the member pointer to the live Sprites instance to reach the chosen list.
        const SpriteList& list = Sprites::Get().*r.list;
        for (int i = 0; i < kSheetSlots; ++i) ps->textureSheetAnimation.SetSprite(i, Sprites::At(list, i));
        ps->main.startSize = {r.minSize, r.maxSize};
    } else if (ps && ps->textureSheetAnimation.spriteCount() == 0) {
        // With no list for the area and an empty sheet, stone sprites fill the slots and the start
        // size is left as it is.
        for (int i = 0; i < kSheetSlots; ++i)
            ps->textureSheetAnimation.SetSprite(i, Sprites::At(Sprites::Get().stoneRubbleList, i));
    }
    if (ps) {
        // Removes pieces left from an earlier burst before the new one starts.
        ps->Clear();
        ps->Play();
    }
    StartCoroutine(IE_End());
}

engine::Routine ExplosionIceParticle::IE_End() {
    // Pieces live 2 s at most, so they are gone before the object is switched off.
    co_await YieldInstructionCache::WaitForSeconds(5.0f);
    gameObject()->SetActive(false);
}
