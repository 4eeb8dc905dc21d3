/*
 * Gives the physics tests a small world to step by hand and a log of what touched what. The
 * fixture joins a scene, a physics world and a main loop; its helpers create objects, and Frames
 * moves everything on in steps of 0.02 s. Listeners attached by Listen write into the fixture's
 * one log, so a test can check counts across several objects after the frames have run. Static
 * engine state is reset around each test, so tests do not depend on their order.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace physics_test {

/// Writes every contact hook call as "Kind:self<-other" into a shared log.
class ContactLog final : public engine::Behaviour {
public:
    // The log is borrowed and must stay alive as long as hooks can be called.
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    // Both callbacks are optional and run after the entry has been logged, so a test can look at
    // live state in the middle of a dispatch.
    std::function<void(const std::string& kind, engine::Collider2D& other)> onTrigger;
    std::function<void(const std::string& kind, const engine::Collision2D& c)> onCollision;
    // Enter, stay and exit are kept together in order of arrival, so front() is the first contact
    // reported.
    std::vector<engine::Collision2D> collisions;

    void OnTriggerEnter2D(engine::Collider2D& o) override { Trigger("TriggerEnter", o); }
    void OnTriggerStay2D(engine::Collider2D& o) override { Trigger("TriggerStay", o); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Trigger("TriggerExit", o); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Collide("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Collide("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Collide("CollisionExit", c); }

    int Count(const std::string& kind) const {
        int n = 0;
        // Counts entries of this object against anything: "TriggerEnter" on Hurt matches
        // "TriggerEnter:Hurt<-Shot". Matching goes by name, so objects that share a name are
        // counted together.
        std::string prefix = kind + ":" + gameObject()->name() + "<-";
        for (auto& s : *log_) n += s.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void Trigger(const std::string& kind, engine::Collider2D& o) {
        log_->push_back(kind + ":" + gameObject()->name() + "<-" + o.gameObject()->name());
        if (onTrigger) onTrigger(kind, o);
    }
    void Collide(const std::string& kind, const engine::Collision2D& c) {
        log_->push_back(kind + ":" + gameObject()->name() + "<-" + c.gameObject()->name());
        collisions.push_back(c);
        if (onCollision) onCollision(kind, c);
    }
    std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : physics(scene), loop(scene) {
        // Runs before any frame, so that time or layer settings changed by an earlier test do not
        // leak in.
        engine::Time::Reset();
        engine::Physics2D::ResetLayerCollisions();
        loop.AddSystem(&physics);
    }
    ~PhysicsTest() override { engine::Physics2D::ResetLayerCollisions(); }

    void Frames(int n) {
        // Fifty frames make one second at normal time scale.
        for (int i = 0; i < n; ++i) loop.Frame(0.02f);
    }

    engine::GameObject* Make(const std::string& name, engine::Vec2 at, engine::Transform* parent = nullptr) {
        engine::GameObject* go = scene.CreateGameObject(name, parent);
        // The position is local, so with a parent it is relative to that parent, including its
        // scale.
        go->transform()->SetLocalPosition(at);
        return go;
    }

    /// A dynamic body with a box, gravity off unless asked.
    engine::Rigidbody2D* Body(engine::GameObject* go, float gravityScale = 0.0f) {
        // No collider is added here; a test that needs contacts adds one with Box or AddComponent.
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(gravityScale);
        return rb;
    }

    engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vec2 size, bool trigger) {
        auto* c = go->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }

    ContactLog* Listen(engine::GameObject* go) { return go->AddComponent<ContactLog>(&log); }

    int Count(const std::string& entry) const {
        // Compares the whole entry, both names included, unlike ContactLog::Count, which leaves
        // the other side open.
        int n = 0;
        for (auto& s : log) n += s == entry ? 1 : 0;
        return n;
    }

    // Declared before physics and loop because both are constructed from it; members are also
    // destroyed in reverse, so the scene outlives them.
    engine::Scene scene;
    engine::Physics2D physics;
    engine::MainLoop loop;
    std::vector<std::string> log;
};

}  // namespace physics_test
