/*
 * Builds five machines from code under one named root object, and finds them again by that name on
 * later calls. Each Place helper makes one machine: it creates the objects, adds body, collider
 * and pictures, then hands the machine's script the parts it works with. Where a script needs its
 * parts at wake-up, the object is kept inactive while it is put together. A small driver on the
 * root fires the orb, since nothing else does.
 */
#include "weapons/MachineShowcase.hpp"

#include <array>
#include <string>

#include "characters/FighterContent.hpp"
#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/BlasterShield.hpp"
#include "weapons/BounceChainingBeam.hpp"
#include "weapons/ElectricChainMech.hpp"
#include "weapons/ElectricChainer.hpp"
#include "weapons/MechOrb_LightningBall.hpp"
#include "weapons/Robot_B01B_Bounce.hpp"

namespace {

// The key for the build-once rule: Place looks for an object of this name, so no other object in
// the scene may use it.
constexpr const char* kRootName = "MachineShowcase";

// Returns the renderer so that a caller can change it further, as PlaceBeam does with the draw
// mode and size.
engine::SpriteRenderer* Picture(engine::GameObject& on, const char* sprite, int order, bool additive = false) {
    auto* sr = on.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Find(sprite);
    sr->SetSortingLayerName("Effect");
    sr->sortingOrder = order;
    if (additive) sr->blend = engine::BlendMode::Additive;
    return sr;
}

engine::Rigidbody2D* Body(engine::GameObject& go, float gravity, float radius, float drag, float bounce) {
    go.SetLayer(Layers::FloorOnly);
    auto* rb = go.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(gravity);
    rb->SetDrag(drag);
    auto* c = go.AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    engine::PhysicsMaterial2D m;
    m.bounciness = bounce;
    m.friction = 0.4f;
    c->SetMaterial(m);
    return rb;
}

// The orb has no caller in the game; here it shows its volley now and then.
class OrbDriver final : public engine::Behaviour {
public:
    // Not owned. It must be set before Start runs and stay valid while the driver lives; a null
    // pointer ends the loop at once.
    MechOrb_LightningBall* orb = nullptr;
    void Start() override { StartCoroutine(Drive()); }

private:
    engine::Routine Drive() {
        while (orb) {
            // The wait comes first, so the opening volley is fired 3 seconds after the start and
            // not in the frame of the build.
            co_await YieldInstructionCache::WaitForSeconds(3.0f);
            orb->ShootLightningBall(5.0f);
        }
    }
};

MechOrb_LightningBall* PlaceOrb(engine::Scene& scene, engine::Transform* root, engine::Vec2 at) {
    engine::GameObject* go = scene.CreateGameObject("MechOrb_LightningBall", root);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    // The orb hovers without gravity, and its rotation is frozen so that contacts cannot turn it.
    Body(*go, 0.0f, 0.7f, 0.0f, 0.0f)->SetFreezeRotation(true);
    auto* orb = go->AddComponent<MechOrb_LightningBall>();
    orb->Init(at, {0.0f, 6.0f, 5.0f, 30.0f, 10.0f});
    // The driver sits on the root and not on the orb, so it is not among the children that Place
    // searches.
    root->gameObject()->AddComponent<OrbDriver>()->orb = orb;
    return orb;
}

// Makes five points with a ray each. pointList and SR_PointList are filled in step, so one index
// names a point and its ray in both.
BounceChainingBeam* PlaceBeam(engine::Scene& scene, engine::Transform* root, engine::Vec2 at) {
    engine::GameObject* go = scene.CreateGameObject("BounceChainingBeam", root);
    auto* beam = go->AddComponent<BounceChainingBeam>();
    beam->TF_Container = go->transform();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* p = scene.CreateGameObject("Point" + std::to_string(i), go->transform());
        // Each point draws the beam ahead of it; the next point lies on the edge it meets.
        engine::GameObject* ray = scene.CreateGameObject("Ray", p->transform());
        auto* sr = Picture(*ray, "bounce_beam", 30, true);
        sr->drawMode = engine::SpriteDrawMode::Tiled;
        sr->size = {60.0f, 0.6f};
        // Half the ray's length of 60: a centred picture then reaches from 0 to 60 along the
        // point's own x axis, and turning the point swings the beam around its start.
        ray->transform()->SetLocalPosition({30.0f, 0.0f, 0.0f});
        Picture(*p, "bounce_beam_spark", 31, true);
        beam->pointList.push_back(p->transform());
        beam->SR_PointList.push_back(sr);
    }
    // Only the first point gets a place and a direction (35 degrees); the others stay at their
    // defaults until the beam script places them.
    beam->pointList[0]->SetPosition({at.x, at.y, 0.0f});
    beam->pointList[0]->SetRotation(35.0f);
    return beam;
}

ElectricChainMech* PlaceChain(engine::Scene& scene, engine::Transform* root, engine::Vec2 at) {
    engine::GameObject* go = scene.CreateGameObject("ElectricChainMech", root);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    // The lines first: the mech takes the line height when it wakes.
    std::array<ElectricLineList, ElectricChainMech::kBalls> lines{};
    for (int i = 0; i < ElectricChainMech::kBalls; ++i) {
        engine::GameObject* anchor = scene.CreateGameObject("ElectricLine" + std::to_string(i), go->transform());
        engine::GameObject* effect = scene.CreateGameObject("Effect", anchor->transform());
        // Width 0 keeps a line invisible until it is stretched; 1.2 is the height that the mech
        // reads when it wakes.
        effect->transform()->SetLocalScale({0.0f, 1.2f, 1.0f});
        lines[static_cast<size_t>(i)] = {anchor->transform(), Picture(*effect, "chain_lightning_line", 28, true),
                                         effect->transform()};
    }
    // Inactive from here until the lines and balls are assigned, so the mech does not wake with
    // empty lists.
    go->SetActive(false);
    auto* mech = go->AddComponent<ElectricChainMech>();
    mech->electricLineList = lines;
    for (int i = 0; i < ElectricChainMech::kBalls; ++i) {
        engine::GameObject* ball = scene.CreateGameObject("ElectricChainer" + std::to_string(i), go->transform());
        // Balls 0, 1 and 2 start at x offsets -2, 0 and +2, in a row 6 units above the given
        // point.
        ball->transform()->SetPosition({at.x + static_cast<float>(i) * 2.0f - 2.0f, at.y + 6.0f, 0.0f});
        Body(*ball, 0.0f, 0.45f, 3.0f, 0.6f);
        Picture(*ball, "chain_ball", 29);
        mech->SCRT_ElectricChainerList[static_cast<size_t>(i)] = ball->AddComponent<ElectricChainer>();
    }
    go->SetActive(true);
    return mech;
}

Robot_B01B_Bounce* PlaceRobot(engine::Scene& scene, engine::Transform* root, engine::Vec2 at) {
    engine::GameObject* go = scene.CreateGameObject("Robot_B01B_Bounce", root);
    // With a collider radius of 0.8, a centre 1 unit up leaves a gap of 0.2 above the floor, so
    // the robot does not start inside it.
    go->transform()->SetPosition({at.x, at.y + 1.0f, 0.0f});
    // Held inactive until robot->at is set, so the script wakes with its animator in place.
    go->SetActive(false);
    Body(*go, 1.5f, 0.8f, 0.3f, 0.55f);
    engine::GameObject* stand = scene.CreateGameObject("Stand", go->transform());
    stand->transform()->SetLocalPosition({0.0f, 0.2f, 0.0f});
    Picture(*stand, "bounce_robot", 27);
    engine::GameObject* ball = scene.CreateGameObject("Ball", go->transform());
    Picture(*ball, "bounce_robot_ball", 27);
    ball->SetActive(false);
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(FighterContent::Library().FindController("Robot_B01B_Bounce"));
    auto* robot = go->AddComponent<Robot_B01B_Bounce>();
    robot->at = anim;
    go->SetActive(true);
    return robot;
}

}  // namespace

MachineShowcase::Machines MachineShowcase::Place(engine::Scene& scene, engine::Vec2 around) {
    Machines m;
    // The second call ends in this branch: the machines stay where the first call put them, and
    // the new `around` is ignored.
    if (engine::GameObject* old = scene.Find(kRootName)) {
        engine::Transform* t = old->transform();
        // Searches direct children only, which is enough because each machine's script sits
        // directly under the root. A later match would replace an earlier one, but the build makes
        // one of each. A type that is not found leaves its pointer null.
        auto first = [&]<typename T>(T*& out) {
            for (engine::Transform* c : t->children()) {
                if (T* found = c->gameObject()->GetComponent<T>()) out = found;
            }
        };
        first(m.orb);
        first(m.beam);
        first(m.chain);
        first(m.robot);
        first(m.shield);
        return m;
    }
    engine::Transform* root = scene.CreateGameObject(kRootName)->transform();
    // The offsets spread the machines along x: beam -8, orb -3, chain +6 (its balls from 4 to 8)
    // and robot +10.
    m.orb = PlaceOrb(scene, root, {around.x - 3.0f, around.y + 6.0f});
    m.beam = PlaceBeam(scene, root, {around.x - 8.0f, around.y + 1.0f});
    m.chain = PlaceChain(scene, root, {around.x + 6.0f, around.y});
    m.robot = PlaceRobot(scene, root, {around.x + 10.0f, around.y});
    m.shield = scene.CreateGameObject("BlasterShield", root)->AddComponent<BlasterShield>();
    return m;
}
