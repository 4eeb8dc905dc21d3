/*
 * Times a physics step over a crowded field whose shapes keep changing. Arena builds the floor,
 * fighters and shots in a scene of its own and keeps pointers to the parts that Drive alters. Each
 * iteration calls Drive with a rising step number and then PhysicsStep, so the cost of the changes
 * is timed along with the step. Which layers meet is state shared through Physics2D's static
 * functions, so Arena resets it both when it is built and when it is destroyed.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using namespace engine;

constexpr int kFighters = 50;
constexpr int kProjectiles = 300;
constexpr int kFloor = 0, kBody = 8, kSensor = 9, kEnemyHurt = 10, kPlayerHurt = 11, kHostile = 12, kPlayers = 13;

// Hurt boxes hear their hits, as the game's do.
class HitCounter final : public Behaviour {
public:
    int hits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

// Closes the layer to all others first and then opens the listed ones; the other order would close
// them again. Where both layers of a pair get a call, as kHostile and kPlayerHurt do, each lists
// the other, so the pair stays open whichever call comes last.
void OnlyMeets(int layer, std::initializer_list<int> others) {
    for (int l = 0; l < Physics2D::kLayerCount; ++l) Physics2D::IgnoreLayerCollision(layer, l, true);
    for (int l : others) Physics2D::IgnoreLayerCollision(layer, l, false);
}

struct Arena {
    // Declared before the physics, which takes a reference to it: members are built in this order
    // and destroyed in reverse, so the scene outlives its user.
    Scene scene;
    Physics2D physics{scene};
    // These pointers do not own anything; they point to components of objects created in the scene
    // and are valid only while it lives.
    std::vector<Rigidbody2D*> fighters;
    std::vector<Transform*> pivots;
    std::vector<BoxCollider2D*> zones;
    std::vector<Rigidbody2D*> shots;

    explicit Arena(bool ragdolls) {
        Physics2D::ResetLayerCollisions();
        OnlyMeets(kBody, {kFloor});
        OnlyMeets(kSensor, {kFloor});
        OnlyMeets(kEnemyHurt, {kPlayers});
        OnlyMeets(kPlayerHurt, {kHostile});
        OnlyMeets(kHostile, {kPlayerHurt});
        OnlyMeets(kPlayers, {kEnemyHurt, kFloor});
        // The fixed seed gives each run the same shots, so timings can be compared.
        Random rng(11);

        GameObject* floor = scene.CreateGameObject("Floor");
        floor->SetTag("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0.
        floor->transform()->SetLocalPosition({0, -0.5f});
        floor->AddComponent<BoxCollider2D>()->SetSize({200, 1});

        for (int i = 0; i < kFighters; ++i) {
            GameObject* f = scene.CreateGameObject("Fighter" + std::to_string(i));
            f->SetLayer(kBody);
            // Fighters stand 2 apart from x = -50 to 48. The body box is 2 high with its centre 1
            // above the origin, so its lower edge starts at 0.02, just clear of the floor.
            f->transform()->SetLocalPosition({-50.0f + 2.0f * i, 0.02f});
            f->transform()->SetLocalScale({i % 2 ? -1.0f : 1.0f, 1, 1});
            auto* rb = f->AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            auto* body = f->AddComponent<BoxCollider2D>();
            body->SetSize({0.8f, 2.0f});
            body->SetOffset({0, 1});
            fighters.push_back(rb);

            GameObject* hurt = scene.CreateGameObject("HitBox", f->transform());
            // Fighter 0 takes the player's part, and its hurt box meets the attack zones. The
            // other 49 meet the shots instead.
            hurt->SetLayer(i == 0 ? kPlayerHurt : kEnemyHurt);
            hurt->transform()->SetLocalPosition({0, 1});
            auto* hb = hurt->AddComponent<BoxCollider2D>();
            hb->SetIsTrigger(true);
            hb->SetSize({1.5f, 2.2f});
            hb->SetContactOrder(1);
            hurt->AddComponent<HitCounter>();

            GameObject* pivot = scene.CreateGameObject("AttackZone", f->transform());
            pivot->transform()->SetLocalPosition({0, 1});
            GameObject* zoneObj = scene.CreateGameObject("Zone", pivot->transform());
            zoneObj->SetLayer(kHostile);
            // At its first width of 3 the zone reaches from -3 to 0, so it ends at the pivot and
            // swings round it like an arm when the pivot turns.
            zoneObj->transform()->SetLocalPosition({-1.5f, 0});
            auto* zone = zoneObj->AddComponent<BoxCollider2D>();
            zone->SetIsTrigger(true);
            zone->SetSize({3, 1});
            pivots.push_back(pivot->transform());
            zones.push_back(zone);

            GameObject* sensor = scene.CreateGameObject("Sensor", f->transform());
            sensor->SetLayer(kSensor);
            auto* edge = sensor->AddComponent<EdgeCollider2D>();
            // The line lies 0.05 below the fighter's origin, so it dips into the floor while the
            // fighter stands on it.
            edge->SetPoints({{-0.3f, -0.05f}, {0.3f, -0.05f}});
            edge->SetIsTrigger(true);
            if (ragdolls) AddRagdoll(f);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            GameObject* p = scene.CreateGameObject("Shot" + std::to_string(i));
            p->SetLayer(kPlayers);
            p->transform()->SetLocalPosition({rng.Range(-50.0f, 50.0f), rng.Range(0.5f, 6.0f)});
            auto* rb = p->AddComponent<Rigidbody2D>();
            // Without gravity the shots keep their height apart from their own small vertical
            // speed, and do not sink out of the fight.
            rb->SetGravityScale(0);
            rb->SetVelocity({rng.Range(-8.0f, 8.0f), rng.Range(-1.0f, 1.0f)});
            auto* c = p->AddComponent<CircleCollider2D>();
            c->SetIsTrigger(true);
            c->SetRadius(0.3f);
            shots.push_back(rb);
        }
    }
    ~Arena() { Physics2D::ResetLayerCollisions(); }

    // Six kinematic parts that follow the fighter until its ragdoll switches on.
    void AddRagdoll(GameObject* fighter) {
        // The first position in the list becomes the hub, and the five parts after it are hinged
        // to it. With 50 fighters that adds 300 bodies and 250 joints.
        Rigidbody2D* pelvis = nullptr;
        const Vec2 at[] = {{0, 1.2f}, {0, 2.2f}, {-0.4f, 1.7f}, {0.4f, 1.7f}, {-0.2f, 0.6f}, {0.2f, 0.6f}};
        for (Vec2 p : at) {
            GameObject* part = scene.CreateGameObject("Part", fighter->transform());
            part->SetLayer(kBody);
            part->transform()->SetLocalPosition(p);
            auto* rb = part->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            auto* c = part->AddComponent<CircleCollider2D>();
            c->SetRadius(0.25f);
            // The circles are off, so the parts weigh on the step as bodies and joints and not
            // through contacts of their own.
            c->SetEnabled(false);
            if (!pelvis) {
                pelvis = rb;
                continue;
            }
            auto* h = part->AddComponent<HingeJoint2D>();
            h->SetConnectedBody(pelvis);
            h->SetLimits(-60, 60);
            h->SetUseLimits(true);
        }
    }

    // What the game does between steps: zones swing and resize, fighters run and turn round,
    // projectiles fly back and forth over the field.
    void Drive(long step) {
        // The index shifts the phase so that the zones do not turn in unison. At step 10, zone 3
        // gets (70 + 39) % 90 = 19 degrees.
        for (size_t i = 0; i < pivots.size(); ++i)
            pivots[i]->SetLocalRotation(static_cast<float>((step * 7 + i * 13) % 90));
        if (step % 10 == 0) {
            for (size_t i = 0; i < zones.size(); ++i)
                zones[i]->SetSize({2.0f + static_cast<float>((step / 10 + i) % 3), 1.0f});
        }
        if (step % 50 == 0) {
            float dir = (step / 50) % 2 ? -1.0f : 1.0f;
            for (Rigidbody2D* rb : fighters) {
                // The run turns round every 50 steps, which is one second, so fighters do not
                // drift off the field. The vertical speed is kept, so a fall is not cut short. The
                // scale is the opposite of the direction because the zones sit on the negative
                // side and should point ahead.
                rb->SetVelocity({3.0f * dir, rb->velocity().y});
                rb->transform()->SetLocalScale({-dir, 1, 1});
            }
        }
        // Half a second at no more than 8 sideways takes a shot at most 4 units before it comes
        // back.
        if (step % 25 == 0) {
            for (Rigidbody2D* rb : shots) rb->SetVelocity(rb->velocity() * -1.0f);
        }
    }
};

}  // namespace

// One physics step of a busy fight: 50 fighters (body box, hurt box, attack zone, floor sensor)
// and 300 projectile triggers over a floor.
// With range 1 every fighter also carries its six kinematic ragdoll parts.
static void BM_PhysicsStepFight(benchmark::State& state) {
    Time::Reset();
    Arena arena(state.range(0) != 0);
    long step = 0;
    // These untimed steps let the fighters settle and first contacts form. The timed loop carries
    // on from step 50, so the pattern of changes is not restarted.
    for (; step < 50; ++step) {
        arena.Drive(step);
        arena.physics.PhysicsStep(0.02f);
    }
    for (auto _ : state) {
        arena.Drive(step++);
        arena.physics.PhysicsStep(0.02f);
    }
    // Both counters are read once after the last step, so the touching pairs are a snapshot and
    // not an average.
    state.counters["touching"] = arena.physics.touchingPairCount();
    state.counters["bodies"] = arena.physics.bodyCount();
}
BENCHMARK(BM_PhysicsStepFight)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
