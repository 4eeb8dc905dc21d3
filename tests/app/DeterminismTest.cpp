#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/RealTimeData.hpp"
#include "core/SimStage.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// FNV-1a over the world's visible state: every object's name, activity and pose, the clock, the
// score and where the game's random sequence stands.
class StateHash {
public:
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
    void AddTree(const engine::Transform* t) {
        const engine::GameObject* go = t->gameObject();
        Add(go->name().data(), go->name().size());
        Add(go->activeInHierarchy());
        if (go->activeInHierarchy()) {
            engine::Vec3 p = t->position();
            Add(p.x);
            Add(p.y);
            Add(t->rotation());
        }
        for (const engine::Transform* c : t->children()) AddTree(c);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

uint64_t RunArea(uint64_t seed, const char* stage) {
    GameHarness h(seed);
    EXPECT_TRUE(h.RunUntilStartupDone());
    std::string error;
    auto s = game::SimStage::Parse(stage, error);
    EXPECT_TRUE(s && s->Start()) << error;
    h.StepSeconds(15.0);
    StateHash hash;
    for (const engine::GameObject* root : h.scene().roots()) hash.AddTree(root->transform());
    hash.Add(engine::Time::frameCount);
    hash.Add(RealTimeData::score);
    engine::Random probe = engine::Random::Instance();
    hash.Add(probe.NextU32());
    return hash.value();
}

}  // namespace

TEST(Determinism, TheSameSeedGivesTheSameWorldAfterAStage) {
    for (const char* stage : {"area:1", "battleship"}) {
        EXPECT_EQ(RunArea(7, stage), RunArea(7, stage)) << stage;
    }
}
