#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "app/SimOptions.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Draws from the game's Random on a timer, so a run's record depends on the seed and the clock.
class Sampler final : public engine::Behaviour {
public:
    std::string* record = nullptr;
    void Start() override { StartCoroutine(IE_Sample()); }
    engine::Routine IE_Sample() {
        for (;;) {
            co_await engine::WaitForSeconds(engine::Random::RangeFloat(0.01f, 0.2f));
            *record += std::to_string(engine::Random::RangeInt(0, 1000)) + "@" +
                       std::to_string(engine::Time::frameCount) + ";";
        }
    }
};

std::string RecordRun(uint64_t seed) {
    GameHarness h(seed);
    std::string record;
    auto* go = h.scene().CreateGameObject("sampler");
    go->AddComponent<Sampler>()->record = &record;
    h.StepSeconds(5.0);
    return record;
}

}  // namespace

TEST(HeadlessRun, SameSeedGivesTheSameRun) {
    std::string a = RecordRun(42), b = RecordRun(42), c = RecordRun(43);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(HeadlessRun, HarnessStepsPhysicsAndFrames) {
    GameHarness h;
    h.StepFrames(50);
    EXPECT_EQ(h.loop().totalSteps(), 50);
    EXPECT_TRUE(h.StepPhysics(3));
    EXPECT_EQ(h.loop().totalSteps(), 53);
    engine::Time::timeScale = 0.0f;
    EXPECT_FALSE(h.StepPhysics(1));
}

TEST(SimOptions, ParsesAndRejects) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--seconds", "2.5", "--seed", "9"}, true},
        {{"--png", "f.png", "--at", "1"}, true},
        {{"--seconds"}, false},
        {{"--seconds", "-1"}, false},
        {{"--seconds", "nan"}, false},
        {{"--seed", "-3"}, false},
        {{"--seed", "12x"}, false},
        {{"--bogus"}, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto o = ParseSimOptions(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.args[0];
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::string error;
    auto o = ParseSimOptions({"--seconds", "2.5", "--seed", "9"}, error);
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 9u);
}

TEST(HeadlessRun, SimPrintsOneSummaryLine) {
    std::array<char, 512> buf{};
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(FIGGAN_SIM_PATH " --seconds 2 --seed 3", "r"), pclose);
    ASSERT_TRUE(p);
    std::string out;
    while (fgets(buf.data(), buf.size(), p.get())) out += buf.data();
    EXPECT_NE(out.find("simulated 2.00 s"), std::string::npos) << out;
    EXPECT_NE(out.find("frames 100"), std::string::npos) << out;
    EXPECT_NE(out.find("score 0, kills 0"), std::string::npos) << out;
}
