/*
 * Checks that headless runs repeat exactly and that the runner binary treats its options, output
 * files and the user's data as it should. Some tests step a GameHarness inside the test process or
 * call the option and stage parsers directly. Others start the real binary through RunSim, which
 * gives back the exit code with stdout and stderr in one string, and HashOf cuts the world hash
 * out of that, so that two runs compare by 16 characters. Tests that need files work in a fresh
 * folder under /tmp and remove it as their last step.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/SimOptions.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/MainLoop.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/LocalSavedGameStore.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/platform/Sha256.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "root/SimStage.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// Draws from the game's Random on a timer, so a run's record depends on the seed and the clock.
class Sampler final : public engine::Behaviour {
public:
    // Points at the string of RecordRun, which sets it before the harness steps; the coroutine
    // writes through it after its first wait.
    std::string* record = nullptr;
    void Start() override { StartCoroutine(IE_Sample()); }
    engine::Routine IE_Sample() {
        for (;;) {
            // The wait comes from the same generator as the value, so another seed shifts the
            // frame numbers as well as the numbers drawn. An entry reads like "512@37;", value 512
            // in frame 37.
            co_await engine::WaitForSeconds(engine::Random::RangeFloat(0.01f, 0.2f));
            *record += std::to_string(engine::Random::RangeInt(0, 1000)) + "@" +
                       std::to_string(engine::Time::frameCount) + ";";
        }
    }
};

// Each call builds its own harness from the seed. Waits of at most 0.2 s leave some twenty entries
// or more in the 5 s, enough for two seeds to differ.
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
    // Two empty records would be equal too, so the comparison below means something only once
    // there is a sample.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(HeadlessRun, HarnessStepsPhysicsAndFrames) {
    GameHarness h;
    h.StepFrames(50);
    // The harness makes one physics step for each frame, so the two counts agree.
    EXPECT_EQ(h.loop().totalSteps(), 50);
    EXPECT_TRUE(h.StepPhysics(3));
    EXPECT_EQ(h.loop().totalSteps(), 53);
    // At time scale 0 game time stands still and no physics step falls due, so StepPhysics has to
    // answer false instead of waiting for one.
    engine::Time::timeScale = 0.0f;
    EXPECT_FALSE(h.StepPhysics(1));
}

// Feeds ParseSimOptions a table of argument lists. Ranges are tried on both sides of their ends,
// such as level 13 against 14 and weapon 91 against 92, where 10000 is the one id accepted beyond
// the range. Numbers must be plain decimals: 1e7 passes, while hex, a leading plus, spaces, nan
// and inf are refused.
TEST(SimOptions, ParsesAndRejects) {
    struct Case {
        std::vector<std::string> args;
        // Empty: accepted; else a piece of the one-line error.
        const char* error;
    };
    const Case cases[] = {
        {{"--seconds", "2.5", "--seed", "9"}, ""},
        {{"--png", "f.png", "--at", "1"}, ""},
        {{"--at", "10", "--png", "out/f.png"}, ""},  // the default run is 10 s: its end is allowed
        {{"--seconds", "0", "--png", "f.png", "--at", "0"}, ""},
        {{"--seconds", "1e7"}, ""},
        {{"--help"}, ""},
        {{"-h", "--bogus-after-help-is-still-unknown"}, "unknown argument"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "'-1'"},
        {{"--seconds", "nan"}, "'nan'"},
        {{"--seconds", "inf"}, "'inf'"},
        {{"--seconds", "10000001"}, "at most 10000000"},
        {{"--seconds", "1e12"}, "at most 10000000"},
        {{"--seconds", "1e300"}, "at most 10000000"},
        {{"--seconds", "0x10"}, "'0x10'"},
        {{"--seconds", " 5"}, "' 5'"},
        {{"--seconds", "+5"}, "'+5'"},
        {{"--seconds", "5 "}, "'5 '"},
        {{"--at", "0x1", "--png", "f.png"}, "'0x1'"},
        {{"--seed", "-3"}, "'-3'"},
        {{"--seed", "12x"}, "'12x'"},
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--at", "1"}, "give --png"},
        {{"--png", "f.png"}, "needs --at"},
        {{"--seconds", "2", "--png", "f.png", "--at", "2.5"}, "--at 2.5 is after the end of the run (--seconds 2)"},
        {{"--png", "f.jpg", "--at", "1"}, "ending in .png, not 'f.jpg'"},
        {{"--png", "f.png.txt", "--at", "1"}, "ending in .png"},
        {{"--png", "dir/.png", "--at", "1"}, "ending in .png"},
        {{"--png", "f.PNG2", "--at", "1"}, "ending in .png"},
        {{"--png"}, "--png needs a value"},
        {{"--at", "-1", "--png", "f.png"}, "'-1'"},
        {{"--stage", "title"}, ""},
        {{"--stage", "area:1"}, ""},
        {{"--stage", "area:11:hard"}, ""},
        {{"--stage", "hidden:100"}, ""},
        {{"--stage", "hidden:200"}, ""},
        {{"--stage", "battleship"}, ""},
        {{"--stage", "machines"}, ""},
        {{"--stage", "tutorial"}, ""},
        {{"--stage"}, "needs a value"},
        {{"--stage", "area:0"}, "'area:0'"},
        {{"--stage", "area:12"}, "'area:12'"},
        {{"--stage", "area:"}, "'area:'"},
        {{"--stage", "area:3:easy"}, "'area:3:easy'"},
        {{"--stage", "area:3x"}, "'area:3x'"},
        {{"--stage", "hidden:108"}, ""},
        {{"--stage", "hidden:111"}, "'hidden:111'"},
        {{"--stage", "hidden"}, "'hidden'"},
        {{"--stage", "Title"}, "'Title'"},
        {{"--stage", "raid"}, "'raid'"},
        {{"--stage", "area:11:hard", "--level", "13"}, ""},
        {{"--level", "2", "--stage", "area:1"}, ""},
        {{"--stage", "area:1", "--level", "0"}, "from 1 to 13, not '0'"},
        {{"--stage", "area:1", "--level", "14"}, "'14'"},
        {{"--stage", "area:1", "--level", "3x"}, "'3x'"},
        {{"--stage", "area:1", "--level"}, "--level needs a value"},
        {{"--level", "3"}, "needs an area stage"},
        {{"--stage", "area:2", "--capes", "2"}, ""},
        {{"--capes", "15"}, "from 0 to 14, not '15'"},
        {{"--stage", "battleship", "--level", "2"}, "needs an area stage"},
        {{"--spawn", "3:0:1.5:0,4,10,2,100", "--spawn", "5:-2:0"}, ""},
        {{"--spawn", "123:0:0"}, "not '123:0:0'"},
        {{"--spawn", "3:0"}, "not '3:0'"},
        {{"--spawn", "3:0:1:2:5"}, "not '3:0:1:2:5'"},
        {{"--spawn", "3:x:1"}, "not '3:x:1'"},
        {{"--spawn", "3:0:1:1,,2"}, "not '3:0:1:1,,2'"},
        {{"--spawn", "3:0:1:"}, "not '3:0:1:'"},
        {{"--spawn"}, "--spawn needs a value"},
        {{"--stage", "area:1", "--weapon", "1"}, ""},
        {{"--weapon", "0"}, ""},
        {{"--weapon", "91"}, ""},
        {{"--weapon", "10000"}, ""},
        {{"--weapon", "92"}, "from 0 to 91 or 10000, not '92'"},
        {{"--weapon", "10001"}, "not '10001'"},
        {{"--weapon", "-1"}, "not '-1'"},
        {{"--weapon", "sword"}, "not 'sword'"},
        {{"--weapon", ""}, "not ''"},
        {{"--weapon"}, "--weapon needs a value"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        std::string error;
        auto o = ParseSimOptions(c.args, error);
        const bool ok = std::string(c.error).empty();
        EXPECT_EQ(o.has_value(), ok) << error;
        if (!ok) {
            // Only a piece of the message is compared, mostly the refused value in its quotes, so
            // the user can be sure to see what was wrong.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        }
    }
    std::string error;
    // The table tells only accepted from refused; from here on the parsed values themselves are
    // checked.
    auto o = ParseSimOptions({"--seconds", "2.5", "--seed", "9"}, error);
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 9u);
    EXPECT_FALSE(o->help);
    o = ParseSimOptions({"-h"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->help);
    // A spawn reads kind:dx:y, with an optional fourth part of comma-separated numbers. This one
    // is kind 3, one unit to the negative side, at height 1.5, with five numbers of data.
    o = ParseSimOptions({"--spawn", "3:-1:1.5:0,4,10,2,100"}, error);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->spawns.size(), 1u);
    EXPECT_EQ(o->spawns[0].kind, 3);
    EXPECT_DOUBLE_EQ(o->spawns[0].dx, -1.0);
    EXPECT_DOUBLE_EQ(o->spawns[0].y, 1.5);
    EXPECT_EQ(o->spawns[0].data, (std::vector<float>{0, 4, 10, 2, 100}));
}

// --weapon puts the weapon in the player's hand at the stage start; without it the stored choice holds.
TEST(SimOptions, TheWeaponOptionArmsThePlayer) {
    struct Case {
        std::vector<std::string> args;
        int stored;
        int held;  // weapon id in hand, 0 bare
    };
    // The rows cover an option that arms a bare hand, an option 0 that empties a hand with 4
    // stored, the id outside the normal range, and no option at all, where the stored 5 must stay.
    const Case cases[] = {
        {{"--stage", "area:1", "--weapon", "8"}, 0, 8},
        {{"--stage", "area:1", "--weapon", "0"}, 4, 0},
        {{"--stage", "area:2", "--weapon", "10000"}, 0, 10000},
        {{"--stage", "area:1"}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        auto o = ParseSimOptions(c.args, error);
        ASSERT_TRUE(o) << error;
        GameHarness h;
        ASSERT_TRUE(h.RunUntilStartupDone());
        // The stored choice has to be in place before the stage starts, because the test is about
        // which of the two wins at that moment.
        RealTimeData::etc[Consts::Etc::SelectedWeaponID] = c.stored;
        ASSERT_TRUE(o->stageSpec.Start());
        h.StepSeconds(1.5);
        Player& p = *Player::instance;
        // Bare hands have no ability object, so a null pointer counts as weapon 0. The kind number
        // is checked as well, since the player keeps it apart from the object.
        EXPECT_EQ(p.SCRT_WeaponAbility ? p.SCRT_WeaponAbility->weaponID : 0, c.held);
        EXPECT_EQ(p.GetKindOfWeaponNumber(), Calc::KindOfWeapon(c.held));
    }
}

TEST(HeadlessRun, SimPrintsOneSummaryLine) {
    std::array<char, 512> buf{};
    // The deleter is pclose, so the pipe is closed and the process waited for on every way out of
    // the test.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(FIGGAN_SIM_PATH " --seconds 2 --seed 3", "r"), pclose);
    ASSERT_TRUE(p);
    std::string out;
    while (fgets(buf.data(), buf.size(), p.get())) out += buf.data();
    EXPECT_NE(out.find("simulated 2.00 s"), std::string::npos) << out;
    // At 0.02 s a frame, 2 s make 100 frames.
    EXPECT_NE(out.find("frames 100"), std::string::npos) << out;
    EXPECT_NE(out.find("score 0, kills 0"), std::string::npos) << out;
}

namespace {

// The exit code stays -1 when the pipe could not be opened or the command did not exit normally,
// so it never passes for one of the runner's own codes.
struct SimRun {
    int exitCode = -1;
    std::string out;
};

// Runs the real runner binary; prefix sets or clears environment variables.
SimRun RunSim(const std::string& args, const std::string& prefix = "") {
    // Errors go to stderr and the summary may not, so both are joined into the one stream that
    // popen can read.
    std::string cmd = prefix + " " FIGGAN_SIM_PATH " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    SimRun r;
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    // By now the output has been read to its end. Closing the pipe sooner could stop the runner
    // with SIGPIPE in the middle of its writing and spoil the exit code.
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The world hash of a run's summary line ("" when it has none).
std::string HashOf(const SimRun& r) {
    // The marker ", hash " is 7 characters long and the hash that follows is 16 hex digits, hence
    // the two numbers in substr.
    size_t at = r.out.find(", hash ");
    return at == std::string::npos ? std::string() : r.out.substr(at + 7, 16);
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
    // Kinds without a number of their own parse to number 0, and hard is false unless the third
    // part says so.
    const Case cases[] = {
        {"title", K::Title, 0, false},         {"area:1", K::Area, 1, false},
        {"area:7:hard", K::Area, 7, true},     {"hidden:103", K::Hidden, 103, false},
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
    // One part too many is refused as a whole; the error quotes the name as given and shows the
    // form that is accepted.
    EXPECT_FALSE(game::SimStage::Parse("area:5:hard:hard", error));
    EXPECT_NE(error.find("'area:5:hard:hard'"), std::string::npos) << error;
    EXPECT_NE(error.find("area:N"), std::string::npos) << error;
}

// Gives each listed stage 3 s in a process of its own, which catches a stage that fails to start,
// crashes early or asks a pool for more than it holds.
TEST(HeadlessRun, SimRunsEveryStageKindAndPrintsTheSummary) {
    for (const char* stage : {"title", "area:2", "area:3:hard", "hidden:101", "hidden:200", "battleship", "tutorial"}) {
        SCOPED_TRACE(stage);
        SimRun r = RunSim(std::string("--seconds 3 --seed 5 --stage ") + stage);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("simulated 3.00 s"), std::string::npos) << r.out;
        // 3 s at 0.02 s a frame.
        EXPECT_NE(r.out.find("frames 150"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(", score "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(", kills "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(", failed spawns 0, "), std::string::npos) << r.out;
    }
}

TEST(HeadlessRun, SimCountsTheSpawnsAFullPoolRefusedByKind) {
    // The run is only five frames long, so the circles have no time to go back to the pool before
    // the sixth is asked for.
    std::string args = "--seconds 0.1 --stage area:1";
    // Five electric circles in the pool: the sixth is refused.
    for (int i = 0; i < 6; ++i) args += " --spawn 79:20:1:0,1";
    SimRun r = RunSim(args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // A refused spawn is counted and does not fail the run. The brackets split the total by kind,
    // here one of kind 79.
    EXPECT_NE(r.out.find(", failed spawns 1 (kind 79: 1), "), std::string::npos) << r.out;
}

TEST(HeadlessRun, SimReportsTheWaveLevelAndAWorldHashThatFollowsTheSeed) {
    // The seed comes last so that each run can append its own; all the other options stay the
    // same.
    const std::string args = "--seconds 6 --stage area:4:hard --level 9 --seed ";
    SimRun one = RunSim(args + "1"), again = RunSim(args + "1"), two = RunSim(args + "2");
    EXPECT_EQ(one.exitCode, 0) << one.out;
    EXPECT_NE(one.out.find(", level 9, hash "), std::string::npos) << one.out;
    EXPECT_EQ(HashOf(one).find_first_not_of("0123456789abcdef"), std::string::npos) << one.out;
    // An empty string holds no wrong digit either, so it is this length that proves a hash was
    // found.
    EXPECT_EQ(HashOf(one).size(), 16u);
    EXPECT_EQ(HashOf(one), HashOf(again));
    EXPECT_NE(HashOf(one), HashOf(two));
}

TEST(HeadlessRun, SimRefusesABadStageWithTheUsage) {
    SimRun r = RunSim("--stage area:12");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("'area:12'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("usage:"), std::string::npos) << r.out;
    // The summary's first word must be missing, which shows that the runner stopped before it
    // simulated anything.
    EXPECT_EQ(r.out.find("simulated"), std::string::npos) << r.out;
}

// What the runner process does with its options: the exit code and the one line that says why.
TEST(HeadlessRun, SimOptionErrorsExitWithOneClearLine) {
    namespace fs = std::filesystem;
    // mkdtemp writes the real name over the six X, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/figgan-png-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    fs::path dir = tmpl;
    // A picture name on a device that takes no bytes.
    fs::create_symlink("/dev/full", dir / "full.png");
    struct Case {
        std::string args;
        int exitCode;
        std::string firstLine;  // a piece of the line
        bool usage;
    };
    // Code 2 with the usage marks a refused option; code 1 without it marks an output file that
    // could not be written. The last row gets past opening its file and fails while writing,
    // because /dev/full refuses the bytes with "No space left on device".
    const Case cases[] = {
        {"--help", 0, "usage: figgan-sim", true},
        {"-h", 0, "usage: figgan-sim", true},
        {"--at 1", 2, "figgan-sim: --at says when to save a frame", true},
        {"--png x.png", 2, "figgan-sim: --png needs --at", true},
        {"--seconds 1 --png x.png --at 2", 2, "is after the end of the run", true},
        {"--png x.bmp --at 0", 2, "ending in .png", true},
        {"--seconds 1e12", 2, "at most 10000000", true},
        {"--weapon 92", 2, "figgan-sim: --weapon takes a weapon id", true},
        {"--seconds 1 --png " + (dir / "no/such/x.png").string() + " --at 0", 1,
         "figgan-sim: cannot write " + (dir / "no/such/x.png").string() + ": no folder", false},
        {"--seconds 1 --png " + dir.string() + "/.png --at 0", 2, "ending in .png", true},
        {"--seconds 0.1 --png " + (dir / "full.png").string() + " --at 0", 1,
         "figgan-sim: cannot write " + (dir / "full.png").string() + ": No space left on device", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // A data folder of the run's own: a shared one may be in any state another test left.
        SimRun r = RunSim(c.args, "env -u FIGGAN_DATA_DIR");
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        std::istringstream lines(r.out);
        int errorLines = 0;
        bool found = false;
        for (std::string l; std::getline(lines, l);) {
            // Lines that begin with the program's name and a colon are the error lines. The usage
            // line has the name further in and is not counted.
            if (l.rfind("figgan-sim:", 0) == 0) ++errorLines;
            if (l.find(c.firstLine) != std::string::npos) found = true;
        }
        EXPECT_TRUE(found) << r.out;
        // At most one and not exactly one, because the help rows succeed and need no error line.
        EXPECT_LE(errorLines, 1) << r.out;
        EXPECT_EQ(r.out.find("usage:") != std::string::npos, c.usage) << r.out;
        // A picture that cannot be written also ends the run without a summary, so a script cannot
        // take it for a finished one.
        EXPECT_EQ(r.out.find("simulated"), std::string::npos) << r.out;
    }
    // This removes the link itself and leaves /dev/full alone.
    fs::remove_all(dir);
}

namespace {
// Reads an unsigned little-endian number of up to 4 bytes. The bytes 80 BB 00 00 in hex give
// 48000. The caller makes sure that the string reaches to at + bytes.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    // Starts at the last byte, the highest one. Without the cast a char above 127 could turn
    // negative and fill the upper bits with ones.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}
}  // namespace

// Runs the same fight with and without a sound file, compares the hashes, then takes the WAV apart
// by its fixed offsets and looks at the samples.
TEST(HeadlessRun, SimWritesTheMixedSoundWithoutChangingTheRun) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/figgan-wav-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const fs::path wav = fs::path(tmpl) / "run.wav";
    // The bot has to play, since a stage with nobody fighting might stay too quiet for the
    // loudness check below.
    const std::string run = "--stage area:1 --bot --seconds 6 --seed 3";
    SimRun with = RunSim(run + " --wav " + wav.string());
    SimRun without = RunSim(run);
    ASSERT_EQ(with.exitCode, 0) << with.out;
    // RunSim's hash is empty when the summary has none, and two empty ones would pass the
    // comparison.
    ASSERT_FALSE(HashOf(with).empty()) << with.out;
    EXPECT_EQ(HashOf(with), HashOf(without)) << "listening does not change the run";
    std::ifstream in(wav, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header takes 44 bytes and everything below reads at fixed places in it, so a shorter
    // file has to stop the test here.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // Bytes 4 to 7 hold the RIFF size and are passed over. The space at the end belongs to the
    // chunk's name.
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Le(b, 22, 2), 2u) << "stereo";
    EXPECT_EQ(Le(b, 24, 4), 48000u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    const uint32_t data = Le(b, 40, 4);
    // A stereo frame of 16-bit samples takes 4 bytes, so 6 s at 48000 frames a second make 1152000
    // bytes.
    EXPECT_EQ(data, 6u * 48000u * 4u) << "the run's seconds, without the start-up";
    // The data must fill the file to its end, as the loop below takes every byte after the header
    // for a sample.
    ASSERT_EQ(b.size(), 44u + data);
    int loud = 0, full = 0;
    for (size_t i = 44; i + 1 < b.size(); i += 2) {
        // Le gives an unsigned value; the cast brings back the sign, so 65535 becomes -1.
        const int s = static_cast<int16_t>(Le(b, i, 2));
        // The comparison adds 1 or 0. Left and right samples are counted alike, one after the
        // other.
        loud += std::abs(s) > 3000;
        full += std::abs(s) >= 32767;
    }
    EXPECT_GT(loud, 1000) << "the fight is heard";
    // Not one sample may touch the 16-bit limit on either side, which would be the sign of a mix
    // that clips.
    EXPECT_EQ(full, 0);
    // A wrong ending is a refused option and gives 2; a missing folder shows only when the file is
    // to be written and gives 1.
    SimRun bad = RunSim("--seconds 1 --wav " + (fs::path(tmpl) / "run.mp3").string());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("--wav takes a file name ending in .wav"), std::string::npos) << bad.out;
    SimRun nowhere = RunSim("--seconds 1 --wav /no/such/folder/x.wav");
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.out.find("cannot write"), std::string::npos) << nowhere.out;
    fs::remove_all(tmpl);
}

TEST(HeadlessRun, SimSavesTheFrameItWasAskedFor) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/figgan-png-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    fs::path png = fs::path(tmpl) / "title.png";
    // The moment asked for is the very end of the run, which is still allowed, so the last frame
    // must be saved before the runner quits.
    SimRun r = RunSim("--seconds 0.5 --png " + png.string() + " --at 0.5");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(fs::exists(png));
    std::FILE* f = std::fopen(png.c_str(), "rb");
    ASSERT_TRUE(f);
    unsigned char head[8] = {};
    EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG file starts with one byte that is not text, and the three letters follow it.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(png), 1000u);
    fs::remove_all(tmpl);
}

// Points every place the runner could take for the user's data into one empty home, so whatever it
// writes there can be seen afterwards.
TEST(HeadlessRun, SimWithoutADataFolderLeavesTheUsersDataAlone) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/figgan-home-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    fs::path home = tmpl;
    std::string prefix = "env -u FIGGAN_DATA_DIR HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() +
                         " TMPDIR=" + (home / "tmp").string();
    // Only tmp is made beforehand: the runner needs it for its own folder, and is_empty throws on
    // a missing path. The data folder is left out on purpose, so that finding it later means the
    // runner made it.
    fs::create_directories(home / "tmp");
    SimRun r = RunSim("--seconds 1 --stage area:1", prefix);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(fs::exists(home / "data")) << "the runner wrote into the user's data folder";
    // This is where data goes by default under HOME when XDG_DATA_HOME is not used.
    EXPECT_FALSE(fs::exists(home / ".local"));
    // Its own folder is gone too.
    EXPECT_TRUE(fs::is_empty(home / "tmp"));
    fs::remove_all(home);
}

namespace {
// Every file below dir with its bytes and modification time.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Snapshot(
    const std::filesystem::path& dir) {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The time catches a file written again with the same bytes. Keys are relative paths, so
        // comparing two snapshots also shows files that were added or removed.
        files[e.path().lexically_relative(dir).string()] = {std::move(bytes),
                                                            std::filesystem::last_write_time(e.path())};
    }
    return files;
}
}  // namespace

// A data folder an earlier game left (a device id, its player's best score, gems) changes
// nothing in a headless run, which reads and writes none of it.
TEST(HeadlessRun, ARunInAPlayersDataFolderIsTheRunOfAFreshOneAndTouchesNothing) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/figgan-played-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    // The two data folders differ only in what an earlier game left, while both runs share one
    // folder for temporary files.
    const fs::path played = fs::path(tmpl) / "played", fresh = fs::path(tmpl) / "fresh", tmp = fs::path(tmpl) / "tmp";
    fs::create_directories(played);
    fs::create_directories(fresh);
    fs::create_directories(tmp);
    {
        const std::string device = "0123456789abcdef0123456789abcdef";
        std::ofstream(played / "device-id") << device << "\n";
        // The store lives inside this block, so it is gone before the snapshot reads its file.
        engine::LocalSavedGameStore store((played / engine::LocalSavedGameStore::kFileName).string());
        const engine::PlatformSettings settings = engine::PlatformSettings::LoadFromContent();
        for (const std::string& id : {device, std::string(32, '0')}) {
            // A player's name is "local-" and the first 16 hex digits of the SHA-256 of "player:"
            // with the id. The score is stored under both ids, high enough to show if a run were
            // to read it.
            const std::string player = "local-" + engine::Sha256Hex("player:" + id).substr(0, 16);
            ASSERT_TRUE(store.ReportScore(settings.leaderboardId, player, "Player", 987654));
        }
        ASSERT_TRUE(engine::PlayerPrefs::OpenFile((played / "prefs.db").string()));
        engine::PlayerPrefs::SetInt(Consts::File::PlayerGem, 5000);
        // PlayerPrefs is shared by the whole test process, so it has to let go of the file before
        // the snapshot and before the runner starts.
        engine::PlayerPrefs::Close();
    }
    // Taken after the last write of the test's own, so that any difference later comes from the
    // runs.
    const auto before = Snapshot(played);
    const std::string args = "--stage hidden:108 --bot --seed 1 --seconds 20";
    SimRun inFresh = RunSim(args, "FIGGAN_DATA_DIR=" + fresh.string() + " TMPDIR=" + tmp.string());
    SimRun inPlayed = RunSim(args, "FIGGAN_DATA_DIR=" + played.string() + " TMPDIR=" + tmp.string());
    EXPECT_EQ(inFresh.exitCode, 0) << inFresh.out;
    EXPECT_EQ(inPlayed.exitCode, 0) << inPlayed.out;
    EXPECT_FALSE(HashOf(inFresh).empty()) << inFresh.out;
    // Equal hashes mean that neither the stored score nor the gems reached the game world.
    EXPECT_EQ(HashOf(inPlayed), HashOf(inFresh)) << inPlayed.out << inFresh.out;
    EXPECT_TRUE(Snapshot(played) == before) << "the run changed the player's data folder";
    EXPECT_TRUE(fs::is_empty(fresh));
    EXPECT_TRUE(fs::is_empty(tmp)) << "the run left a folder behind";
    fs::remove_all(tmpl);
}
