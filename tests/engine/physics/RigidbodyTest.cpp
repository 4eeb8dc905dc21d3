/*
 * Checks how rigidbodies move and report contacts, mostly against numbers that can be worked out
 * by hand from the 0.02 s step. Each test builds a few objects through the fixture, runs a set
 * number of frames and compares body, transform and log. Much of it concerns the two-way link
 * between transform and body: physics writes poses to transforms, while game code may move, mirror
 * or reparent the motion from above. Contacts are counted exactly, so a duplicate enter or a false
 * exit fails too.
 */
#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "tests/engine/physics/PhysicsFixture.hpp"

using namespace engine;
using physics_test::ContactLog;

namespace {

class Rigidbody : public physics_test::PhysicsTest {
protected:
    GameObject* Floor() {
        GameObject* floor = Make("Floor", {0, -0.5f});
        floor->SetTag("Floor");
        Box(floor, {100, 1}, false);
        return floor;
    }
};

}  // namespace

TEST_F(Rigidbody, GravityScaleSetsTheFall) {
    // 50 frames are one second, so the speed equals 9.81 times the scale. Starting at 100 with no
    // floor leaves the fall unobstructed, and each faller is switched off before the next starts
    // in the same place.
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        GameObject* go = Make("Faller", {0, 100});
        Rigidbody2D* rb = Body(go, scale);
        Box(go, {1, 1}, false);
        Frames(50);
        EXPECT_NEAR(rb->velocity().y, -9.81f * scale, 1e-3f);
        EXPECT_NEAR(go->transform()->position().y, rb->position().y, 1e-6f);
        go->SetActive(false);
    }
}

TEST_F(Rigidbody, DragSlowsByBox2DDamping) {
    GameObject* go = Make("Slider", {0, 0});
    Rigidbody2D* rb = Body(go);
    rb->SetDrag(2.0f);
    rb->SetVelocity({10, 0});
    Frames(25);
    // Each step divides the speed by 1 + 0.02 * 2 = 1.04. After 25 steps 10 has dropped to about
    // 3.75.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 0.02f * 2.0f), 25.0f), 1e-3f);
}

TEST_F(Rigidbody, SlowMotionStepMovesByTheScaledStep) {
    Time::timeScale = 0.02f;
    // The fixed step shrinks with the time scale, so a 0.02 s frame still holds exactly one step.
    // The shot then moves 0.012 right and 0.002 down.
    Time::fixedDeltaTime = 0.02f * Time::timeScale;  // 0.0004 scaled seconds
    GameObject* go = Make("Shot", {1, 2});
    Rigidbody2D* rb = Body(go);
    rb->SetVelocity({30, -5});
    Frames(1);
    EXPECT_EQ(loop.stepsLastFrame(), 1);
    EXPECT_NEAR(go->transform()->position().x, 1.0f + 0.0004f * 30.0f, 1e-6f);
    EXPECT_NEAR(go->transform()->position().y, 2.0f - 0.0004f * 5.0f, 1e-6f);
}

TEST_F(Rigidbody, KinematicDynamicSwitchKeepsPositionAndContacts) {
    GameObject* zone = Make("Zone", {0, 5});
    Body(zone);  // Box2D pairs a kinematic body only with dynamic ones
    // The zone spans y from -5 to 15, so the blade is inside from the start and stays there. One
    // enter and no exit prove that switching the body type did not drop and remake the contact.
    Box(zone, {4, 20}, true);
    Listen(zone);
    GameObject* blade = Make("Blade", {0, 10});
    Rigidbody2D* rb = Body(blade, 1.0f);
    Box(blade, {0.5f, 0.5f}, false);
    Frames(10);
    Vec2 before = rb->position();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // Without this the kinematic body would keep its falling speed and move on, since gravity is
    // not what carries it.
    rb->SetVelocity({});
    EXPECT_EQ(rb->position(), before);
    Frames(10);
    EXPECT_NEAR(blade->transform()->position().y, before.y, 1e-5f);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Frames(1);
    EXPECT_LT(blade->transform()->position().y, before.y);
    EXPECT_NEAR(blade->transform()->position().x, 0.0f, 1e-5f);
    // Box2D treats a kinematic body as having no mass, so the value has to come back with the
    // dynamic type.
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
    EXPECT_EQ(Count("TriggerEnter:Zone<-Blade"), 1);
    EXPECT_EQ(Count("TriggerExit:Zone<-Blade"), 0);
}

TEST_F(Rigidbody, WritingTheTransformTeleportsKeepingVelocity) {
    GameObject* hurt = Make("Hurt", {20, 0});
    Box(hurt, {2, 2}, true);
    Listen(hurt);
    GameObject* root = Make("Root", {0, 0});
    GameObject* shot = Make("Shot", {0, 0}, root->transform());
    Rigidbody2D* rb = Body(shot);
    Box(shot, {0.5f, 0.5f}, true);
    rb->SetVelocity({1, 0});
    Frames(5);
    root->transform()->SetLocalPosition({20, 0});  // an ancestor moves
    // Five frames at 1 per second gave 0.1, and the move adds 20. The body is read before another
    // frame runs, so it must already reflect the ancestor's move. The next step adds 0.02.
    EXPECT_NEAR(rb->position().x, 20.1f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(shot->transform()->position().x, 20.12f, 1e-4f);
    EXPECT_FLOAT_EQ(rb->velocity().x, 1.0f);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Shot"), 1);
}

TEST_F(Rigidbody, MirroredFighterCarriesItsOffsetColliderOnTheMirroredSide) {
    GameObject* left = Make("ProbeLeft", {-1.5f, 0});
    Box(left, {0.4f, 0.4f}, true);
    GameObject* right = Make("ProbeRight", {1.5f, 0});
    Box(right, {0.4f, 0.4f}, true);
    Listen(left);
    Listen(right);
    GameObject* fighter = Make("Fighter", {0, 0});
    fighter->transform()->SetLocalScale({-1, 1, 1});
    Body(fighter);
    GameObject* hand = Make("Hand", {0.5f, 0}, fighter->transform());
    BoxCollider2D* zone = Box(hand, {0.5f, 0.5f}, true);
    // The hand at 0.5 plus the offset of 1 puts the zone 1.5 from the fighter, right on one of the
    // probes. The parent's flip must mirror both parts of that sum to land on the left one.
    zone->SetOffset({1.0f, 0});
    Frames(1);
    EXPECT_EQ(Count("TriggerEnter:ProbeLeft<-Hand"), 1);
    EXPECT_EQ(Count("TriggerEnter:ProbeRight<-Hand"), 0);
    // Only the scale changes, not the position, yet a single frame must end the old overlap and
    // begin the new one.
    fighter->transform()->SetLocalScale({1, 1, 1});  // turns round
    Frames(1);
    EXPECT_EQ(Count("TriggerExit:ProbeLeft<-Hand"), 1);
    EXPECT_EQ(Count("TriggerEnter:ProbeRight<-Hand"), 1);
}

TEST_F(Rigidbody, MirroredParentTurnsItsBodyTheWayBox2DDoes) {
    GameObject* fighter = Make("Fighter", {0, 0});
    fighter->transform()->SetLocalScale({-1, 1, 1});
    GameObject* limb = Make("Limb", {0, 0}, fighter->transform());
    Rigidbody2D* rb = Body(limb);
    Box(limb, {1, 0.2f}, false);
    // No damping, so the turn stays at exactly 90 degrees per second.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);  // counter-clockwise as drawn
    Frames(25);
    // Half a second at 90 degrees per second: drawn turned by 45, so its local angle is -45.
    EXPECT_NEAR(rb->rotation(), 45.0f, 0.05f);
    EXPECT_NEAR(limb->transform()->localRotation(), -45.0f, 0.05f);
    // Turning (1, 0) by the local -45 gives (0.71, -0.71), and the parent's flip makes it (-0.71,
    // -0.71).
    Vec2 tip = limb->transform()->TransformPoint({1, 0});
    EXPECT_NEAR(tip.x, -std::cos(Mathf::PI / 4), 1e-3f);
    EXPECT_NEAR(tip.y, -std::sin(Mathf::PI / 4), 1e-3f);
}

TEST_F(Rigidbody, BouncinessGivesTheBounceVelocityInCollisionEnter) {
    Floor();
    for (float bounciness : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(bounciness);
        log.clear();
        GameObject* ball = Make("Ball" + std::to_string(bounciness), {0, 5});
        Rigidbody2D* rb = Body(ball, 1.0f);
        auto* c = ball->AddComponent<CircleCollider2D>();
        c->SetRadius(0.25f);
        c->SetMaterial({0.4f, bounciness});
        ContactLog* listener = Listen(ball);
        Vec2 ownVelocity;
        // The velocity is taken inside the callback, because by the end of the 60 frames gravity
        // and later bounces have changed it.
        listener->onCollision = [&](const std::string& kind, const Collision2D&) {
            if (kind == "CollisionEnter") ownVelocity = rb->velocity();
        };
        Frames(60);
        ASSERT_GE(listener->collisions.size(), 1u);
        const Collision2D& hit = listener->collisions.front();
        float impact = hit.relativeVelocity.y;  // the floor rises towards the ball
        // The centre falls from 5 to 0.25, the ball's radius, so 4.75 in all and an impact of
        // about 9.65. With bounciness 0.5 the ball should leave at about 4.8.
        EXPECT_NEAR(impact, std::sqrt(2.0f * 9.81f * 4.75f), 0.4f);
        EXPECT_NEAR(ownVelocity.y, bounciness * impact, 0.1f + 0.05f * impact);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_GE(hit.contactCount, 1);
        EXPECT_EQ(hit.gameObject()->name(), "Floor");
        EXPECT_EQ(hit.ownRigidbody, rb);
        ball->SetActive(false);
    }
}

TEST_F(Rigidbody, FloorSensorEdgeReportsLandingAndTakeOff) {
    Floor();
    GameObject* fighter = Make("Fighter", {0, 3});
    Rigidbody2D* rb = Body(fighter, 1.0f);
    rb->SetFreezeRotation(true);
    // The offset puts the bottom of the 2 high box at the fighter's origin, so standing on the
    // floor means y near 0.
    Box(fighter, {0.8f, 2.0f}, false)->SetOffset({0, 1});
    GameObject* sensor = Make("Sensor", {0, 0}, fighter->transform());
    auto* edge = sensor->AddComponent<EdgeCollider2D>();
    // The edge lies 0.05 below the feet, so it reaches into the floor while the fighter stands and
    // leaves it soon after a jump.
    edge->SetPoints({{-0.3f, -0.05f}, {0.3f, -0.05f}});
    edge->SetIsTrigger(true);
    Listen(sensor);
    Frames(60);
    EXPECT_EQ(Count("TriggerEnter:Sensor<-Floor"), 1);
    EXPECT_NEAR(fighter->transform()->position().y, 0.0f, 0.05f);
    // In 10 frames this lifts the fighter about 1.4, well clear of the floor.
    rb->SetVelocity({0, 8});
    Frames(10);
    EXPECT_EQ(Count("TriggerExit:Sensor<-Floor"), 1);
}

TEST_F(Rigidbody, BodyBelowAMovingBodyKeepsItsOwnMotion) {
    GameObject* root = Make("Root", {0, 0});
    Body(root)->SetVelocity({10, 0});
    GameObject* part = Make("Part", {0, 1}, root->transform());
    Rigidbody2D* rb = Body(part);
    Frames(10);
    EXPECT_NEAR(root->transform()->position().x, 2.0f, 1e-4f);
    // The root has moved 2 to the right while the part stayed in place, so the part's local x has
    // become -2.
    EXPECT_NEAR(part->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->position().x, 0.0f, 1e-4f);
    // Game code moving the root still takes the part along.
    root->transform()->SetLocalPosition({-5, 0});
    Frames(1);
    // The local -2 is added to the root's new -5. The root's own step in this frame does not carry
    // the part along.
    EXPECT_NEAR(part->transform()->position().x, -7.0f, 1e-4f);
}

TEST_F(Rigidbody, RestingKinematicBodyStartsAgainWhenGivenAVelocity) {
    GameObject* probe = Make("Probe", {2.6f, 0});
    Body(probe);
    Box(probe, {0.5f, 0.5f}, true);
    Listen(probe);
    GameObject* go = Make("Platform", {0, 0});
    Rigidbody2D* rb = Body(go);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    Box(go, {1, 1}, false);
    // Leaves the platform at rest for a few frames first, so the later velocity has to set an idle
    // body moving.
    Frames(5);
    rb->SetVelocity({5, 0});
    Frames(10);
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-4f);
    rb->SetAngularVelocity(45);
    Frames(10);
    EXPECT_NEAR(rb->rotation(), 9.0f, 1e-3f);
    // The probe's left side is at 2.35. The platform's right side is at 1.5 after the first 10
    // moving frames and reaches it only in the second 10, while the body also turns.
    EXPECT_EQ(Count("TriggerEnter:Probe<-Platform"), 1);
}
