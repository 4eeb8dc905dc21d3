/*
 * Records Box2D contacts during a step and turns them into enter, stay and exit calls on
 * behaviours once the step is over. Box2D may report several contacts for the same two colliders,
 * so they are counted in one pair, found through a key made of both serials. BeginStep must run
 * before the world steps and Dispatch after it. Ended pairs are only marked dead, because queued
 * events refer to pairs by index; Compact removes them once no dispatch is running.
 */
#include "engine/physics/ContactTracker.hpp"

#include <algorithm>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 VelocityOf(b2Fixture* f) {
    b2Vec2 v = f->GetBody()->GetLinearVelocity();
    return {v.x, v.y};
}

Vec2 VelocityOf(const Rigidbody2D* rb) { return rb ? rb->velocity() : Vec2{}; }

// kind indexes the tables, so their order must stay that of Kind: a trigger with kind 2 gives
// kWantsTriggerExit.
unsigned HookBit(bool trigger, int kind) {
    static constexpr unsigned kTrigger[] = {Behaviour::kWantsTriggerEnter, Behaviour::kWantsTriggerStay,
                                            Behaviour::kWantsTriggerExit};
    static constexpr unsigned kCollision[] = {Behaviour::kWantsCollisionEnter, Behaviour::kWantsCollisionStay,
                                              Behaviour::kWantsCollisionExit};
    return trigger ? kTrigger[kind] : kCollision[kind];
}

}  // namespace

// The component count is the cache key. A collider starts with a count of size_t(-1), which no
// real list matches, so the first call fills the list.
void RefreshReceivers(GameObject* go, std::vector<Behaviour*>& list, size_t& cachedCount, unsigned& wants) {
    if (go->components().size() == cachedCount) return;
    cachedCount = go->components().size();
    list.clear();
    wants = 0;
    for (auto& comp : go->components()) {
        auto* b = comp->asBehaviour();
        if (!b || dynamic_cast<Collider2D*>(b) || dynamic_cast<Rigidbody2D*>(b) || dynamic_cast<Joint2D*>(b)) continue;
        list.push_back(b);
        wants |= b->wants();
    }
}

// The other collider's layer selects one bit of the mask: with mask 5, layers 0 and 2 collide and
// layer 1 does not. A fixture without a collider is not filtered.
bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (!a || !b) return true;
    return (Physics2D::GetLayerCollisionMask(a->layer_) >> b->layer_) & 1u;
}

int ContactTracker::Find(b2Contact* contact, Collider2D*& a, Collider2D*& b, uint64_t& key) const {
    a = ColliderOf(contact->GetFixtureA());
    b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return -1;
    // Box2D may present the fixtures in either order; sorting by serial gives both the same key.
    // Serials 7 and 3 become a = 3, b = 7, key (3 << 32) | 7.
    if (a->serial_ > b->serial_) std::swap(a, b);
    key = (static_cast<uint64_t>(a->serial_) << 32) | b->serial_;
    auto it = index_.find(key);
    return it == index_.end() ? -1 : it->second;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a;
    Collider2D* b;
    uint64_t key = 0;
    int i = Find(contact, a, b, key);
    // Find also returns -1 for a pair it has not seen yet, so the null check is what tells a
    // foreign fixture from a new pair.
    if (!a || !b) return;
    if (i < 0) {
        Pair p;
        p.a = a;
        p.b = b;
        p.rbA = a->body_;
        p.rbB = b->body_;
        p.key = key;
        p.trigger = a->isTrigger_ || b->isTrigger_;
        // Find may have swapped the colliders, so a can belong to fixture B; each velocity has to
        // come from the matching fixture.
        bool aIsA = ColliderOf(contact->GetFixtureA()) == a;
        Vec2 va = VelocityOf(aIsA ? contact->GetFixtureA() : contact->GetFixtureB());
        Vec2 vb = VelocityOf(aIsA ? contact->GetFixtureB() : contact->GetFixtureA());
        p.impactVelocity = vb - va;
        i = static_cast<int>(pairs_.size());
        index_.emplace(key, i);
        pairs_.push_back(p);
    }
    Pair& p = pairs_[static_cast<size_t>(i)];
    ++p.count;
    // A contact that resumes before the next Dispatch cancels the pending end, so the pair carries
    // on with a stay instead of an exit and a new enter.
    p.endPending = false;
    if (!p.contact) p.contact = contact;
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a;
    Collider2D* b;
    uint64_t key = 0;
    int i = Find(contact, a, b, key);
    if (i < 0) return;
    Pair& p = pairs_[static_cast<size_t>(i)];
    // Box2D may free the contact after this callback, so the pointer must not be kept. FillContact
    // looks for another one if the pair still touches.
    if (p.contact == contact) p.contact = nullptr;
    // An edge chain touching with two segments has count 2; losing one leaves 1 and the pair goes
    // on.
    if (--p.count > 0) return;
    p.count = 0;
    if (destroying_ > 0)
        Finalize(i);
    else
        p.endPending = true;
}

// Ends a pair for good. The key is erased at once so that a later contact starts a new pair, while
// the dead slot keeps the other indices valid.
void ContactTracker::Finalize(int index) {
    Pair& p = pairs_[static_cast<size_t>(index)];
    if (p.dead) return;
    p.dead = true;
    needsCompact_ = true;
    index_.erase(p.key);
    if (!p.reported) return;  // its enter never went out: nothing is owed
    // The event copies all it needs and carries no pair index, since the slot may be compacted
    // before the exit goes out. Outside a dispatch it waits in exits_ for the next one.
    Event e = MakeEvent(Kind::Exit, p, -1);
    (dispatching_ ? events_ : exits_).push_back(e);
}

ContactTracker::Event ContactTracker::MakeEvent(Kind kind, Pair& p, int index) {
    Event e;
    e.kind = kind;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.rbA = p.rbA;
    e.rbB = p.rbB;
    e.pair = index;
    // By the time events are made the solver has changed the velocities, so an enter uses the one
    // recorded in BeginContact. A side without a body counts as zero velocity.
    e.relVel = kind == Kind::Enter ? p.impactVelocity : VelocityOf(p.rbB) - VelocityOf(p.rbA);
    if (!p.trigger && kind != Kind::Exit) FillContact(e, p);
    return e;
}

void ContactTracker::FillContact(Event& e, Pair& p) {
    if (!p.contact && p.count > 0 && !p.a->fixtures_.empty()) {
        // The contact we knew ended but another of the pair still touches (edge chains).
        for (b2ContactEdge* ce = p.a->fixtures_.front()->GetBody()->GetContactList(); ce; ce = ce->next) {
            b2Contact* c = ce->contact;
            if (!c->IsTouching()) continue;
            Collider2D* x = ColliderOf(c->GetFixtureA());
            Collider2D* y = ColliderOf(c->GetFixtureB());
            if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) {
                p.contact = c;
                break;
            }
        }
    }
    b2Contact* c = p.contact;
    // Without a touching contact the event keeps a zero normal and no points.
    if (!c || !c->IsTouching()) return;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal runs from fixture A to fixture B; it is flipped when fixture A belongs to b,
    // so that the event's normal runs from a to b.
    float sign = ColliderOf(c->GetFixtureA()) == p.a ? 1.0f : -1.0f;
    e.normal = Vec2{wm.normal.x, wm.normal.y} * sign;
    e.pointCount = std::min(c->GetManifold()->pointCount, 2);
    for (int k = 0; k < e.pointCount; ++k) {
        e.points[k] = {wm.points[k].x, wm.points[k].y};
        e.separations[k] = wm.separations[k];
    }
}

// Pairs from this index on began in the coming step; Dispatch reverses just that tail.
void ContactTracker::BeginStep() { stepStart_ = pairs_.size(); }

void ContactTracker::Dispatch() {
    // Box2D reports a step's new contacts newest first; hand them out oldest first.
    if (pairs_.size() > stepStart_ + 1) {
        // With stepStart_ 1, the list P, C, B, A becomes P, A, B, C.
        std::reverse(pairs_.begin() + static_cast<long>(stepStart_), pairs_.end());
        for (size_t i = stepStart_; i < pairs_.size(); ++i) {
            // A dead pair has no index entry, and writing one would bring its key back.
            if (!pairs_[i].dead) index_[pairs_[i].key] = static_cast<int>(i);
        }
    }
    stepStart_ = pairs_.size();

    // Set before the loops so that Finalize appends its exits to events_ rather than to exits_.
    dispatching_ = true;
    events_.clear();
    // Exits queued since the last dispatch go out ahead of this step's events.
    events_.swap(exits_);
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.dead) continue;
        if (p.count == 0) {
            // A pair that began and ended within the step was never reported, so it ends here
            // without any event.
            if (p.endPending) Finalize(static_cast<int>(i));
            continue;
        }
        // Stays go out every step for every touching pair: skip the ones no handler overrides
        // (the contact points of a solid pair cost a manifold each).
        if (p.reported && !HearsStay(p)) continue;
        events_.push_back(MakeEvent(p.reported ? Kind::Stay : Kind::Enter, p, static_cast<int>(i)));
    }
    // Handlers may end pairs; their exits are appended and go out in this same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Taken by copy, because a handler may append exits and reallocate events_ during the
        // call.
        Event e = events_[i];
        if (!e.a) continue;  // forgotten
        if (e.kind != Kind::Exit) {
            Pair& p = pairs_[static_cast<size_t>(e.pair)];
            // An earlier handler in this pass ended the pair; if its enter had gone out, the exit
            // is already queued.
            if (p.dead) continue;
            // Set before delivery, so a pair ended by its own enter handler still gets its exit.
            p.reported = true;
        }
        Deliver(e);
    }
    events_.clear();
    dispatching_ = false;
    if (needsCompact_) Compact();
}

bool ContactTracker::HearsStay(const Pair& p) const {
    unsigned w = p.a->ReceiverWants() | p.b->ReceiverWants();
    if (p.rbA) w |= p.rbA->ReceiverWants();
    if (p.rbB) w |= p.rbB->ReceiverWants();
    return (w & HookBit(p.trigger, static_cast<int>(Kind::Stay))) != 0;
}

void ContactTracker::Deliver(const Event& e) {
    // On equal orders a, the lower serial, goes first. With orders 5 and 2, b hears of it first.
    bool aFirst = e.a->contactOrder() <= e.b->contactOrder();
    DeliverSide(e, aFirst);
    DeliverSide(e, !aFirst);
}

void ContactTracker::DeliverSide(const Event& e, bool sideA) {
    Collider2D* self = sideA ? e.a : e.b;
    Collider2D* other = sideA ? e.b : e.a;
    Rigidbody2D* rbSelf = sideA ? e.rbA : e.rbB;
    Rigidbody2D* rbOther = sideA ? e.rbB : e.rbA;

    Collision2D col;
    if (!e.trigger) {
        col.collider = other;
        col.rigidbody = rbOther;
        col.ownCollider = self;
        col.ownRigidbody = rbSelf;
        // relVel is b's velocity minus a's, already other minus own for a, so only b's view is
        // negated. The normal works the other way: if a rests on floor b, the event holds (0, -1)
        // and a receives (0, 1).
        col.relativeVelocity = sideA ? e.relVel : -e.relVel;
        col.normal = sideA ? -e.normal : e.normal;
        col.contactCount = e.pointCount;
        for (int k = 0; k < e.pointCount; ++k) col.contacts[k] = {e.points[k], col.normal, e.separations[k]};
    }
    const unsigned hook = HookBit(e.trigger, static_cast<int>(e.kind));
    auto send = [&](GameObject* go, const std::vector<Behaviour*>& receivers) {
        for (size_t k = 0; k < receivers.size(); ++k) {
            // Checked before each receiver, since the previous one may have deactivated the
            // object.
            if (!go->activeInHierarchy()) return;  // a handler switched it off
            Behaviour* r = receivers[k];
            if (!(r->wants() & hook)) continue;  // the base hook does nothing
            if (e.trigger) {
                switch (e.kind) {
                    case Kind::Enter: r->OnTriggerEnter2D(*other); break;
                    case Kind::Stay: r->OnTriggerStay2D(*other); break;
                    case Kind::Exit: r->OnTriggerExit2D(*other); break;
                }
            } else {
                switch (e.kind) {
                    case Kind::Enter: r->OnCollisionEnter2D(col); break;
                    case Kind::Stay: r->OnCollisionStay2D(col); break;
                    case Kind::Exit: r->OnCollisionExit2D(col); break;
                }
            }
        }
    };
    GameObject* own = self->gameObject();
    send(own, self->Receivers());
    // The body's object hears of it too, unless it is the collider's own object, which would then
    // be called twice.
    if (rbSelf && rbSelf->gameObject() != own) send(rbSelf->gameObject(), rbSelf->Receivers());
}

// Closes the gaps while keeping the order: A, dead, B becomes A, B and B's index entry drops from
// 2 to 1. It must not run during a dispatch, whose events hold indices into pairs_.
void ContactTracker::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < pairs_.size(); ++r) {
        if (pairs_[r].dead) continue;
        if (w != r) {
            pairs_[w] = pairs_[r];
            index_[pairs_[w].key] = static_cast<int>(w);
        }
        ++w;
    }
    pairs_.resize(w);
    stepStart_ = std::min(stepStart_, w);
    needsCompact_ = false;
}

void ContactTracker::Forget(const Collider2D* c) {
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.dead || (p.a != c && p.b != c)) continue;
        // Marked dead directly instead of through Finalize, which would queue an exit.
        p.dead = true;
        needsCompact_ = true;
        index_.erase(p.key);
    }
    auto drop = [c](const Event& e) { return e.a == c || e.b == c; };
    exits_.erase(std::remove_if(exits_.begin(), exits_.end(), drop), exits_.end());
    // Dispatch may be walking this list, so entries are blanked rather than erased; it skips those
    // with a null a.
    for (Event& e : events_) {
        if (drop(e)) e.a = nullptr;
    }
    if (!dispatching_ && needsCompact_) Compact();
}

// The pairs live on without the body, which from then on counts as having zero velocity.
void ContactTracker::ForgetBody(const Rigidbody2D* rb) {
    auto clear = [rb](auto& x) {
        if (x.rbA == rb) x.rbA = nullptr;
        if (x.rbB == rb) x.rbB = nullptr;
    };
    for (Pair& p : pairs_) clear(p);
    for (Event& e : exits_) clear(e);
    for (Event& e : events_) clear(e);
}

int ContactTracker::touchingPairs() const {
    int n = 0;
    for (const Pair& p : pairs_) n += (!p.dead && p.count > 0) ? 1 : 0;
    return n;
}

}  // namespace engine
