/*
 * Builds short particle effects in code and replays them each time their object is enabled. Dress
 * picks a recipe by kind; the recipe adds particle systems to the object, lists them and returns
 * how long the effect lasts, and an EffectBurst component keeps both. OnEnable then restarts the
 * listed systems and a timer that switches the object off, so enabling it again plays the effect
 * again. A recipe's returned time has to exceed its longest particle life, or the last particles
 * are cut off.
 */
#include "core/EffectBurst.hpp"

#include <initializer_list>
#include <utility>

#include "core/Consts.hpp"
#include "core/FloorDust.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/Current.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

using engine::Color;
using engine::ParticleSystem;

// Alpha over the life: full at once, gone at the end.
const std::vector<std::pair<float, Color>> kFadeOut{{0.0f, Color::white()}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
// Held for most of the life, then gone: falling pieces read until they stop.
const std::vector<std::pair<float, Color>> kFadeLate{
    {0.0f, Color::white()}, {0.7f, Color::white()}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};

// One burst of `count` particles at the copy's place; the caller shapes the rest. Null sprite: a
// soft disc.
ParticleSystem* Burst(engine::GameObject& root, const char* sprite, engine::MinMaxFloat count, int order,
                      bool additive) {
    // The base has no speed and no shape, so its particles stay at the object's position until a
    // recipe sets startSpeed or enables a shape.
    auto* p = root.AddComponent<ParticleSystem>();
    p->main.duration = 0.05f;
    p->main.loop = false;
    // Playing is left to OnEnable, which first sets the floor colour where one is needed.
    p->main.playOnAwake = false;
    // In world space, particles already emitted stay behind if the object moves.
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->main.startSpeed = 0.0f;
    p->main.startLifetime = 0.2f;
    p->emission.rateOverTime = 0.0f;
    // With the rate at zero, this burst at time 0 is the only emission; a range such as {6, 8}
    // varies the count between plays.
    p->emission.bursts = {engine::Burst{0.0f, count}};
    p->shape.enabled = false;
    p->sprite = sprite ? engine::SpriteLibrary::Find(sprite) : nullptr;
    p->blend = additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
    p->SetSortingLayerName("Effect");
    // The order ranks systems within the Effect layer, so a recipe's numbers decide which of its
    // parts covers another.
    p->sortingOrder = order;
    return p;
}

void Fade(ParticleSystem& p, const std::vector<std::pair<float, Color>>& keys) {
    // Each key pairs a fraction of the particle's life with a colour, so one list suits any
    // lifetime.
    p.colorOverLifetime.enabled = true;
    p.colorOverLifetime.color.keys = keys;
}

void Grow(ParticleSystem& p, std::initializer_list<std::pair<float, float>> keys) {
    // Keys pair a fraction of life with a factor on the start size: a ring of 2.8 with keys 0.35
    // and 1.5 opens from 0.98 to 4.2.
    p.sizeOverLifetime.enabled = true;
    p.sizeOverLifetime.size.keys = keys;
}

void Outward(ParticleSystem& p, float radius, float arc = 360.0f) {
    // The circle gives particles their outward direction; without a startSpeed they would only
    // appear scattered within the radius.
    p.shape.enabled = true;
    p.shape.shapeType = engine::ParticleShapeType::Circle;
    p.shape.radius = radius;
    p.shape.arc = arc;
}

// A star burst over the struck point: a white core with yellow rays, and a few sparks thrown
// off. Gone within 0.2 s.
float HitSpark(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    ParticleSystem* star = Burst(root, "hit_spark", 1.0f, 60, true);
    star->main.startLifetime = 0.14f;
    star->main.startSize = {1.8f, 2.3f};
    // A random turn keeps repeated hits from showing the same star.
    star->main.startRotation = {0.0f, 360.0f};
    // Full size comes at 0.3 of a 0.14 s life, about 0.04 s in, so the star pops open and then
    // barely grows.
    Grow(*star, {{0.0f, 0.55f}, {0.3f, 1.0f}, {1.0f, 1.1f}});
    Fade(*star, {{0.0f, Color::white()}, {0.5f, {1.0f, 1.0f, 1.0f, 0.9f}}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}});
    ParticleSystem* sparks = Burst(root, nullptr, {6.0f, 8.0f}, 61, true);
    sparks->main.startLifetime = {0.1f, 0.18f};
    // Even the fastest spark, 16 units per second for 0.18 s, gets no further than about 2.9
    // units.
    sparks->main.startSpeed = {9.0f, 16.0f};
    sparks->main.startSize = {0.22f, 0.35f};
    sparks->main.startColor = {{1.0f, 1.0f, 0.85f, 1.0f}, {1.0f, 0.82f, 0.3f, 1.0f}};
    Outward(*sparks, 0.1f);
    Grow(*sparks, {{0.0f, 1.0f}, {1.0f, 0.3f}});
    Fade(*sparks, kFadeOut);
    out = {star, sparks};
    // Just above the longest spark life of 0.18 s.
    return 0.2f;
}

// Metal on metal at a block: a spray of hot sparks that fall.
float BlockSparks(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    ParticleSystem* p = Burst(root, nullptr, {10.0f, 14.0f}, 61, true);
    p->main.startLifetime = {0.25f, 0.4f};
    p->main.startSpeed = {6.0f, 13.0f};
    p->main.startSize = {0.18f, 0.3f};
    p->main.startColor = {{1.0f, 0.97f, 0.75f, 1.0f}, {1.0f, 0.78f, 0.3f, 1.0f}};
    // Strong gravity bends the fast spray downward within its life of at most 0.4 s.
    p->main.gravityModifier = 2.5f;
    p->shape.enabled = true;
    p->shape.shapeType = engine::ParticleShapeType::Cone;
    p->shape.radius = 0.2f;
    p->shape.angle = 70.0f;
    // The sparks seem to cool, from white through orange to red, while their alpha drops.
    Fade(*p, {{0.0f, Color::white()}, {0.6f, {1.0f, 0.6f, 0.2f, 0.9f}}, {1.0f, {1.0f, 0.4f, 0.1f, 0.0f}}});
    out = {p};
    return 0.45f;
}

// The glint of the clash itself, over the sparks.
float ClashGlint(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    ParticleSystem* p = Burst(root, "clash_glint", 1.0f, 62, true);
    p->main.startLifetime = 0.12f;
    p->main.startSize = {2.3f, 2.9f};
    // The tilt stays within 15 degrees either way, so the glint varies but keeps its upright look.
    p->main.startRotation = {-15.0f, 15.0f};
    // The peak comes at a quarter of 0.12 s, 0.03 s in, and the glint shrinks from there.
    Grow(*p, {{0.0f, 0.6f}, {0.25f, 1.0f}, {1.0f, 0.8f}});
    Fade(*p, kFadeOut);
    out = {p};
    return 0.15f;
}

// A low soft puff where a fighter lands, in the floor's colour (set when it starts).
float LandingDust(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    // Alpha blending lets the puff cover what is behind it; additive blending could only brighten
    // it.
    ParticleSystem* p = Burst(root, "dust_puff", {5.0f, 7.0f}, 40, false);
    p->main.startLifetime = {0.35f, 0.55f};
    p->main.startSpeed = {1.0f, 2.6f};
    p->main.startSize = {0.7f, 1.2f};
    p->shape.enabled = true;
    p->shape.shapeType = engine::ParticleShapeType::Cone;
    p->shape.radius = 0.6f;
    p->shape.angle = 75.0f;
    Grow(*p, {{0.0f, 0.6f}, {1.0f, 1.5f}});
    Fade(*p, {{0.0f, {1.0f, 1.0f, 1.0f, 0.8f}}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}});
    // The puff has to come first in the list, because OnEnable tints systems.front().
    out = {p};
    return 0.6f;
}

// An explosion: orange to yellow fire over a flash, and dark smoke that rises behind it.
float Explosion(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    // Smoke needs alpha blending to look dark, and order 51 keeps it behind the fire at 52 and the
    // flash at 53.
    ParticleSystem* smoke = Burst(root, "smoke_puff", {4.0f, 5.0f}, 51, false);
    smoke->main.startLifetime = {0.5f, 0.8f};
    smoke->main.startSpeed = {0.5f, 1.5f};
    smoke->main.startSize = {1.0f, 1.6f};
    smoke->main.startColor = Color{0.55f, 0.5f, 0.5f, 1.0f};
    // Negative gravity makes the smoke drift upward.
    smoke->main.gravityModifier = -0.08f;
    Outward(*smoke, 0.5f);
    Grow(*smoke, {{0.0f, 0.6f}, {1.0f, 1.6f}});
    // Starting transparent hides the smoke under the first flash; with a life of 0.5 s it reaches
    // its densest at 0.1 s.
    Fade(*smoke,
         {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}}, {0.2f, {1.0f, 1.0f, 1.0f, 0.9f}}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}});
    ParticleSystem* fire = Burst(root, nullptr, {6.0f, 8.0f}, 52, true);
    fire->main.startLifetime = {0.22f, 0.38f};
    fire->main.startSpeed = {1.5f, 4.5f};
    fire->main.startSize = {1.0f, 1.8f};
    fire->main.startColor = {{1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.75f, 0.3f, 1.0f}};
    Outward(*fire, 0.3f);
    Grow(*fire, {{0.0f, 0.5f}, {0.4f, 1.0f}, {1.0f, 1.2f}});
    // Each flame shifts from its yellow start through orange to deep red as it fades.
    Fade(*fire, {{0.0f, Color::white()}, {0.5f, {1.0f, 0.55f, 0.15f, 0.8f}}, {1.0f, {0.8f, 0.2f, 0.05f, 0.0f}}});
    ParticleSystem* flash = Burst(root, "explosion_burst", 1.0f, 53, true);
    flash->main.startLifetime = 0.16f;
    flash->main.startSize = {2.2f, 2.8f};
    flash->main.startRotation = {0.0f, 360.0f};
    Grow(*flash, {{0.0f, 0.5f}, {1.0f, 1.2f}});
    Fade(*flash, kFadeOut);
    out = {smoke, fire, flash};
    // Set by the smoke, which can last 0.8 s, long after the 0.16 s flash.
    return 0.9f;
}

// Pieces thrown up from the struck point that fall and fade.
ParticleSystem* Shards(engine::GameObject& root, engine::MinMaxFloat count, engine::MinMaxFloat speed,
                       engine::MinMaxFloat size, engine::MinMaxFloat life) {
    // Shared by ArmourFragments and BrokenPieces, which set the sprite afterwards and may override
    // other values, as BrokenPieces does with gravity.
    ParticleSystem* p = Burst(root, nullptr, count, 45, false);
    p->main.startLifetime = life;
    p->main.startSpeed = speed;
    p->main.startSize = size;
    p->main.startRotation = {0.0f, 360.0f};
    p->main.gravityModifier = 2.0f;
    // The half circle throws the pieces to one side only, and gravity then brings them down.
    Outward(*p, 0.3f, 180.0f);
    Fade(*p, kFadeLate);
    return p;
}

// Steel chips of armour that took a hit.
float ArmourFragments(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    ParticleSystem* p = Shards(root, {6.0f, 8.0f}, {4.0f, 8.0f}, {0.2f, 0.35f}, {0.5f, 0.8f});
    // Takes the place of the null sprite that Shards passes to Burst.
    p->sprite = engine::SpriteLibrary::Find("metal_scrap");
    p->main.startColor = {Color::white(), {0.8f, 0.86f, 0.95f, 1.0f}};
    out = {p};
    return 0.85f;
}

// A machine or a shield that breaks: a flash and its plates flying apart.
float BrokenPieces(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    // The flash is created first but drawn over the plates, since its order is 46 and theirs is
    // 45.
    ParticleSystem* flash = Burst(root, nullptr, 1.0f, 46, true);
    flash->main.startLifetime = 0.12f;
    flash->main.startSize = 2.5f;
    flash->main.startColor = Color{1.0f, 0.95f, 0.8f, 0.9f};
    Grow(*flash, {{0.0f, 0.6f}, {1.0f, 1.2f}});
    Fade(*flash, kFadeOut);
    ParticleSystem* p = Shards(root, {8.0f, 10.0f}, {5.0f, 10.0f}, {0.3f, 0.55f}, {0.7f, 1.1f});
    p->main.gravityModifier = 2.2f;
    p->textureSheetAnimation.enabled = true;
    // Each plate takes one of the four sprites below at random, so a single system shows mixed
    // debris.
    p->textureSheetAnimation.randomFrame = true;
    int i = 0;
    for (const char* name : {"mech_piece_0", "mech_piece_1", "mech_piece_2", "metal_scrap"}) {
        // The running index fills slots 0 to 3 in list order; another name in the list needs no
        // other change.
        p->textureSheetAnimation.SetSprite(i++, engine::SpriteLibrary::Find(name));
    }
    out = {p, flash};
    return 1.15f;
}

// The gauge is full: a warm ring that opens and sparkles thrown off it.
float ChargeReady(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    ParticleSystem* ring = Burst(root, "charge_ring", 1.0f, 55, true);
    ring->main.startLifetime = 0.35f;
    ring->main.startSize = 2.8f;
    Grow(*ring, {{0.0f, 0.35f}, {1.0f, 1.5f}});
    Fade(*ring, kFadeOut);
    ParticleSystem* sparkles = Burst(root, nullptr, 10.0f, 56, true);
    sparkles->main.startLifetime = {0.25f, 0.4f};
    sparkles->main.startSpeed = {5.0f, 8.0f};
    sparkles->main.startSize = {0.25f, 0.4f};
    sparkles->main.startColor = {{1.0f, 1.0f, 0.9f, 1.0f}, {1.0f, 0.82f, 0.25f, 1.0f}};
    // Starting 0.4 units out and moving at 5 to 8 units per second, the sparkles fly off while the
    // ring opens.
    Outward(*sparkles, 0.4f);
    Grow(*sparkles, {{0.0f, 1.0f}, {1.0f, 0.4f}});
    Fade(*sparkles, kFadeOut);
    out = {ring, sparkles};
    return 0.45f;
}

// A green glow on the healed fighter and small crosses that rise off it.
float HealingGlow(engine::GameObject& root, std::vector<ParticleSystem*>& out) {
    ParticleSystem* glow = Burst(root, nullptr, 1.0f, 47, true);
    glow->main.startLifetime = 0.6f;
    glow->main.startSize = 3.0f;
    // The alpha of 0.55 keeps the large glow from washing out the fighter beneath it.
    glow->main.startColor = Color{0.35f, 1.0f, 0.5f, 0.55f};
    Grow(*glow, {{0.0f, 0.6f}, {1.0f, 1.2f}});
    Fade(*glow, kFadeOut);
    ParticleSystem* crosses = Burst(root, "heal_plus", {6.0f, 8.0f}, 48, true);
    crosses->main.startLifetime = {0.6f, 0.9f};
    crosses->main.startSpeed = {1.2f, 2.5f};
    crosses->main.startSize = {0.35f, 0.55f};
    crosses->shape.enabled = true;
    crosses->shape.shapeType = engine::ParticleShapeType::Box;
    // The box spreads the crosses over an area taller than it is wide, instead of letting them all
    // start at one point.
    crosses->shape.boxSize = {1.6f, 2.4f};
    // Crosses fade in, hold and fade out; one living 0.9 s is fully visible from about 0.14 s to
    // 0.63 s.
    Fade(*crosses, {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                    {0.15f, Color::white()},
                    {0.7f, Color::white()},
                    {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}});
    out = {glow, crosses};
    return 0.95f;
}

}  // namespace

bool EffectBurst::Dress(engine::GameObject& root, int kind) {
    using Obj = Consts::Obj;
    std::vector<ParticleSystem*> systems;
    float life = 0.0f;
    bool floor = false;
    switch (kind) {
        case Obj::ExplosionEffect3: life = HitSpark(root, systems); break;
        case Obj::SparkEffect2: life = BlockSparks(root, systems); break;
        case Obj::SparkEffect3: life = ClashGlint(root, systems); break;
        case Obj::DustEffect1:
            life = LandingDust(root, systems);
            // Only the dust takes the floor's colours; the other kinds keep those of their recipe.
            floor = true;
            break;
        case Obj::ExplosionEffect4: life = Explosion(root, systems); break;
        case Obj::MetalFragmentParticle: life = ArmourFragments(root, systems); break;
        case Obj::BrokenPieceParticle1: life = BrokenPieces(root, systems); break;
        case Obj::ChargingEffect1: life = ChargeReady(root, systems); break;
        case Obj::HealingEffect1: life = HealingGlow(root, systems); break;
        // Returning here leaves the object without any added component, so the caller can tell
        // that this kind has no recipe.
        default: return false;
    }
    auto* e = root.AddComponent<EffectBurst>();
    e->lifeSeconds = life;
    e->floorColoured = floor;
    e->systems = std::move(systems);
    return true;
}

void EffectBurst::OnEnable() {
    if (floorColoured && !systems.empty()) {
        // Looked up at every enable, so a reused puff follows the current floor. With no colours
        // given, startColor stays as it was.
        if (const auto* c = engine::CurrentAs<FloorDust>::Get().FloorDustColours())
            systems.front()->main.startColor = {(*c)[0], (*c)[1]};
    }
    for (ParticleSystem* p : systems) {
        // Clearing first removes particles left from an earlier play, which would otherwise show
        // beside the new burst.
        p->Clear();
        p->Play();
    }
    // A timer still running from an earlier enable would switch the object off before this play
    // ends.
    StopCoroutine(CO_Live);
    CO_Live = StartCoroutine(IE_Live());
}

engine::Routine EffectBurst::IE_Live() {
    co_await YieldInstructionCache::WaitForSeconds(lifeSeconds);
    // The object is deactivated, not destroyed, so its systems are kept for the next enable.
    gameObject()->SetActive(false);
}
