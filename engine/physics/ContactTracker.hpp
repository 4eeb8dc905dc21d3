#pragma once
// Internal to engine/physics: Box2D's contact callbacks, the pairs of touching colliders and the
// events of a step. Callbacks only record; behaviours hear of it in Dispatch, after the step.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

class Behaviour;
class GameObject;

/// The behaviours on an object that hear contacts (physics components excluded) and the union of
/// the contact hooks they override, cached until the object gains a component.
void RefreshReceivers(GameObject* go, std::vector<Behaviour*>& list, size_t& cachedCount, unsigned& wants);

class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Contacts that end while fixtures are destroyed in this scope end for good (exits now);
    /// others (a body changing type or leaving the simulation) may resume at the next step.
    void BeginDestroy() { ++destroying_; }
    void EndDestroy() { --destroying_; }

    void BeginStep();
    /// Turns the step into events and sends them, with the exits queued since the last dispatch.
    void Dispatch();
    /// Drops every trace of a collider that is going away; nothing more is sent about it.
    void Forget(const Collider2D* c);
    void ForgetBody(const Rigidbody2D* rb);
    int touchingPairs() const;

private:
    enum class Kind : unsigned char { Enter, Stay, Exit };

    struct Pair {
        Collider2D* a = nullptr;  // lower serial
        Collider2D* b = nullptr;
        Rigidbody2D* rbA = nullptr;
        Rigidbody2D* rbB = nullptr;
        uint64_t key = 0;
        b2Contact* contact = nullptr;  // one touching contact of the pair, null when unknown
        Vec2 impactVelocity;           // b's body velocity minus a's when it began
        int count = 0;                 // touching Box2D contacts (edge chains have several)
        bool trigger = false;
        bool reported = false;  // its enter went out, so an exit is owed
        bool endPending = false;
        bool dead = false;
    };

    struct Event {
        Kind kind = Kind::Stay;
        bool trigger = false;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        Rigidbody2D* rbA = nullptr;
        Rigidbody2D* rbB = nullptr;
        int pair = -1;  // enter and stay: index into pairs_; exit: -1
        Vec2 relVel;    // b's body velocity minus a's
        Vec2 normal;    // from a to b
        int pointCount = 0;
        Vec2 points[2];
        float separations[2] = {0.0f, 0.0f};
    };

    int Find(b2Contact* contact, Collider2D*& a, Collider2D*& b, uint64_t& key) const;
    void Finalize(int index);
    Event MakeEvent(Kind kind, Pair& p, int index);
    void FillContact(Event& e, Pair& p);
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, bool sideA);
    /// Some behaviour on either side overrides the stay hook of this pair's kind.
    bool HearsStay(const Pair& p) const;
    void Compact();

    std::vector<Pair> pairs_;  // in order of beginning
    std::unordered_map<uint64_t, int> index_;
    size_t stepStart_ = 0;
    std::vector<Event> events_;
    std::vector<Event> exits_;
    int destroying_ = 0;
    bool dispatching_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
