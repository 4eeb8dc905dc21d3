/*
 * Checks the physics side of the pool: the body and colliders of each template against its row in
 * PoolKinds(), the matrix of layers that may touch, and the contacts real overlaps give. The table
 * and matrix tests only read data. The contact tests build the pool, spawn through the generator,
 * which leaves the copy it took in its go field, put shots over a hurt box and step physics before
 * they read trigger logs or the count of touching pairs. A contact shows up only after a step, so
 * each reading follows one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/EnemySelecter.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/Pool.hpp"
#include "core/PoolKind.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "root/GameWorld.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using engine::Physics2D;

// Notes the name of the object that holds the other collider. For a hurt box on a child of the rig
// that is the child's name, not the name of the enemy's root.
class TriggerLog final : public engine::Behaviour {
public:
    std::vector<std::string> enters;
    void OnTriggerEnter2D(engine::Collider2D& other) override { enters.push_back(other.gameObject()->name()); }
};

// Finds the object that should carry a shape: the copy itself for an empty child path, else the
// child at that path. A path that leads nowhere gives null, which the caller has to check before
// use.
engine::GameObject* Holder(engine::GameObject& copy, const ShapeSpec& shape) {
    if (*shape.child == '\0') return &copy;
    engine::Transform* t = copy.transform()->Find(shape.child);
    return t ? t->gameObject() : nullptr;
}

// A stand-in for the player's hurt box: a static trigger where the player's box would be.
engine::GameObject* PlayerHurtBox(engine::Scene& scene, engine::Vec2 at) {
    engine::GameObject* go = scene.CreateGameObject("-1");
    go->SetLayer(Layers::PlayerHitBox);
    go->SetTag("Player");
    go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    // No rigidbody is added, so a contact with this box depends on the shot bringing a dynamic
    // body.
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.2f, 3.5f});
    box->SetIsTrigger(true);
    return go;
}

// Spawns kind at pos and returns the copy it took.
// Zeros, or the given leading values (a layer, an owner) and zeros after them.
engine::GameObject* SpawnAt(GameHarness& h, int kind, engine::Vec2 pos, std::vector<float> lead = {}) {
    // The length comes from the kind's row, so the spawn gets as many values as that kind
    // declares. Leading values beyond it are dropped: {-1, 0, 0, 0, 5} on a row of length 3 would
    // fill only -1, 0, 0.
    std::vector<float> data(static_cast<size_t>(PoolKinds()[static_cast<size_t>(kind)].dataLength), 0.0f);
    for (size_t i = 0; i < lead.size() && i < data.size(); ++i) data[i] = lead[i];
    // Cleared first, so that a spawn which takes no copy is not mistaken for the copy of the spawn
    // before it.
    h.generator()->go = nullptr;
    h.generator()->SpawnObj(kind, pos, data);
    return h.generator()->go;
}

// Expects a copy with TypeOfEnemy on its root, as the component is used without a null check.
engine::BoxCollider2D* HurtBoxOf(engine::GameObject* enemy) { return enemy->GetComponent<TypeOfEnemy>()->COL_HitBox; }

}  // namespace

TEST(PoolBodies, EveryTemplateCarriesTheBodyAndCollidersOfItsRowAndParksThemUnbuilt) {
    GameHarness h;
    h.BuildPool();
    for (const PoolKind& k : PoolKinds()) {
        // A row with amount 0 has no copy to look at.
        if (k.amount == 0) continue;
        SCOPED_TRACE(k.kind);
        engine::GameObject* copy = h.Copy(k.kind, 0);
        ASSERT_NE(copy, nullptr);
        // The collider list of an enemy's row is not compared here, because the fighter's
        // colliders come from the rig.
        if (EnemySelecter::IsEnemyKind(k.classNumber)) {
            // Enemies are fighters on the rig: its body, and its hurt box on the enemies' layer.
            auto* e = copy->GetComponent<TypeOfEnemy>();
            ASSERT_NE(e, nullptr);
            ASSERT_NE(copy->GetComponent<engine::Rigidbody2D>(), nullptr);
            engine::GameObject* hurt = copy->transform()->Find("Rig/Body/Chest/HitBox")->gameObject();
            EXPECT_EQ(hurt->layer(), Layers::EnemyHitBox);
            ASSERT_NE(hurt->GetComponent<engine::BoxCollider2D>(), nullptr);
            EXPECT_TRUE(hurt->GetComponent<engine::BoxCollider2D>()->isTrigger());
            // The true argument takes in inactive objects. Parked copies are inactive, so without
            // it the loop could find nothing and pass.
            for (engine::Collider2D* c : copy->GetComponentsInChildren<engine::Collider2D>(true))
                EXPECT_FALSE(c->isBuilt());
            continue;
        }
        EXPECT_EQ(copy->layer(), k.look.layer);
        EXPECT_EQ(copy->tag(), k.look.tag);
        auto* rb = copy->GetComponent<engine::Rigidbody2D>();
        // Body::None has to mean no rigidbody component at all, not one with some neutral type.
        EXPECT_EQ(rb != nullptr, k.look.body != TemplateSpec::Body::None);
        if (rb) {
            // A row's body that is neither None nor Dynamic is expected to be kinematic.
            EXPECT_EQ(rb->bodyType(), k.look.body == TemplateSpec::Body::Dynamic ? engine::RigidbodyType2D::Dynamic
                                                                                 : engine::RigidbodyType2D::Kinematic);
            EXPECT_FLOAT_EQ(rb->gravityScale(), k.look.gravityScale);
            EXPECT_EQ(rb->freezeRotation(), k.look.freezeRotation);
        }
        std::vector<engine::Collider2D*> all = copy->GetComponentsInChildren<engine::Collider2D>(true);
        // The loop over the shapes below finds only missing or wrong colliders; the equal count is
        // what catches a surplus one.
        EXPECT_EQ(all.size(), k.look.colliders.size());
        for (engine::Collider2D* c : all) EXPECT_FALSE(c->isBuilt());
        for (const ShapeSpec& shape : k.look.colliders) {
            engine::GameObject* holder = Holder(*copy, shape);
            ASSERT_NE(holder, nullptr) << shape.child;
            // A negative childLayer means the shape has no layer of its own and takes the row's
            // layer; 0 is already a real layer number.
            EXPECT_EQ(holder->layer(), shape.childLayer >= 0 ? shape.childLayer : k.look.layer);
            engine::Collider2D* col = nullptr;
            if (shape.kind == ShapeSpec::Kind::Circle) {
                auto* circle = holder->GetComponent<engine::CircleCollider2D>();
                ASSERT_NE(circle, nullptr);
                EXPECT_FLOAT_EQ(circle->radius(), shape.radius);
                // Both collider types end up in col, so the trigger flag and contact order are
                // checked once for either shape.
                col = circle;
            } else {
                auto* box = holder->GetComponent<engine::BoxCollider2D>();
                ASSERT_NE(box, nullptr);
                col = box;
            }
            EXPECT_EQ(col->isTrigger(), shape.isTrigger);
            EXPECT_EQ(col->contactOrder(), shape.contactOrder);
        }
    }
}

// Reads the kind table alone, so it needs neither a harness nor a built pool.
TEST(PoolBodies, EveryAttackTemplateHasADynamicBody) {
    // Box2D pairs contacts only where one body is dynamic.
    for (const PoolKind& k : PoolKinds()) {
        SCOPED_TRACE(k.kind);
        bool attack = k.look.layer == Layers::HostileAttack || k.look.layer == Layers::PlayerAttack ||
                      k.look.layer == Layers::AnyAttack;
        // An attack row without colliders can touch nothing, so its body type does not matter.
        if (!attack || k.look.colliders.empty()) continue;
        EXPECT_EQ(k.look.body, TemplateSpec::Body::Dynamic) << k.name;
    }
}

TEST(PoolBodies, LayerMatrixLetsEachAttackLayerMeetOnlyItsHurtBoxesAndTheFloor) {
    GameHarness h;
    struct Case {
        int a, b;
        bool meets;
    };
    // Each row gives a pair of layers and whether they may touch. An attack is kept off the
    // fighter's own layer, such as HostileAttack on Player, because hits are meant for the hurt
    // box layer alone.
    const Case cases[] = {
        {Layers::HostileAttack, Layers::PlayerHitBox, true},
        {Layers::HostileAttack, Layers::EnemyHitBox, false},
        {Layers::PlayerAttack, Layers::EnemyHitBox, true},
        {Layers::PlayerAttack, Layers::PlayerHitBox, false},
        {Layers::AnyAttack, Layers::EnemyHitBox, true},
        {Layers::AnyAttack, Layers::PlayerHitBox, true},
        {Layers::HostileAttack, Layers::Floor, true},
        {Layers::PlayerAttack, Layers::Floor, true},
        {Layers::AnyAttack, Layers::Floor, true},
        {Layers::HostileAttack, Layers::Player, false},
        {Layers::PlayerAttack, Layers::Enemy, false},
        {Layers::AnyAttack, Layers::Default, false},
        {Layers::HostileAttack, Layers::PlayerAttack, false},
        {Layers::AnyAttack, Layers::AnyAttack, false},
        {Layers::PlayerAttack, Layers::Item, false},
        {Layers::Enemy, Layers::Floor, true},
        {Layers::Item, Layers::Floor, true},
        {Layers::Player, Layers::Enemy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " x " + std::to_string(c.b));
        // The engine answers whether a pair is ignored, so the result is negated to compare it
        // with meets. Both orders are asked, since a matrix filled on one side only would pass
        // half of the checks.
        EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(c.a, c.b), c.meets);
        EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(c.b, c.a), c.meets);
    }
}

TEST(PoolBodies, HurtBoxesMeetNoFighterLayerButStillMeetAttacksPickupsAndTheFloor) {
    GameHarness h;
    struct Case {
        int other;
        bool meets;
    };
    const Case cases[] = {
        {Layers::Player, false}, {Layers::Enemy, false}, {Layers::EnemyHitBox, false}, {Layers::PlayerHitBox, false},
        {Layers::Item, true},    {Layers::Floor, true},  {Layers::Default, true},      {Layers::Weapon, true},
    };
    // Both hurt box layers must follow the same eight rows, each asked in both orders, which makes
    // 32 checks.
    for (int hurt : {Layers::EnemyHitBox, Layers::PlayerHitBox}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(hurt) + " x " + std::to_string(c.other));
            EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(hurt, c.other), c.meets);
            EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(c.other, hurt), c.meets);
        }
    }
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::AnyAttack, Layers::EnemyHitBox));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::Player, Layers::Enemy)) << "bodies still push each other";
}

TEST(PoolBodies, FloorSensorsMeetTheFloorAlone) {
    GameHarness h;
    // The loop also reaches FloorSensor itself, so two sensors must ignore each other as well.
    for (int l = 0; l < Physics2D::kLayerCount; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(Layers::FloorSensor, l), l == Layers::Floor);
    }
}

TEST(PoolBodies, APlayerAttackOverlappingAnEnemyHurtBoxRaisesTheTriggerAHostileOneDoesNot) {
    GameHarness h;
    h.BuildPool();
    h.Spawn(0, {40.0f, 0.0f});
    engine::GameObject* enemy = h.generator()->go;
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->activeSelf());
    // Read after the spawn, since the box hangs on the rig and its world position differs from the
    // spawn point.
    engine::Vec2 hurt = HurtBoxOf(enemy)->transform()->position().xy();

    // Kind 100 (the thrown blade) sits on the player's attack layer; the arrow (kind 12) is shot on the
    // hostile one.
    for (int c = 0; c < 10; ++c) h.Copy(100, c)->AddComponent<TriggerLog>();
    // The test does not pick which copy a spawn takes, so the logs go on a whole range of copies,
    // and before the spawn, so that the first contact is not missed.
    for (int c = 0; c < 40; ++c) h.Copy(12, c)->AddComponent<TriggerLog>();
    engine::GameObject* mine = SpawnAt(h, 100, hurt);
    engine::GameObject* hostile = SpawnAt(h, 12, hurt, {Layers::HostileAttack, -999});
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(hostile, nullptr);
    // The layers are confirmed before the step. Otherwise an empty hostile log could also come
    // from a shot on the wrong layer.
    ASSERT_EQ(mine->layer(), Layers::PlayerAttack);
    ASSERT_EQ(hostile->layer(), Layers::HostileAttack);
    ASSERT_TRUE(h.StepPhysics(2));

    // The set-up names the hurt box after the character number.
    EXPECT_EQ(mine->GetComponent<TriggerLog>()->enters, std::vector<std::string>{"0"});
    // Both shots start at the same point, so the overlap is the same and the layer decides which
    // of them is told. The comparison above also demands exactly one entry.
    EXPECT_TRUE(hostile->GetComponent<TriggerLog>()->enters.empty());
}

TEST(PoolBodies, SpawningAndDeactivatingAHundredCopiesLeavesNoContacts) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    engine::Vec2 at{-60.0f, 2.0f};
    h.Spawn(0, {at.x, 0.0f});
    engine::GameObject* enemy = h.generator()->go;
    // Offset from the enemy's root to its hurt box. Moving the root to at minus this offset lands
    // the hurt box on at: with off.y = 1.5 and at.y = 2 the root goes to 0.5.
    engine::Vec3 off = HurtBoxOf(enemy)->transform()->position() - enemy->transform()->position();
    enemy->transform()->SetPosition({at.x - off.x, at.y - off.y, 0.0f});
    PlayerHurtBox(h.scene(), at);
    ASSERT_TRUE(h.StepPhysics(1));
    // Pairs that touch before any shot exists. They are subtracted later, so standing contacts do
    // not count as hits.
    int before = h.world().physics().touchingPairCount();

    // 80 hostile shots meet the player's box, 20 of the player's the enemy's hurt box.
    // (the energy ball in place of the sidearm blade and kinds 118, 116 and 117 in place of the
    // small lightning ball: that one ends at its first contact)
    const int kinds[][2] = {{12, 40}, {118, 20}, {116, 10}, {117, 10}, {8, 10}, {100, 10}};
    std::vector<engine::GameObject*> spawned;
    for (const auto& [kind, count] : kinds) {
        for (int i = 0; i < count; ++i) {
            // Kind 12 is given its layer and owner, and kind 8 its own leading values; the other
            // kinds start from zeros.
            spawned.push_back(kind == 12  ? SpawnAt(h, kind, at, {Layers::HostileAttack, -999})
                              : kind == 8 ? SpawnAt(h, kind, at, {-1, 0, 0, 0, 5})
                                          : SpawnAt(h, kind, at));
        }
    }
    ASSERT_EQ(spawned.size(), 100u);
    for (engine::GameObject* go : spawned) ASSERT_NE(go, nullptr);
    ASSERT_TRUE(h.StepPhysics(1));
    // A lower bound, because one shot may touch more than one collider.
    EXPECT_GE(h.world().physics().touchingPairCount() - before, 100);

    for (engine::GameObject* go : spawned) go->SetActive(false);
    ASSERT_TRUE(h.StepPhysics(1));
    // Here the count must be exact: a single pair left over from a deactivated shot would raise it
    // above the starting value.
    EXPECT_EQ(h.world().physics().touchingPairCount(), before);
    // Walks the pool's own lists, copies 0 to count - 1 of each kind, and expects their colliders
    // to be unbuilt again as they were when parked.
    for (const auto& [kind, count] : kinds) {
        for (int c = 0; c < count; ++c) {
            engine::GameObject* go = pool.allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
            for (engine::Collider2D* col : go->GetComponentsInChildren<engine::Collider2D>(true))
                EXPECT_FALSE(col->isBuilt());
        }
    }
}
