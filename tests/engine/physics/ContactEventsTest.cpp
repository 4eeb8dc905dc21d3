/*
 * Checks which contact callbacks the physics raises, how often and in what order, while objects
 * move, are switched, rebuilt or changed from inside a handler. Tests place objects with the
 * fixture's helpers, attach listeners and advance with Frames. Listeners write entries such as
 * "TriggerEnter:Hurt<-Zone", the hearer first and the other object second, into a shared log that
 * Count and IndexOf search. That log keeps growing until a test clears it, so counts are totals
 * since the last clear. The final test counts in behaviours of its own, because there it matters
 * which handlers a class overrides.
 */
#include <algorithm>

#include "engine/physics/Physics2D.hpp"
#include "engine/scene/Prefab.hpp"
#include "tests/engine/physics/PhysicsFixture.hpp"

using namespace engine;
using physics_test::ContactLog;

namespace {

class ContactEvents : public physics_test::PhysicsTest {};

// A missing entry gives the log's size, which ranks after everything present. An order check
// therefore proves something only together with a count showing that the later entry exists.
size_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

}  // namespace

TEST_F(ContactEvents, EnterStayExitBetweenMovingAndRestingBodies) {
    struct Case {
        const char* name;
        bool movingIsTrigger;
        bool restingHasBody;
    };
    const Case cases[] = {
        {"solid body through a static trigger", false, false},
        {"trigger body through a resting solid body", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The case name goes into the object names, so that the entries of the two cases cannot be
        // confused.
        GameObject* rest = Make(std::string("Rest") + c.name, {0, 0});
        if (c.restingHasBody) Body(rest);
        // The trigger flags of the two boxes are opposite, so exactly one of the pair is a trigger
        // in either case. Both sides must hear of it all the same.
        Box(rest, {2, 2}, !c.movingIsTrigger);
        GameObject* mover = Make(std::string("Mover") + c.name, {-5, 0});
        Body(mover)->SetVelocity({10, 0});  // 0.2 per step
        Box(mover, {1, 1}, c.movingIsTrigger);
        Listen(rest);
        Listen(mover);
        // 60 steps of 0.2 carry the mover from x = -5 to 7, well past the end of the overlap at
        // 1.5, so the exit falls inside the run.
        Frames(60);

        std::string r = rest->name(), m = mover->name();
        EXPECT_EQ(Count("TriggerEnter:" + r + "<-" + m), 1);
        EXPECT_EQ(Count("TriggerExit:" + r + "<-" + m), 1);
        EXPECT_EQ(Count("TriggerEnter:" + m + "<-" + r), 1);
        EXPECT_EQ(Count("TriggerExit:" + m + "<-" + r), 1);
        // Overlap lasts from x = -1.5 to 1.5: 3 / 0.2 = 15 steps, one of them the enter.
        int stays = Count("TriggerStay:" + r + "<-" + m);
        EXPECT_GE(stays, 13);
        EXPECT_LE(stays, 15);
        EXPECT_LT(IndexOf(log, "TriggerEnter:" + r + "<-" + m), IndexOf(log, "TriggerStay:" + r + "<-" + m));
        EXPECT_LT(IndexOf(log, "TriggerStay:" + r + "<-" + m), IndexOf(log, "TriggerExit:" + r + "<-" + m));
        // Both cases use the same place; objects left active would meet those of the next case.
        rest->SetActive(false);
        mover->SetActive(false);
    }
}

TEST_F(ContactEvents, TogglingAColliderGivesOneFreshEnterPerToggleAndResizingNone) {
    GameObject* hurt = Make("Hurt", {0, 0});
    Box(hurt, {1, 2}, true);
    GameObject* zone = Make("Zone", {0.5f, 0});
    Body(zone);
    BoxCollider2D* col = Box(zone, {1, 1}, true);
    Listen(hurt);
    Frames(3);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), 1);

    // Off and on between two steps: the exit, then a fresh enter at the next step.
    for (int i = 0; i < 3; ++i) {
        col->SetEnabled(false);
        col->SetEnabled(true);
        Frames(1);
    }
    // Three toggles give three exits, and the enters are the first one plus a fresh one for each
    // toggle.
    EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), 3);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), 4);
    EXPECT_EQ(log.back(), "TriggerEnter:Hurt<-Zone");

    // Resizing and moving the offset while it overlaps reshapes it in place.
    log.clear();
    col->SetSize({3, 0.5f});
    Frames(1);
    col->SetOffset({-0.2f, 0.3f});
    Frames(1);
    col->SetSize({0.2f, 0.2f});
    Frames(2);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), 0);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), 0);
    // One step after each of the first two changes and two after the third make four, and each
    // must be a plain stay.
    EXPECT_EQ(Count("TriggerStay:Hurt<-Zone"), 4);

    // The new shape is the one that counts: moved clear, then grown back over the hurt box.
    col->SetOffset({3, 0});
    // The box is now 0.2 wide around x = 0.5 + 3 = 3.5, while the hurt box ends at 0.5.
    Frames(1);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), 1);
    // Six wide around 3.5 reaches from 0.5 to 6.5, so the left edge comes back to the hurt box's
    // right edge, and that meeting counts as an enter.
    col->SetSize({6, 1});
    Frames(1);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), 1);
}

TEST_F(ContactEvents, ColliderOnARotatingPivotFollowsWithoutFreshEnters) {
    GameObject* hurt = Make("Hurt", {2, 0});
    Box(hurt, {1, 1}, true);
    GameObject* fighter = Make("Fighter", {0, 0});
    Body(fighter);
    GameObject* pivot = Make("Pivot", {0, 0}, fighter->transform());
    GameObject* zone = Make("Zone", {2, 0}, pivot->transform());
    // The zone has no body of its own; its box belongs to the fighter's body two parents up.
    // Turning the pivot therefore moves the shape relative to a body that stands still.
    Box(zone, {1.5f, 1.5f}, true);
    Listen(hurt);
    Frames(2);
    ASSERT_EQ(Count("TriggerEnter:Hurt<-Zone"), 1);
    // At 16 degrees the zone's centre has only gone from (2, 0) to about (1.92, 0.55), so the
    // boxes overlap all the way and no step may end the pair.
    for (int deg = 2; deg <= 16; deg += 2) {
        pivot->transform()->SetLocalRotation(static_cast<float>(deg));
        Frames(1);
    }
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), 1);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), 0);
    // A quarter turn puts the zone's centre at (0, 2). It then spans x from -0.75 to 0.75, clear
    // of the hurt box that starts at 1.5.
    pivot->transform()->SetLocalRotation(90);
    Frames(1);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), 1);
}

TEST_F(ContactEvents, LayerMatrixDecidesWhichHurtBoxesAnAttackMeets) {
    constexpr int kEnemyHurt = 10, kPlayerHurt = 11, kHostile = 12, kPlayers = 13, kBoth = 17;
    Physics2D::IgnoreLayerCollision(kHostile, kEnemyHurt);
    Physics2D::IgnoreLayerCollision(kPlayers, kPlayerHurt);
    // Attacks of earlier cases stay in place, so the attack layers ignore one another and
    // themselves; each attack is left with the hurt boxes alone.
    for (int a : {kHostile, kPlayers, kBoth}) {
        for (int b : {kHostile, kPlayers, kBoth}) Physics2D::IgnoreLayerCollision(a, b);
    }
    GameObject* player = Make("PlayerHurt", {0, 0});
    player->SetLayer(kPlayerHurt);
    Box(player, {2, 2}, true);
    GameObject* enemy = Make("EnemyHurt", {0, 0});
    enemy->SetLayer(kEnemyHurt);
    Box(enemy, {2, 2}, true);
    Listen(player);
    Listen(enemy);

    struct Case {
        int layer;
        bool hitsPlayer, hitsEnemy;
    };
    const Case cases[] = {{kHostile, true, false}, {kPlayers, false, true}, {kBoth, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        std::string name = "Attack" + std::to_string(c.layer);
        GameObject* attack = Make(name, {0.5f, 0});
        attack->SetLayer(c.layer);
        Body(attack);
        Box(attack, {1, 1}, true);
        Frames(2);
        EXPECT_EQ(Count("TriggerEnter:PlayerHurt<-" + name), c.hitsPlayer ? 1 : 0);
        EXPECT_EQ(Count("TriggerEnter:EnemyHurt<-" + name), c.hitsEnemy ? 1 : 0);
    }
    // The pair was set as hostile, enemy and is asked the other way round: the matrix must be
    // symmetric.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kEnemyHurt, kHostile));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kBoth, kEnemyHurt));

    // A change of the matrix reaches pairs that already touch.
    Physics2D::IgnoreLayerCollision(kBoth, kPlayerHurt);
    Frames(1);
    // Attack17 is the attack on the layer kBoth. Only its pair with the player is cut; the one
    // with the enemy goes on.
    EXPECT_EQ(Count("TriggerExit:PlayerHurt<-Attack17"), 1);
    EXPECT_EQ(Count("TriggerExit:EnemyHurt<-Attack17"), 0);
}

TEST_F(ContactEvents, LowerContactOrderHearsFirstAndCollidersObjectBeforeItsBody) {
    // Both building orders must give the same sequence, which shows that the contact order decides
    // and not which object was made first.
    for (bool hurtFirst : {true, false}) {
        SCOPED_TRACE(hurtFirst);
        log.clear();
        std::string suffix = hurtFirst ? "1" : "2";
        auto makeHurt = [&] {
            // The bool counts as 1 or 0, so the first round plays at y = 10 and the second at y =
            // 0, out of each other's reach.
            GameObject* fighter = Make("Fighter" + suffix, {0, 10.0f * hurtFirst});
            Body(fighter);
            GameObject* hurt = Make("Hurt" + suffix, {0, 0}, fighter->transform());
            // The attack keeps the default order, which must rank below this 1 for it to hear
            // first.
            Box(hurt, {1, 2}, true)->SetContactOrder(1);
            Listen(hurt);
            Listen(fighter);
        };
        auto makeAttack = [&] {
            GameObject* attack = Make("Attack" + suffix, {0.3f, 10.0f * hurtFirst});
            Body(attack);
            Box(attack, {1, 1}, true);
            Listen(attack);
        };
        if (hurtFirst) {
            makeHurt();
            makeAttack();
        } else {
            makeAttack();
            makeHurt();
        }
        Frames(1);
        std::vector<std::string> enters;
        for (auto& e : log) {
            if (e.find("Enter") != std::string::npos) enters.push_back(e);
        }
        // The attack hears first by its lower order. On the hurt side the object carrying the
        // collider comes next, and its parent with the body last.
        std::vector<std::string> expected = {
            "TriggerEnter:Attack" + suffix + "<-Hurt" + suffix,
            "TriggerEnter:Hurt" + suffix + "<-Attack" + suffix,
            "TriggerEnter:Fighter" + suffix + "<-Attack" + suffix,
        };
        EXPECT_EQ(enters, expected);
    }
}

TEST_F(ContactEvents, EventsOfAStepGoInTheOrderTheirContactsBegan) {
    GameObject* hurt = Make("Hurt", {0, 0});
    Box(hurt, {1, 1}, true);
    Listen(hurt);
    // Built first but arriving last.
    GameObject* late = Make("Late", {5, 0});
    Body(late);
    Box(late, {1, 1}, true);
    GameObject* early = Make("Early", {0, 0});
    Body(early);
    Box(early, {1, 1}, true);
    Frames(2);
    // Only now does the later pair begin, after Early has been touching for two steps.
    late->transform()->SetLocalPosition({0, 0});
    Frames(2);
    // Clearing after both pairs are established leaves just the stays of one step, whose order is
    // then compared in full.
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"TriggerStay:Hurt<-Early", "TriggerStay:Hurt<-Late"}));
}

TEST_F(ContactEvents, HandlerThatDeactivatesTheVictimOrItself) {
    GameObject* victim = Make("Victim", {0, 0});
    // Order 1 puts both boxes after the attack, so the attack's handler runs before the victim has
    // heard anything.
    Box(victim, {1, 2}, true)->SetContactOrder(1);
    ContactLog* victimLog = Listen(victim);
    GameObject* other = Make("Other", {0.2f, 0});
    Box(other, {1, 2}, true)->SetContactOrder(1);
    Listen(other);

    GameObject* attack = Make("Attack", {0.1f, 0});
    Body(attack);
    Box(attack, {1, 1}, true);
    ContactLog* attackLog = Listen(attack);
    attackLog->onTrigger = [&](const std::string& kind, Collider2D& o) {
        if (kind == "TriggerEnter" && o.gameObject() == victim) victim->SetActive(false);
    };
    Frames(1);
    EXPECT_EQ(victimLog->Count("TriggerEnter"), 0);  // off before its turn
    EXPECT_EQ(Count("TriggerEnter:Other<-Attack"), 1);
    EXPECT_EQ(Count("TriggerExit:Attack<-Victim"), 1);  // in the same dispatch
    Frames(2);
    victim->SetActive(true);
    // Without this the handler would switch the victim off again at the new overlap.
    attackLog->onTrigger = nullptr;
    Frames(1);
    // The log was not cleared, so this adds the enter from before the deactivation. The victim was
    // skipped that time and has one in total.
    EXPECT_EQ(Count("TriggerEnter:Attack<-Victim"), 2);
    EXPECT_EQ(Count("TriggerEnter:Victim<-Attack"), 1);

    // A projectile that ends its flight on its first hit: the struck box still hears of it,
    // the second box it overlapped at the same time does not.
    attack->SetActive(false);
    Frames(1);
    log.clear();
    GameObject* shot = Make("Shot", {0.1f, 0});
    Body(shot);
    Box(shot, {0.5f, 0.5f}, true);
    ContactLog* shotLog = Listen(shot);
    shotLog->onTrigger = [&](const std::string& kind, Collider2D&) {
        if (kind == "TriggerEnter") shot->SetActive(false);
    };
    Frames(2);
    EXPECT_EQ(shotLog->Count("TriggerEnter"), 1);
    // Which of the two boxes is struck is left open; the sums ask for exactly one enter, and below
    // for exactly one exit to match it.
    int struck = Count("TriggerEnter:Victim<-Shot") + Count("TriggerEnter:Other<-Shot");
    EXPECT_EQ(struck, 1);
    EXPECT_EQ(Count("TriggerExit:Victim<-Shot") + Count("TriggerExit:Other<-Shot"), 1);
}

TEST_F(ContactEvents, HandlerThatSpawnsATriggerInsideTheOverlap) {
    // The registry is static and this builder holds the fixture's pointer, so Clear at the end of
    // the test drops it before the fixture is gone.
    Prefabs::Register("Spark", [this](GameObject& root) {
        Body(&root);
        Box(&root, {0.5f, 0.5f}, true);
    });
    GameObject* hurt = Make("Hurt", {0, 0});
    Box(hurt, {2, 2}, true);
    ContactLog* hurtLog = Listen(hurt);
    GameObject* attack = Make("Attack", {0, 0});
    Body(attack);
    Box(attack, {1, 1}, true);
    GameObject* spawned = nullptr;
    hurtLog->onTrigger = [&](const std::string& kind, Collider2D& o) {
        // The check for the attack matters: the spark's own enter reaches this handler too and
        // would spawn another spark.
        if (kind == "TriggerEnter" && o.gameObject() == attack) spawned = Instantiate(scene, "Spark");
    };
    Frames(1);
    ASSERT_NE(spawned, nullptr);
    // The spark appears while the step's events are being handed out, too late to be part of them.
    // Of the next two steps the first brings its enter and the second its stay.
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Spark(Clone)"), 0);
    Frames(2);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Spark(Clone)"), 1);
    EXPECT_EQ(Count("TriggerStay:Hurt<-Spark(Clone)"), 1);
    Prefabs::Clear();
}

TEST_F(ContactEvents, HandlerThatTogglesAColliderDuringDispatch) {
    GameObject* hurt = Make("Hurt", {0, 0});
    Box(hurt, {2, 2}, true);
    Listen(hurt);
    GameObject* zone = Make("Zone", {0, 0});
    Body(zone);
    BoxCollider2D* col = Box(zone, {1, 1}, true);
    ContactLog* zoneLog = Listen(zone);
    int hits = 0;
    zoneLog->onTrigger = [&](const std::string& kind, Collider2D&) {
        if (kind != "TriggerEnter") return;
        ++hits;
        col->SetEnabled(false);  // repeated hits: off and at once on again
        col->SetEnabled(true);
    };
    Frames(5);
    // Each toggle ends the pair at once and the next step begins it anew, so five steps give five
    // enters and five exits, the last exit included. No pair lives long enough for a stay.
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), 5);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), 5);
    EXPECT_EQ(Count("TriggerStay:Hurt<-Zone"), 0);
}

TEST_F(ContactEvents, DeactivatingABodyRaisesExitsAndReactivatingFreshEnters) {
    GameObject* hurt = Make("Hurt", {0, 0});
    Box(hurt, {2, 2}, true);
    Listen(hurt);
    GameObject* enemy = Make("Enemy", {0, 0});
    Rigidbody2D* rb = Body(enemy);
    GameObject* child = Make("Box", {0, 0}, enemy->transform());
    // This box is solid, but the hurt box is a trigger, so the pair still raises trigger events.
    // They name the child that carries the collider, not the enemy with the body.
    Box(child, {1, 1}, false);
    Frames(2);
    // Set just before the body leaves the physics world, where the body count then drops to 0. The
    // component has to keep the value and give it to the body on its return.
    rb->SetVelocity({0, 0.5f});
    enemy->SetActive(false);
    Frames(1);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Box"), 1);
    EXPECT_EQ(physics.bodyCount(), 0);
    enemy->SetActive(true);
    Frames(1);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Box"), 2);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0.5f);
}

TEST_F(ContactEvents, HandlersMayChangeBodiesDuringDispatch) {
    GameObject* hurt = Make("Hurt", {0, 0});
    Rigidbody2D* hurtBody = Body(hurt);
    Box(hurt, {2, 2}, true);
    ContactLog* hurtLog = Listen(hurt);
    GameObject* blade = Make("Blade", {0, 0});
    Rigidbody2D* bladeBody = Body(blade, 1.0f);
    Box(blade, {0.5f, 0.5f}, true);
    // The handler changes both bodies while events are still being handed out, and the pair must
    // survive that: four steps give one enter and three stays. Switching a body's simulation off
    // and on within one handler raises no exit, unlike switching a collider off and on.
    hurtLog->onTrigger = [&](const std::string& kind, Collider2D& o) {
        if (kind != "TriggerEnter") return;
        o.attachedRigidbody()->SetBodyType(RigidbodyType2D::Kinematic);
        o.attachedRigidbody()->SetVelocity({});
        hurtBody->SetSimulated(false);
        hurtBody->SetSimulated(true);
        hurtBody->SetGravityScale(3);
    };
    Frames(4);
    EXPECT_EQ(Count("TriggerEnter:Hurt<-Blade"), 1);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Blade"), 0);
    EXPECT_EQ(Count("TriggerStay:Hurt<-Blade"), 3);
    EXPECT_TRUE(bladeBody->isKinematic());
    hurtBody->SetEnabled(false);  // the hurt box becomes static; the kinematic blade cannot meet it
    Frames(1);
    EXPECT_EQ(Count("TriggerExit:Hurt<-Blade"), 1);
}

TEST_F(ContactEvents, LayerMaterialTriggerOrParentChangeRebuildsWithAFreshEnter) {
    GameObject* hurt = Make("Hurt", {0, 0});
    Box(hurt, {2, 2}, true);
    Listen(hurt);
    // The holder stands at the origin like the zone, so the change of parent moves nothing and the
    // fresh enter comes from the change itself.
    GameObject* holder = Make("Holder", {0, 0});
    GameObject* zone = Make("Zone", {0, 0});
    Body(zone);
    BoxCollider2D* col = Box(zone, {1, 1}, true);
    Frames(2);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool fresh;
    };
    // The cases build on one another, because the same zone keeps each change: by the time of the
    // resize it has the new layer, material and parent and is solid.
    const Case cases[] = {
        {"layer", [&] { zone->SetLayer(5); }, true},
        {"material",
         [&] {
             col->SetMaterial({0.9f, 0.5f});
         },
         true},
        {"parent", [&] { zone->transform()->SetParent(holder->transform()); }, true},
        {"trigger flag", [&] { col->SetIsTrigger(false); }, true},  // the hurt box is a trigger still
        {"size only",
         [&] {
             col->SetSize({1.2f, 1.2f});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.change();
        Frames(2);
        int fresh = c.fresh ? 1 : 0;
        EXPECT_EQ(Count("TriggerExit:Hurt<-Zone"), fresh);
        EXPECT_EQ(Count("TriggerEnter:Hurt<-Zone"), fresh);
        // A rebuilt pair spends the first of the two steps on its enter and has one stay left; a
        // pair that goes on has two.
        EXPECT_EQ(Count("TriggerStay:Hurt<-Zone"), 2 - fresh);
    }
}

namespace {

// Stays go only to classes that override them: one inherited from a base, one added later.
class StayCounter : public Behaviour {
public:
    int triggerStays = 0;
    int collisionStays = 0;
    int pointsSeen = 0;
    void OnTriggerStay2D(Collider2D&) override { ++triggerStays; }
    void OnCollisionStay2D(const Collision2D& c) override {
        ++collisionStays;
        // Adds up contact points over all stays, which shows that the handler was given a filled
        // collision and was not merely called.
        pointsSeen += c.contactCount;
    }
};
// Overrides nothing itself, so finding its stay handler means looking at what it inherits too.
class InheritedStayCounter final : public StayCounter {};
class EnterCounter final : public Behaviour {
public:
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};

}  // namespace

TEST_F(ContactEvents, StaysReachEveryHandlerThatOverridesThemAndNoOtherHandlerChanges) {
    // A trigger on a child of a body; only the body's object hears stays, through a base class.
    GameObject* fighter = Make("Fighter", {0, 0});
    Body(fighter);
    GameObject* hurt = Make("Hurt", {0, 0}, fighter->transform());
    Box(hurt, {1, 1}, true);
    // The trigger sits on the child while this counter sits on the parent with the body, so stays
    // must be passed up even though the child's own object has no stay handler.
    auto* bodyStays = fighter->AddComponent<InheritedStayCounter>();
    auto* hurtEnters = hurt->AddComponent<EnterCounter>();
    GameObject* zone = Make("Zone", {0.2f, 0});
    Box(zone, {1, 1}, true);
    // A solid box resting on a static floor; the floor hears enters only, for now.
    GameObject* crate = Make("Crate", {10, 0.49f});
    // The crate's bottom is at 0.49 - 0.5 = -0.01 and the floor's top at 0, so they touch from the
    // start and the enter does not wait for a fall.
    Body(crate, 1.0f);
    Box(crate, {1, 1}, false);
    GameObject* floor = Make("Floor", {10, -0.5f});
    Box(floor, {4, 1}, false);
    auto* floorEnters = floor->AddComponent<EnterCounter>();
    Frames(10);
    EXPECT_EQ(hurtEnters->enters, 1);
    EXPECT_EQ(floorEnters->enters, 1);
    // Of ten steps the first goes to the enter, which leaves at most nine stays; one fewer is
    // accepted.
    EXPECT_GE(bodyStays->triggerStays, 8);

    // A stay handler added while the pairs go on hears the very next step, contact points and all.
    auto* floorStays = floor->AddComponent<StayCounter>();
    // Remembering the count lets the next five steps be checked exactly, whatever the first ten
    // gave.
    int before = bodyStays->triggerStays;
    Frames(5);
    EXPECT_EQ(bodyStays->triggerStays, before + 5);
    EXPECT_EQ(floorStays->collisionStays, 5);
    EXPECT_GE(floorStays->pointsSeen, 5);
    // The new stay handler must not restart pairs that already touch, so the enter counts stay at
    // 1.
    EXPECT_EQ(floorEnters->enters, 1);
    EXPECT_EQ(hurtEnters->enters, 1);
}
