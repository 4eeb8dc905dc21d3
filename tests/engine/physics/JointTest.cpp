/*
 * Runs joints through whole frames of the main loop and checks where the bodies end up. The
 * fixture steps the scene, the hinge and distance joint tests read poses and joint state back
 * after a fixed number of frames, and the last two tests set up their own scene, world and loop
 * instead. Joints are built during a frame and not when the component is added, so each test runs
 * at least one frame before it expects a built joint. A frame lasts 0.02 s, so 150 frames are 3
 * seconds.
 */
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "tests/engine/physics/PhysicsFixture.hpp"

using namespace engine;

namespace {

class Joints : public physics_test::PhysicsTest {
protected:
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and heights in the tests
    // read as heights above the floor. It gets no rigidbody and so stays put.
    void Floor() {
        GameObject* floor = Make("Floor", {0, -0.5f});
        Box(floor, {100, 1}, false);
    }

    struct Part {
        // Both pointers are borrowed: the game object holds the components. The hinge stays null
        // for the pelvis, so loops over the parts either test for it or start at index 1.
        Rigidbody2D* rb;
        HingeJoint2D* hinge;
        Vec2 anchor;  // local, on this part
    };

    // A stick figure: pelvis (the centre bone) with a head, two arms and two legs hinged to it,
    // every part a child of the fighter, kinematic until the ragdoll switches on.
    std::vector<Part> Ragdoll(GameObject* fighter, bool mirrored) {
        // The flip is set before the parts are made, so each hinge is built on an already mirrored
        // pose. With the fighter at x = 20, ArmL at local -0.4 starts at 20.4 instead of 19.6.
        if (mirrored) fighter->transform()->SetLocalScale({-1, 1, 1});
        struct Spec {
            const char* name;
            Vec2 at;
            Vec2 anchor;
        };
        // The pelvis must stay first, because the hinge loop connects the others to parts[0]. Each
        // anchor is a point in its own part's space: the head at y 2.4 with anchor -0.4 is hinged
        // at 2.0 in the fighter's space, which is 0.8 above the pelvis centre.
        const Spec specs[] = {{"Pelvis", {0, 1.2f}, {0, 0}},         {"Head", {0, 2.4f}, {0, -0.4f}},
                              {"ArmL", {-0.4f, 1.8f}, {0.1f, 0.1f}}, {"ArmR", {0.4f, 1.8f}, {-0.1f, 0.1f}},
                              {"LegL", {-0.2f, 0.6f}, {0, 0.5f}},    {"LegR", {0.2f, 0.6f}, {0, 0.5f}}};
        std::vector<Part> parts;
        for (const Spec& s : specs) {
            GameObject* go = Make(s.name, s.at, fighter->transform());
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.25f);
            // Neighbouring circles may overlap in the standing pose, so they stay off until the
            // test makes the parts dynamic.
            c->SetEnabled(false);
            parts.push_back({rb, nullptr, s.anchor});
        }
        // A second loop, so that the pelvis body exists before a hinge refers to it. The joint's
        // own anchor is set but the connected one is not; the test reads back the value the joint
        // worked out.
        for (size_t i = 1; i < parts.size(); ++i) {
            auto* h = parts[i].rb->gameObject()->AddComponent<HingeJoint2D>();
            h->SetConnectedBody(parts[0].rb);
            h->SetAnchor(parts[i].anchor);
            h->SetLimits(-60, 60);
            h->SetUseLimits(true);
            parts[i].hinge = h;
        }
        return parts;
    }
};

}  // namespace

TEST_F(Joints, SixBodyRagdollFallsAndStaysConnected) {
    Floor();
    // Both passes share one scene and floor. The fighters stand 20 apart and the first is
    // deactivated at the end of its pass, so they do not disturb each other.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        GameObject* fighter = Make(mirrored ? "FighterM" : "Fighter", {mirrored ? 20.0f : 0.0f, 3});
        Rigidbody2D* root = Body(fighter);
        // The root stays kinematic for the whole test, so it glides on at a constant speed while
        // the parts drop away from it.
        root->SetBodyType(RigidbodyType2D::Kinematic);
        std::vector<Part> parts = Ragdoll(fighter, mirrored);
        Frames(2);
        for (const Part& p : parts) {
            if (p.hinge) {
                ASSERT_TRUE(p.hinge->isBuilt());
            }
        }
        // Ragdoll on: dynamic, gravity, colliders on, a kick.
        root->SetVelocity({4, 0});
        for (const Part& p : parts) {
            p.rb->SetBodyType(RigidbodyType2D::Dynamic);
            p.rb->SetGravityScale(1);
            p.rb->gameObject()->GetComponent<CircleCollider2D>()->SetEnabled(true);
            p.rb->SetVelocity({4, 6});
        }
        Frames(150);
        // The pelvis starts at 3 + 1.2 = 4.2. Lying on the floor, its circle of radius 0.25 keeps
        // the centre a little above 0, hence the range from 0 to 1.
        Vec2 pelvis = parts[0].rb->position();
        EXPECT_LT(pelvis.y, 1.0f);  // down on the floor
        EXPECT_GT(pelvis.y, 0.0f);
        // The parts follow their own bodies, not the fighter's root running away at 4 per second.
        EXPECT_LT(std::fabs(pelvis.x - fighter->transform()->position().x), 29.0f);
        // A part sliding without friction at 4 per second would cover 12 in these 3 seconds, so 14
        // catches a body that was flung away.
        EXPECT_LT(std::fabs(pelvis.x - (mirrored ? 20.0f : 0.0f)), 14.0f);
        for (size_t i = 1; i < parts.size(); ++i) {
            // The two anchors name the same world point, once through the part and once through
            // the pelvis. Their distance is how far the hinge has been pulled apart.
            Vec2 onPart = parts[i].rb->transform()->TransformPoint(parts[i].anchor);
            Vec2 onPelvis = parts[0].rb->transform()->TransformPoint(parts[i].hinge->connectedAnchor());
            EXPECT_LT(Vec2::Distance(onPart, onPelvis), 0.05f) << parts[i].rb->gameObject()->name();
            // Box2D's limits are soft by a few degrees.
            EXPECT_GE(parts[i].hinge->jointAngle(), -64.0f);
            EXPECT_LE(parts[i].hinge->jointAngle(), 64.0f);
            EXPECT_GT(parts[i].rb->position().y, -0.05f);
        }
        fighter->SetActive(false);
    }
}

TEST_F(Joints, RagdollOffSnapsKinematicPartsBackUnderTheFighter) {
    GameObject* fighter = Make("Fighter", {0, 3});
    Rigidbody2D* root = Body(fighter);
    std::vector<Part> parts = Ragdoll(fighter, false);
    Frames(1);
    // Only the head is released. The pelvis stays kinematic, so the head swings on its hinge for
    // 10 frames and leaves its standing pose.
    parts[1].rb->SetBodyType(RigidbodyType2D::Dynamic);
    parts[1].rb->SetGravityScale(1);
    Frames(10);
    // Going back to kinematic keeps the velocity, so it is cleared before the pose is written;
    // otherwise the head would drift on from the restored place.
    parts[1].rb->SetBodyType(RigidbodyType2D::Kinematic);
    parts[1].rb->SetVelocity({});
    // The same local position that Ragdoll gave the head, so the expected height is the fighter's
    // y plus 2.4.
    parts[1].rb->transform()->SetLocalPosition({0, 2.4f});
    parts[1].rb->transform()->SetLocalRotation(0);
    root->SetVelocity({5, 0});
    Frames(10);
    // Kinematic parts below a moving body go along with it.
    EXPECT_NEAR(parts[1].rb->position().x, fighter->transform()->position().x, 1e-4f);
    EXPECT_NEAR(parts[1].rb->position().y, fighter->transform()->position().y + 2.4f, 1e-4f);
}

TEST_F(Joints, DistanceJointKeepsItsLengthOrOnlyItsMaximum) {
    for (bool maxOnly : {false, true}) {
        SCOPED_TRACE(maxOnly);
        // The second pair hangs 10 to the right, out of reach of the first, which is still in the
        // scene. In both passes anchor and bob start exactly 2 apart.
        GameObject* anchor = Make(maxOnly ? "Anchor2" : "Anchor1", {maxOnly ? 10.0f : 0.0f, 5});
        Rigidbody2D* fixed = Body(anchor);
        fixed->SetBodyType(RigidbodyType2D::Static);
        GameObject* bob = Make("Bob", {maxOnly ? 12.0f : 2.0f, 5});
        Rigidbody2D* rb = Body(bob, 1.0f);
        bob->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        auto* j = bob->AddComponent<DistanceJoint2D>();
        j->SetConnectedBody(fixed);
        // No length is set: the joint takes the 2 units between the bodies when it is built, which
        // the check on distance() confirms.
        j->SetMaxDistanceOnly(maxOnly);
        // The push goes towards the anchor, so the rope may slacken. That is why this pass checks
        // only the upper bound, while the rigid one must stay at 2 from both sides.
        if (maxOnly) rb->SetVelocity({-3, 0});
        Frames(100);
        ASSERT_TRUE(j->isBuilt());
        EXPECT_NEAR(j->distance(), 2.0f, 1e-4f);
        float d = Vec2::Distance(rb->position(), fixed->position());
        if (maxOnly) {
            EXPECT_LE(d, 2.02f);
        } else {
            EXPECT_NEAR(d, 2.0f, 0.02f);
        }
    }
}

TEST_F(Joints, JointWaitsForItsBodiesAndComesBackWithThem) {
    GameObject* a = Make("A", {0, 0});
    Rigidbody2D* ra = Body(a);
    GameObject* b = Make("B", {1, 0});
    Body(b);
    auto* h = b->AddComponent<HingeJoint2D>();
    h->SetConnectedBody(ra);
    Frames(1);
    EXPECT_TRUE(h->isBuilt());
    // No frame runs before the next check, so the joint must go at once with its connected body,
    // although its own object B is still active.
    a->SetActive(false);
    EXPECT_FALSE(h->isBuilt());
    Frames(2);
    EXPECT_FALSE(h->isBuilt());
    a->SetActive(true);
    Frames(1);
    EXPECT_TRUE(h->isBuilt());
}

// The same scene stepped twice gives the same poses, bit for bit.
TEST(PhysicsDeterminism, SameSceneSameRun) {
    auto run = [] {
        // Time and the layer collision table are static and outlive a scene, so each run resets
        // them to start from the same state.
        Time::Reset();
        Physics2D::ResetLayerCollisions();
        Scene scene;
        Physics2D physics(scene);
        MainLoop loop(scene);
        loop.AddSystem(&physics);
        GameObject* floor = scene.CreateGameObject("Floor");
        floor->transform()->SetLocalPosition({0, -0.5f});
        floor->AddComponent<BoxCollider2D>()->SetSize({100, 1});
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < 40; ++i) {
            GameObject* go = scene.CreateGameObject("B" + std::to_string(i));
            // A leaning pile: x repeats every 7 bodies and y climbs by 0.6, so body 39 starts at
            // (1.2, 24.4). Boxes and circles alternate, which gives many varied contacts where a
            // difference in solving order would show.
            go->transform()->SetLocalPosition({0.3f * (i % 7), 1.0f + 0.6f * i});
            go->transform()->SetLocalRotation(7.0f * i);
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetVelocity({0.5f * (i % 3), 0});
            if (i % 2)
                go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.3f});
            else
                go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
            bodies.push_back(rb);
        }
        for (int f = 0; f < 200; ++f) loop.Frame(0.02f);
        std::vector<float> out;
        for (Rigidbody2D* rb : bodies) {
            out.push_back(rb->position().x);
            out.push_back(rb->position().y);
            out.push_back(rb->rotation());
        }
        return out;
    };
    // Comparing the vectors uses exact float equality, with no tolerance, over x, y and rotation
    // of 40 bodies.
    EXPECT_EQ(run(), run());
}

// Either may go first: the world before its scene (harness members) or the scene before it.
TEST(PhysicsLifetime, WorldAndSceneMayEndInEitherOrder) {
    // There are no expectations inside: the test passes when both orders of destruction finish
    // without a crash. The pointers are owned by unique_ptr so that the order can be chosen
    // instead of following from the declarations.
    for (bool sceneFirst : {true, false}) {
        SCOPED_TRACE(sceneFirst);
        Time::Reset();
        auto scene = std::make_unique<Scene>();
        auto physics = std::make_unique<Physics2D>(*scene);
        MainLoop loop(*scene);
        loop.AddSystem(physics.get());
        GameObject* a = scene->CreateGameObject("A");
        auto* ra = a->AddComponent<Rigidbody2D>();
        a->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        GameObject* b = scene->CreateGameObject("B");
        b->AddComponent<Rigidbody2D>();
        b->AddComponent<BoxCollider2D>();
        b->AddComponent<HingeJoint2D>()->SetConnectedBody(ra);
        GameObject* lone = scene->CreateGameObject("Lone");
        lone->AddComponent<HingeJoint2D>();  // no body: logged, inert
        loop.Frame(0.02f);
        loop.Frame(0.02f);
        a->GetComponent<BoxCollider2D>()->SetEnabled(false);  // an exit waits for the next dispatch
        b->AddComponent<CircleCollider2D>();                  // a build waits for the next step
        if (sceneFirst) {
            scene.reset();
            physics.reset();
        } else {
            loop.RemoveSystem(physics.get());
            physics.reset();
            scene.reset();
        }
    }
}
