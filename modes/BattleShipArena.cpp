/*
 * Builds the battleship arena's side walls, guns, beam cannons and ship out of scene objects and
 * hands their parts to the two controllers through public pointers and lists. Build loads the
 * sprites, then makes the walls and the ship; within the walls, the beam lines come last because
 * they hang from the wall transforms. Everything starts at rest: warning pictures disabled, beams
 * transparent with their hit boxes off, the ship's picture inactive.
 */
#include "modes/BattleShipArena.hpp"

#include <string>

#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "core/Layers.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/MechSideWallController.hpp"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Vec3;

// Wall height and the beam lines' heights: line 0 high (above 10), 1 middle, 2 low (below 3).
constexpr float kWallHeight = 18.0f;
constexpr float kBeamHeights[MechSideWallController::kBeamLines] = {13.0f, 6.5f, 1.5f};
// The beam burns this far left of its start point (the danger marks reach 84).
constexpr float kBeamLength = 86.0f;

// The walls' container and the ship pass null as the parent, which makes them roots, so their
// local position is their world position.
GameObject* Child(Scene& scene, const std::string& name, engine::Transform* parent, Vec3 pos = {}) {
    GameObject* go = scene.CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(pos);
    return go;
}

SpriteRenderer* Picture(Scene& scene, const std::string& name, engine::Transform* parent, const char* sprite,
                        const char* layer, int order, Vec3 pos = {}) {
    auto* sr = Child(scene, name, parent, pos)->AddComponent<SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Get(sprite);
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

SpriteRenderer* Warning(Scene& scene, const std::string& name, engine::Transform* parent, Vec3 pos, float rotation,
                        float length) {
    auto* sr = Picture(scene, name, parent, "arena_warning_line", "Effect", 5, pos);
    sr->transform()->SetLocalRotation(rotation);
    // A length of 56 means scale 1; the beam's 86 gives about 1.54. Only the length stretches, the
    // thickness stays.
    sr->transform()->SetLocalScale({length / 56.0f, 1.0f, 1.0f});
    sr->SetEnabled(false);
    return sr;
}

// Sparks drawn in toward the point while a gun or cannon charges.
engine::ParticleSystem* Charging(Scene& scene, const std::string& name, engine::Transform* parent, Vec3 pos) {
    // Created inactive and switched on at the end, so the particle system wakes with playOnAwake
    // already false.
    GameObject* go = scene.CreateGameObject(name, parent, false);
    go->transform()->SetLocalPosition(pos);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = {0.25f, 0.4f};
    // Negative speed sends the sparks from the circle inward. They travel between 4 * 0.25 = 1 and
    // 6 * 0.4 = 2.4 units against a radius of 1.6, so some fade before the centre and some pass
    // it.
    ps->main.startSpeed = {-6.0f, -4.0f};
    ps->main.startSize = {0.3f, 0.7f};
    ps->main.startColor = engine::Color::FromBytes(0xff, 0x70, 0x50);
    ps->shape.shapeType = engine::ParticleShapeType::Circle;
    ps->shape.radius = 1.6f;
    ps->emission.rateOverTime = 40.0f;
    ps->sprite = engine::SpriteLibrary::Get("arena_charge_spark");
    ps->SetSortingLayerName("Effect");
    ps->sortingOrder = 8;
    go->SetActive(true);
    return ps;
}

void BuildWall(Scene& scene, MechSideWallController& c, GameObject& container, int side) {
    const size_t s = static_cast<size_t>(side);
    GameObject* wall = Child(scene, side == 0 ? "SideWallLeft" : "SideWallRight", container.transform());
    c.TF_SideWallList[s] = wall->transform();
    auto* body = Picture(scene, "IMG_Wall", wall->transform(), "arena_wall", "Default", 2);
    body->flipX = side == 1;
    // The right gun's mount turns 180 past its aim; its barrel and muzzle are turned back.
    GameObject* mount = Child(scene, "TopGunRotator", wall->transform(), {0.0f, kWallHeight + 0.6f, 0.0f});
    c.TF_TopGunRotatorList[s] = mount->transform();
    GameObject* barrel = Child(scene, "Barrel", mount->transform());
    // For an aim of 200 degrees the right mount stands at 380, that is 20, and the barrel's 180
    // brings the gun back to 200.
    barrel->transform()->SetLocalRotation(side == 0 ? 0.0f : 180.0f);
    Picture(scene, "IMG_TopGun", barrel->transform(), "arena_top_gun", "Default", 4);
    // Hangs from the barrel, so the muzzle, its warning line and its sparks turn with the gun.
    GameObject* muzzle = Child(scene, "ShootingPoint", barrel->transform(), {3.6f, 0.0f, 0.0f});
    c.TF_TopGunShootingPointList[s] = muzzle->transform();
    c.SR_IMG_TopGunDangerLineList[s] = Warning(scene, "IMG_DangerLine", muzzle->transform(), {}, 0.0f, 56.0f);
    c.PS_TopGunChargingEffectList[s] = Charging(scene, "PS_TopGunCharging", muzzle->transform(), {});
    // A child of the wall, not of the rotator, so it stays still while the gun turns, and its
    // order 5 draws it over the gun's 4.
    Picture(scene, "IMG_Mount", wall->transform(), "arena_gun_mount", "Default", 5, {0.0f, kWallHeight + 0.6f, 0.0f});
}

void BuildBeamLine(Scene& scene, MechSideWallController& c, int n) {
    const size_t i = static_cast<size_t>(n);
    // Both walls must already be in the list: the cannon hangs from the right one and the far
    // sparks from the left.
    engine::Transform* right = c.TF_SideWallList[1];
    engine::Transform* left = c.TF_SideWallList[0];
    GameObject* start = Child(scene, "MainCannon" + std::to_string(n), right, {-1.4f, kBeamHeights[n], 0.0f});
    c.TF_MainCannonShootingPointList[i] = start->transform();
    Picture(scene, "IMG_Cannon", start->transform(), "arena_cannon", "Default", 3, {0.6f, 0.0f, 0.0f});
    // Turned 180 degrees because the cannon stands on the right wall and fires left across the
    // arena.
    c.SR_IMG_MainCannonDangerLineList[i] =
        Warning(scene, "IMG_DangerLine", start->transform(), {}, 180.0f, kBeamLength);

    GameObject* beam = Child(scene, "BeamForMainCannon", start->transform());
    // Contacts need a dynamic body on one side; the hurt boxes' may not be.
    auto* body = beam->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Frozen rotation and zero gravity keep the dynamic body from turning or falling away from its
    // cannon.
    body->SetFreezeRotation(true);
    body->SetGravityScale(0.0f);
    auto* at = beam->AddComponent<engine::Animator>();
    at->SetController(FighterContent::Library().FindController("BeamForMainCannon"));
    c.AT_BeamForMainCannonList[i] = at;
    auto* light = Picture(scene, "Light", beam->transform(), "arena_beam", "Effect", 6);
    // Fully transparent at first; together with the disabled box below, the beam is neither seen
    // nor felt until both are turned on.
    light->color.a = 0.0f;
    light->transform()->SetLocalScale({kBeamLength / 84.0f, 1.0f, 1.0f});
    GameObject* zone = Child(scene, "COL_Beam", beam->transform());
    zone->SetLayer(Layers::AnyAttack);
    zone->SetTag("AttackZone");
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kBeamLength, 1.6f});
    // A box is centred on its offset, so half the length to the left makes it span from -86 to 0,
    // with its right edge at the cannon's start point.
    box->SetOffset({-kBeamLength * 0.5f, 0.0f});
    box->SetIsTrigger(true);
    box->SetEnabled(false);
    c.COL_BeamForMainCannonList[i] = box;
    auto* record = zone->AddComponent<AttackInfo>();
    // Nobody's: a hurt box skips only its own character's attacks.
    record->arrayNumber = engine::kNone;
    record->kindOfCharacter = engine::kNone;
    c.SCRT_AttackInfoForBeamForMainCannonList[i] = record;

    c.PS_ChargingEffectList[i] = Charging(scene, "PS_Charging", start->transform(), {});
    c.PS_ChargingEffectList[i + 3] =
        Charging(scene, "PS_ChargingFar" + std::to_string(n), left, {1.4f, kBeamHeights[n], 0.0f});
}

void BuildWalls(Scene& scene, GameObject& modes) {
    // A controller already on the object is reused, but the scene objects are made anew. A second
    // Build would repoint the controller and leave the first set standing in the scene.
    auto* c = modes.GetComponent<MechSideWallController>();
    if (!c) c = modes.AddComponent<MechSideWallController>();
    GameObject* container = Child(scene, "MechSideWall", nullptr);
    c->GO_Container = container;
    // Side 0 is left and side 1 right; BuildBeamLine relies on that order in the list.
    BuildWall(scene, *c, *container, 0);
    BuildWall(scene, *c, *container, 1);
    for (int n = 0; n < MechSideWallController::kBeamLines; ++n) BuildBeamLine(scene, *c, n);
    // Lowered out of reach until the battleship mode raises it.
    c->Init(false, -1000000000.0f, 1000000000.0f, 0.5f, 60.0f);
}

// The ship hangs in world space over the arena's middle; its body's drag settles the hover
// pushes into a slow bob and the take-off push into a steady climb.
void BuildShip(Scene& scene, GameObject& modes) {
    auto* ship = modes.GetComponent<BattleShipController>();
    if (!ship) ship = modes.AddComponent<BattleShipController>();
    GameObject* root = Child(scene, "BattleShip", nullptr, {0.0f, 60.0f, 0.0f});
    ship->tf = root->transform();
    ship->rb = root->AddComponent<engine::Rigidbody2D>();
    ship->rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    ship->rb->SetGravityScale(0.0f);
    ship->rb->SetMass(0.05f);
    // Drag and the small mass set the pace together: a steady force F settles at about F / (0.05 *
    // 2), ten times F in units per second.
    ship->rb->SetDrag(2.0f);
    ship->rb->SetFreezeRotation(true);
    GameObject* img = Child(scene, "IMG_BattleShip", root->transform());
    // The hull has its own object so that it can be hidden while the root, its body and the firing
    // points stay active.
    ship->GO_IMG_BattleShip = img;
    Picture(scene, "Hull", img->transform(), "battleship", "Background1", 4);
    GameObject* muzzle = Child(scene, "TF_Center", root->transform(), {0.0f, -3.2f, 0.0f});
    ship->TF_Center = muzzle->transform();
    ship->TF_ShooterList = {Child(scene, "Shooter0", root->transform(), {-8.0f, -1.6f, 0.0f})->transform(),
                            Child(scene, "Shooter1", root->transform(), {8.0f, -1.6f, 0.0f})->transform()};
    // For an aim of 270 the line object stands at 450, that is 90, and the picture's own 180
    // brings it back to 270.
    GameObject* line = Child(scene, "TF_DangerLine", muzzle->transform());
    ship->TF_DangerLine = line->transform();
    // Turned to the aim + 180 by the volley: the picture points back along the aim.
    ship->IMG_DangerLine = Warning(scene, "IMG_DangerLine", line->transform(), {}, 180.0f, 56.0f);
    // Hangs from the muzzle and not from the line object, so turning the aim leaves it alone.
    ship->IMG_DangerCircle =
        Picture(scene, "IMG_DangerCircle", muzzle->transform(), "battleship_warning_circle", "Effect", 5);
    ship->IMG_DangerCircle->SetEnabled(false);
    ship->PS_ChargingEffect = Charging(scene, "PS_ChargingEffect", muzzle->transform(), {});
    // Hides only the hull; the body on the root still takes pushes while the ship is unseen.
    img->SetActive(false);
}

}  // namespace

void BattleShipArena::Build(Scene& scene, GameObject& modes) {
    // Has to come first, because the pictures and sparks below look up their sprites while they
    // are being built.
    engine::SpriteLibrary::EnsureLoaded();
    BuildWalls(scene, modes);
    BuildShip(scene, modes);
}
