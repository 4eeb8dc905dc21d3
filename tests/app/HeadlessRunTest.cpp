#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/SimOptions.hpp"
#include "core/SimStage.hpp"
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
        {{"--stage", "title"}, true},
        {{"--stage", "area:1"}, true},
        {{"--stage", "area:11:hard"}, true},
        {{"--stage", "hidden:100"}, true},
        {{"--stage", "hidden:200"}, true},
        {{"--stage", "battleship"}, true},
        {{"--stage", "tutorial"}, true},
        {{"--stage"}, false},
        {{"--stage", "area:0"}, false},
        {{"--stage", "area:12"}, false},
        {{"--stage", "area:"}, false},
        {{"--stage", "area:3:easy"}, false},
        {{"--stage", "area:3x"}, false},
        {{"--stage", "hidden:104"}, false},
        {{"--stage", "hidden"}, false},
        {{"--stage", "Title"}, false},
        {{"--stage", "raid"}, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto o = ParseSimOptions(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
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

namespace {

struct SimRun {
    int exitCode = -1;
    std::string out;
};

// Runs the real runner binary; prefix sets or clears environment variables.
SimRun RunSim(const std::string& args, const std::string& prefix = "") {
    std::string cmd = prefix + " " FIGGAN_SIM_PATH " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    SimRun r;
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(SimOptions, StageNamesParseToTheirKindNumberAndDifficulty) {
    using K = game::SimStage::Kind;
    struct Case {
        const char* name;
        K kind;
        int number;
        bool hard;
    };
    const Case cases[] = {
        {"title", K::Title, 0, false},        {"area:1", K::Area, 1, false},
        {"area:7:hard", K::Area, 7, true},    {"hidden:103", K::Hidden, 103, false},
        {"hidden:200", K::Hidden, 200, false}, {"battleship", K::BattleShip, 0, false},
        {"tutorial", K::Tutorial, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto s = game::SimStage::Parse(c.name, error);
        ASSERT_TRUE(s) << error;
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_EQ(s->number, c.number);
        EXPECT_EQ(s->hard, c.hard);
    }
    std::string error;
    EXPECT_FALSE(game::SimStage::Parse("area:5:hard:hard", error));
    EXPECT_NE(error.find("'area:5:hard:hard'"), std::string::npos) << error;
    EXPECT_NE(error.find("area:N"), std::string::npos) << error;
}

TEST(HeadlessRun, SimRunsEveryStageKindAndPrintsTheSummary) {
    for (const char* stage : {"title", "area:2", "area:3:hard", "hidden:101", "hidden:200", "battleship", "tutorial"}) {
        SCOPED_TRACE(stage);
        SimRun r = RunSim(std::string("--seconds 3 --seed 5 --stage ") + stage);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("simulated 3.00 s"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("frames 150"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(", score "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(", kills "), std::string::npos) << r.out;
    }
}

TEST(HeadlessRun, SimRefusesABadStageWithTheUsage) {
    SimRun r = RunSim("--stage area:12");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("'area:12'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("usage:"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("simulated"), std::string::npos) << r.out;
}

TEST(HeadlessRun, SimWithoutADataFolderLeavesTheUsersDataAlone) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/figgan-home-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    fs::path home = tmpl;
    std::string prefix = "env -u FIGGAN_DATA_DIR HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() +
                         " TMPDIR=" + (home / "tmp").string();
    fs::create_directories(home / "tmp");
    SimRun r = RunSim("--seconds 1 --stage area:1", prefix);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(fs::exists(home / "data")) << "the runner wrote into the user's data folder";
    EXPECT_FALSE(fs::exists(home / ".local"));
    // Its own folder is gone too.
    EXPECT_TRUE(fs::is_empty(home / "tmp"));
    fs::remove_all(home);
}
