/*
 * Checks how being active passes down a tree of objects. activeSelf is an object's own flag,
 * activeInHierarchy also needs its ancestors to be active, and the hooks follow changes of the
 * latter. Named components write into one shared trace, which shows the order across objects;
 * tests clear it after building the tree, so it holds just the effects of the call under test.
 */
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using Trace = std::vector<std::string>;

// Writes "<object> <hook>" into a trace shared by the whole tree.
class Named final : public engine::Behaviour {
public:
    explicit Named(Trace* t) : trace(t) {}
    Trace* trace;
    engine::Coroutine CO_Wait;
    void Awake() override { Put("Awake"); }
    void OnEnable() override { Put("OnEnable"); }
    // Asks the handle at the moment of the call, which reveals whether routines were stopped
    // before or after the hooks.
    void OnDisable() override { Put(CO_Wait.IsRunning() ? "OnDisable (routine still running)" : "OnDisable"); }

private:
    void Put(const char* hook) { trace->push_back(gameObject()->name() + " " + hook); }
};

// Stays in its wait for the whole test, so it can only disappear by being stopped.
engine::Routine IE_Forever() {
    for (;;) co_await engine::WaitForSeconds(100.0f);
}

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }

    // On an active object the added component wakes within this call, so its Awake and OnEnable
    // are already in the trace when Make returns.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
        auto* go = scene.CreateGameObject(name, parent ? parent->transform() : nullptr, active);
        go->AddComponent<Named>(&trace);
        return go;
    }
    static Named* N(engine::GameObject* go) { return go->GetComponent<Named>(); }

    // Declared before scene so that it is destroyed after it: the components hold a pointer to
    // this trace.
    Trace trace;
    engine::Scene scene;
    engine::MainLoop loop{scene};
};

TEST_F(GameObjectTest, ParentDeactivationReachesEveryActiveDescendantOnly) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* a1 = Make("A1", a);
    auto* b = Make("B", root, false);  // never active: never woken
    auto* b1 = Make("B1", b);
    trace.clear();

    root->SetActive(false);
    // Parents come before their children and a branch is finished before the next. B and B1 are
    // missing because they were not active.
    EXPECT_EQ(trace, (Trace{"Root OnDisable", "A OnDisable", "A1 OnDisable"}));
    for (auto* go : {root, a, a1, b, b1}) EXPECT_FALSE(go->activeInHierarchy()) << go->name();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(a1->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    trace.clear();
    root->SetActive(true);
    EXPECT_EQ(trace, (Trace{"Root OnEnable", "A OnEnable", "A1 OnEnable"}));
    EXPECT_TRUE(a1->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(b1->activeInHierarchy()) << "activeSelf of B is false";

    trace.clear();
    b->SetActive(true);
    // B1 was active by its own flag all along, so it wakes with B. Each object gets Awake and
    // OnEnable before its child gets either.
    EXPECT_EQ(trace, (Trace{"B Awake", "B OnEnable", "B1 Awake", "B1 OnEnable"}));
}

TEST_F(GameObjectTest, ChildDeactivatedWhileParentWasOffStaysOff) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    root->SetActive(false);
    // The parent is already off, so this changes the object's own flag and calls no hook; the flag
    // then keeps A off when Root returns.
    a->SetActive(false);
    trace.clear();
    root->SetActive(true);
    EXPECT_EQ(trace, (Trace{"Root OnEnable"}));
    EXPECT_FALSE(a->activeInHierarchy());
    a->SetActive(true);
    EXPECT_EQ(trace, (Trace{"Root OnEnable", "A OnEnable"}));
}

TEST_F(GameObjectTest, RoutinesBelowAreStoppedBeforeAnyOnDisable) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* a1 = Make("A1", a);
    for (auto* go : {root, a, a1}) N(go)->CO_Wait = N(go)->StartCoroutine(IE_Forever());
    // Root's OnDisable comes first; the routine of its grandchild must already be gone.
    N(root)->CO_Wait = N(a1)->CO_Wait;
    trace.clear();

    root->SetActive(false);
    EXPECT_EQ(trace, (Trace{"Root OnDisable", "A OnDisable", "A1 OnDisable"}));
    // Covers Root's own routine as well, whose handle was overwritten above.
    EXPECT_EQ(scene.scheduler().LiveCount(), 0);
}

TEST_F(GameObjectTest, SetParentUnderAnInactiveParentDeactivates) {
    auto* off = Make("Off", nullptr, false);
    auto* on = Make("On");
    auto* child = Make("Child");
    N(child)->CO_Wait = N(child)->StartCoroutine(IE_Forever());
    trace.clear();

    // Moving under an inactive parent acts like a deactivation, with the routine stopped and
    // OnDisable called, but leaves the child's own flag alone.
    child->transform()->SetParent(off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(N(child)->CO_Wait.IsRunning());
    EXPECT_EQ(trace, (Trace{"Child OnDisable"}));

    child->transform()->SetParent(on->transform());
    EXPECT_TRUE(child->activeInHierarchy());
    // Awake is not repeated, and the stopped routine is not brought back by the move.
    EXPECT_EQ(trace, (Trace{"Child OnDisable", "Child OnEnable"}));

    // No parent counts as active, so the child stays enabled and the trace keeps its two entries.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(trace.size(), 2u) << "moving between active parents changes nothing";
}

TEST_F(GameObjectTest, CreatedUnderAnInactiveParentIsInactive) {
    auto* off = Make("Off", nullptr, false);
    auto* child = Make("Child", off);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameObjectTest, InactiveSelfStaysInactiveUnderAnActiveParent) {
    auto* on = Make("On");
    auto* loose = Make("Loose", nullptr, false);
    trace.clear();
    loose->transform()->SetParent(on->transform());
    EXPECT_FALSE(loose->activeInHierarchy());
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameObjectTest, Lookups) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* hidden = Make("Hidden", root, false);
    // The search includes the object it starts from, in both directions.
    EXPECT_EQ(root->GetComponentInChildren<Named>(), N(root));
    EXPECT_EQ(a->GetComponentInParent<Named>(), N(a));
    // Root and A make two; Hidden is inactive and joins them only when true is passed.
    EXPECT_EQ(root->GetComponentsInChildren<Named>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Named>(true).size(), 3u);
    EXPECT_EQ(scene.Find("Hidden"), nullptr);
    EXPECT_EQ(scene.FindIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(scene.Find("A"), a);
}

TEST_F(GameObjectTest, LayerOutOfRangeIsRefused) {
    auto* go = Make("G");
    go->SetLayer(31);
    // A refused value leaves the last accepted one in place, so 31 has to survive both calls.
    go->SetLayer(32);
    go->SetLayer(-1);
    EXPECT_EQ(go->layer(), 31);
}

}  // namespace
