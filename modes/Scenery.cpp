/*
 * Builds the backdrop in code and hands the pieces to the objects that run it. The root is created
 * inactive, its floor and fog are hung below it, and the sky is hung below the camera, with
 * references to both stored in the Background component. The launch ship stands apart in the
 * world. The root is switched on last, when those references are filled, so this order has to be
 * kept when pieces are added.
 */
#include "modes/Scenery.hpp"

#include <string>

#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/OnlyStopActionCallbackForParticle.hpp"
#include "modes/BG_FallingSpaceShip.hpp"
#include "modes/BG_FlyingSpaceShip.hpp"
#include "modes/BG_Roket.hpp"
#include "modes/BG_SpaceShip.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStoneManager.hpp"
#include "modes/Planet.hpp"
#include "modes/StageFloor.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;

// Floor colours by area (the plateau first), as the area palettes have them.
const Color kFloor[11] = {
    Color::FromBytes(0xc9, 0x8a, 0x5a), Color::FromBytes(0xdd, 0xee, 0xf8), Color::FromBytes(0xd8, 0xb4, 0x7a),
    Color::FromBytes(0x3c, 0x8c, 0x86), Color::FromBytes(0xe0, 0xb8, 0x5a), Color::FromBytes(0x4a, 0x6f, 0xb0),
    Color::FromBytes(0x7f, 0xb5, 0x6a), Color::FromBytes(0xc2, 0x50, 0x8e), Color::FromBytes(0x9a, 0xa8, 0xb0),
    Color::FromBytes(0xa8, 0x60, 0x3a), Color::FromBytes(0x8e, 0x6c, 0xc0),
};

// Creates a child object with one sprite at a position local to its parent. A null sprite name
// leaves the renderer empty.
SpriteRenderer* Picture(Scene& scene, const std::string& name, engine::Transform* parent, const char* sprite,
                        const char* layer, int order, engine::Vec3 pos = {}) {
    GameObject* go = scene.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite ? engine::SpriteLibrary::Get(sprite) : nullptr;
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

// A strip of tiles side by side around its origin, moved by a kinematic body when it drifts.
std::vector<SpriteRenderer*> Strip(Scene& scene, GameObject& strip, const char* sprite, const char* layer, int order,
                                   float y) {
    std::vector<SpriteRenderer*> tiles;
    const engine::Sprite* s = engine::SpriteLibrary::Get(sprite);
    // A missing sprite still gets a width, so the tiles are spread out instead of piling up at the
    // origin.
    float w = s ? s->size.x : 48.0f;
    for (int i = 0; i < Scenery::kTiles; ++i) {
        // Centres the row on the strip: with five tiles of width 48 they stand at -96, -48, 0, 48
        // and 96.
        float x = (static_cast<float>(i) - (Scenery::kTiles - 1) * 0.5f) * w;
        tiles.push_back(
            Picture(scene, "Tile" + std::to_string(i), strip.transform(), sprite, layer, order, {x, y, 0.0f}));
    }
    return tiles;
}

// A kinematic body ignores forces and collisions and moves by the velocity it is given, which
// suits scenery driven by script.
engine::Rigidbody2D* Drifting(GameObject& go) {
    auto* rb = go.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb->SetGravityScale(0.0f);
    return rb;
}

engine::ParticleSystem* Weather(Scene& scene, engine::Transform* parent, const char* name, bool rain) {
    // Built inactive: a system that is enabled while it may play on awake would start at once.
    GameObject* go = scene.CreateGameObject(name, parent, false);
    // The emitter is a box 70 wide, 15 above the middle of its parent. The parent is the sky, so
    // the weather travels with the camera.
    go->transform()->SetLocalPosition({0.0f, 15.0f, 0.0f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // With both flags off, the system waits for an explicit play and then emits for its duration
    // once: 45 s of rain or 60 s of snow.
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->shape.shapeType = engine::ParticleShapeType::Box;
    ps->shape.boxSize = {70.0f, 1.0f};
    ps->SetSortingLayerName("Foreground");
    ps->sortingOrder = 40;
    if (rain) {
        ps->main.duration = 45.0f;
        // By start speed and lifetime alone, a drop travels between 24 and 39 units.
        ps->main.startLifetime = {1.0f, 1.3f};
        ps->main.startSpeed = {24.0f, 30.0f};
        ps->main.startSize = {0.5f, 0.8f};
        // The drops are turned by the same 10 degrees by which their emitter departs from the
        // snow's straight 180.
        ps->main.startRotation = 10.0f;
        ps->shape.rotation = 190.0f;
        ps->emission.rateOverTime = 180.0f;
        ps->sprite = engine::SpriteLibrary::Get("rain_drop");
    } else {
        ps->main.duration = 60.0f;
        // Flakes are slow but live longer, covering 16 to 35 units, and the noise below makes them
        // wander on the way.
        ps->main.startLifetime = {8.0f, 10.0f};
        ps->main.startSpeed = {2.0f, 3.5f};
        ps->main.startSize = {0.2f, 0.45f};
        ps->main.startRotation = {0.0f, 360.0f};
        ps->shape.rotation = 180.0f;
        ps->emission.rateOverTime = 45.0f;
        ps->noise.enabled = true;
        ps->noise.strength = 1.2f;
        ps->noise.frequency = 0.3f;
        ps->sprite = engine::SpriteLibrary::Get("snow_flake");
    }
    // The rain's loop ends with the shower.
    if (rain) {
        auto* stop = go->AddComponent<OnlyStopActionCallbackForParticle>();
        stop->kindOfSwtich = "rainSoundOFF";
        stop->Attach(*ps);
    }
    // Safe to switch on here because playOnAwake has been cleared by now.
    go->SetActive(true);
    return ps;
}

void BuildFloorAndFog(Scene& scene, GameObject& root, Background& bg) {
    GameObject* floor = scene.CreateGameObject("Floor", root.transform());
    bg.TF_Floor = floor->transform();
    // The solid ground is a child of the strip's transform, so it moves along with the drawn
    // floor.
    StageFloor::Build(scene, floor->transform());
    bg.SR_FloorList = Strip(scene, *floor, "bg_floor", "Background1", 0, 0.0f);
    bg.TF_FloorMask = Picture(scene, "FloorMask", root.transform(), "bg_floor_shade", "Background1", 1)->transform();
    // The order of the colours is the area index, so new ones must go at the matching place.
    for (const Color& c : kFloor) bg.COL_FloorList.push_back(c);
    bg.COL_FogList = {Color::white(), Color::FromBytes(0xe0, 0xe8, 0xff), Color::FromBytes(0xff, 0xe8, 0xd8)};

    GameObject* back = scene.CreateGameObject("BackFog", root.transform());
    bg.TF_BackFog = back->transform();
    // The body sits on the parent of the tiles, so one velocity moves the whole fog strip. The
    // floor strip gets no body.
    bg.RB_BackFog = Drifting(*back);
    bg.SR_BackFogList = Strip(scene, *back, "bg_fog_0", "Background2", 0, -1.0f);
    GameObject* front = scene.CreateGameObject("FrontFog", root.transform());
    bg.TF_FrontFog = front->transform();
    bg.RB_FrontFog = Drifting(*front);
    // Order 30 puts this fog behind the weather, which uses 40 in the same layer.
    bg.SR_FrontFogList = Strip(scene, *front, "bg_fog_1", "Foreground", 30, -4.0f);
}

// The sky and what moves in it keep to the camera; the planet and the ships move within it.
// The night layer darkens all of it but the rocks.
void BuildSky(Scene& scene, GameObject& sky, Background& bg) {
    engine::Transform* t = sky.transform();
    // All of these share one sorting layer, so the order numbers decide what covers what: sky 0,
    // planet and ships 1, bands 2, golem and mountain 3, night 4. The positions in the list matter
    // too, as the next statement reaches the night by index 1.
    bg.SR_BackgoundList = {Picture(scene, "Sky", t, "bg_sky_1", "Background3", 0),
                           Picture(scene, "Night", t, "bg_night_0", "Background3", 4),
                           Picture(scene, "BandLeft", t, "bg_band_1_0", "Background3", 2, {-16.0f, -9.0f, 0.0f}),
                           Picture(scene, "BandRight", t, "bg_band_1_1", "Background3", 2, {16.0f, -9.0f, 0.0f})};
    // Alpha 0 keeps the night invisible until its alpha is raised.
    bg.SR_BackgoundList[1]->color = {1.0f, 1.0f, 1.0f, 0.0f};

    // High in the sky, over the title's logo rather than across it.
    bg.SR_Planet = Picture(scene, "Planet", t, "planet_0", "Background3", 1, {-6.0f, 9.8f, 0.0f});
    // Added after the picture has been placed, since Planet reads its local position when it
    // wakes. The x of -6 lies inside the range it drifts in.
    bg.SR_Planet->gameObject()->AddComponent<Planet>();
    auto* falling = Picture(scene, "FallingSpaceShip", t, "ship_falling", "Background3", 1)->gameObject();
    falling->AddComponent<BG_FallingSpaceShip>()->startTime = 12;
    auto* flyer = Picture(scene, "FlyingSpaceShip", t, "ship_flyer_0", "Background3", 1);
    auto* flying = flyer->gameObject()->AddComponent<BG_FlyingSpaceShip>();
    flying->sr = flyer;
    flying->startTime = 2;
    auto* rocket = Picture(scene, "Roket", t, "rocket", "Background3", 1)->gameObject();
    rocket->AddComponent<BG_Roket>()->startTime = 25;

    bg.TF_Golem = Picture(scene, "Golem", t, "golem", "Background3", 3, {11.0f, -9.0f, 0.0f})->gameObject();
    bg.TF_CrystalMountain =
        Picture(scene, "CrystalMountain", t, "crystal_mountain", "Background3", 3, {-9.0f, -9.0f, 0.0f})->gameObject();
    // Both props start hidden. These two fields hold the game objects themselves, so they can be
    // switched on directly.
    bg.TF_Golem->SetActive(false);
    bg.TF_CrystalMountain->SetActive(false);

    // Index 0 is rain and index 1 is snow.
    bg.PS_WeatherList = {Weather(scene, t, "Rain", true), Weather(scene, t, "Snow", false)};
}

GameObject* BuildLaunchShip(Scene& scene) {
    // World-fixed and lowered, so that the ship's heights put the pad below the floor and the
    // flyers high in the view.
    GameObject* holder = scene.CreateGameObject("BG_SpaceShip");
    // Heights given to the ship are local to this holder: 0 is -30 in the world, and 40 is 10.
    holder->transform()->SetPosition({0.0f, -30.0f, 0.0f});
    auto* sr = Picture(scene, "SpaceShip", holder->transform(), "launch_ship", "Background3", 1);
    GameObject* ship = sr->gameObject();
    auto* s = ship->AddComponent<BG_SpaceShip>();
    s->sr = sr;
    s->rb = Drifting(*ship);
    s->SR_SpaceShipList = engine::SpriteLibrary::List("SR_SpaceShipList");
    auto* launch = Picture(scene, "BoostLaunch", ship->transform(), "flame", "Background3", 1, {0.0f, -1.6f, 0.0f});
    launch->transform()->SetLocalRotation(180.0f);
    auto* cruise = Picture(scene, "BoostCruise", ship->transform(), "flame", "Background3", 1, {-4.0f, 0.0f, 0.0f});
    cruise->transform()->SetLocalRotation(90.0f);
    // The order is launch flame, then cruise flame. Both are children of the ship, so they move
    // and turn with it, and both start switched off.
    s->GO_BoostEffectList = {launch->gameObject(), cruise->gameObject()};
    launch->gameObject()->SetActive(false);
    cruise->gameObject()->SetActive(false);
    return holder;
}

}  // namespace

void Scenery::Build(Scene& scene, GM& gm) {
    // Must come first: the helpers look their sprites up while building and keep whatever pointer
    // they get.
    engine::SpriteLibrary::EnsureLoaded();
    // Wired before it wakes: its routines take their layers when it wakes.
    GameObject* root = scene.CreateGameObject("Background", nullptr, false);
    auto* bg = root->AddComponent<Background>();
    auto* stones = root->AddComponent<BackgroundStoneManager>();
    // Gives each area's rock debris a range from 35% darker to 35% lighter than its floor: a
    // channel of 201 runs from about 131 to 220. The list must not be longer than the eleven floor
    // colours it is indexed with.
    for (size_t i = 0; i < stones->explosionParticleGradientColor.size(); ++i) {
        const Color& c = kFloor[i];
        stones->explosionParticleGradientColor[i].minMax = {Color::Lerp(c, Color::black(), 0.35f),
                                                            Color::Lerp(c, Color::white(), 0.35f)};
    }
    BuildFloorAndFog(scene, *root, *bg);

    GameObject* sky = scene.CreateGameObject("Backgrounds", Cam::Get().tf);
    // Local to the camera, so the sky stays centred in the view, 10 units along z.
    sky->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    BuildSky(scene, *sky, *bg);
    // The sky comes first and the launch ship's holder second.
    gm.GO_Backgrounds = {sky, BuildLaunchShip(scene)};
    root->SetActive(true);
}
