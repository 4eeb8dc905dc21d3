/*
 * Checks that Instantiate builds an object tree from a function registered under a name, and that
 * its behaviours wake only when the tree is complete. The registry is shared by all tests, while
 * the registered builder uses this fixture's scene and counter. SetUp therefore registers it anew
 * and TearDown removes it before the fixture is destroyed.
 */
#include "engine/scene/Prefab.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Looks up a child in Awake: the whole tree must exist by then.
class FindsHand final : public engine::Behaviour {
public:
    // Stays null if Awake runs before the builder has added the hand.
    engine::Transform* hand = nullptr;
    int awakes = 0;
    void Awake() override {
        ++awakes;
        hand = transform()->Find("Arm/Hand");
    }
};

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefabs::Register("Fighter", [this](engine::GameObject& root) {
            ++builds;
            // Added before the children on purpose of order: if the root were active by now, Awake
            // would run here and find no hand.
            root.AddComponent<FindsHand>();
            auto* arm = scene.CreateGameObject("Arm", root.transform());
            scene.CreateGameObject("Hand", arm->transform());
        });
    }
    void TearDown() override { engine::Prefabs::Clear(); }

    engine::Scene scene;
    int builds = 0;
};

TEST_F(PrefabTest, CopyIsNamedAndWakesOnlyOnceBuilt) {
    auto* pool = scene.CreateGameObject("Pool");
    engine::GameObject* copy = engine::Instantiate(scene, "Fighter", pool->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Fighter(Clone)");
    EXPECT_EQ(copy->transform()->parent(), pool->transform());
    EXPECT_TRUE(copy->activeInHierarchy());
    auto* b = copy->GetComponent<FindsHand>();
    EXPECT_EQ(b->awakes, 1);
    EXPECT_NE(b->hand, nullptr) << "Awake ran before the builder finished";
}

TEST_F(PrefabTest, InactiveCopyWakesWhenActivated) {
    engine::GameObject* copy = engine::Instantiate(scene, "Fighter", nullptr, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    auto* b = copy->GetComponent<FindsHand>();
    // The inactive root holds back Awake even though the builder has finished.
    EXPECT_EQ(b->awakes, 0);
    copy->SetActive(true);
    EXPECT_EQ(b->awakes, 1);
    EXPECT_TRUE(copy->transform()->Find("Arm/Hand")->gameObject()->activeInHierarchy());
}

TEST_F(PrefabTest, EachCopyIsBuiltAfresh) {
    auto* a = engine::Instantiate(scene, "Fighter");
    auto* b = engine::Instantiate(scene, "Fighter");
    EXPECT_EQ(builds, 2);
    // Each copy must own its children; a tree shared between copies would give the same Arm twice.
    EXPECT_NE(a->transform()->Find("Arm"), b->transform()->Find("Arm"));
}

TEST_F(PrefabTest, UnknownNameGivesNullAndAnError) {
    // Must exist before the failing call so that its error is caught.
    LogCapture log;
    const std::vector<std::string>& errors = log.errors;
    size_t before = scene.objectCount();
    EXPECT_EQ(engine::Instantiate(scene, "Nobody"), nullptr);
    // A failed lookup may not leave an empty root behind in the scene.
    EXPECT_EQ(scene.objectCount(), before);
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
    EXPECT_TRUE(engine::Prefabs::Has("Fighter"));
    EXPECT_FALSE(engine::Prefabs::Has("Nobody"));
}

}  // namespace
