// Damaged content files: every loader names the file, the place in it and what is wrong, and
// never crashes, aborts or takes unbounded memory; a program started on them stops with exit 1.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/core/ContentErrors.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

std::string Nested(int levels) { return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']'); }

// A rig whose root has a chain of `depth` children.
std::string RigChain(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name": "n", "children": [)";
        close += "]}";
    }
    return R"({"rigs": [{"name": "Chain", "root": {"name": "Rig", "children": [)" + open + R"({"name": "leaf"})" + close +
           "]}}]}";
}

std::string RigWithBox(const std::string& box) {
    return R"({"rigs": [{"name": "Boxed", "root": {"name": "Rig", "box": )" + box + "}}]}";
}

class TempDir {
public:
    TempDir() : path(fs::temp_directory_path() / ("figgan-content-" + std::to_string(::getpid()) + "-" + std::to_string(++count))) {
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << text;
    }
    fs::path path;

private:
    static inline int count = 0;
};

// Quiet: the errors are expected.
class QuietLog {
public:
    QuietLog() { engine::Log::SetStderr(false); }
    ~QuietLog() { engine::Log::SetStderr(true); }
};

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)";

std::string LoadAnimation(const std::string& text) {
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(text, "anim/damaged.json", errors);
    return errors.Joined();
}

std::string LoadSounds(const std::string& text) {
    engine::SoundLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(text, "sounds/damaged.json", errors);
    return errors.Joined();
}

std::string LoadSprites(const std::string& text) {
    TempDir dir;
    dir.Write("sprites.json", text);
    dir.Write("a.svg", kSvg);
    engine::ContentErrors errors;
    engine::SpriteLibrary::Load(dir.path.string(), errors);
    engine::SpriteLibrary::Clear();
    return errors.Joined();
}

std::string LoadSettings(const std::string& text) {
    TempDir dir;
    dir.Write("settings.json", text);
    return engine::PlatformSettings::Load((dir.path / "settings.json").string()).loadError;
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> load;  // gives the problems found
    std::string text;
    std::vector<std::string> said;  // each must be in the problems
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> kDamages = {
        {"animation number beyond a double", LoadAnimation, R"({"clips": [{"name": "a", "length": 1e400}]})",
         {"anim/damaged.json", "too large"}},
        {"sound number beyond a double", LoadSounds, R"({"effects": [{"name": "a", "attack": 1e400}]})",
         {"sounds/damaged.json", "too large"}},
        {"music track of hours", LoadSounds,
         R"({"music": [{"name": "m", "bpm": 20, "stepsPerBeat": 1, "instruments": {"k": {"wave": "sine", "sustain": 0.1}},
             "tracks": [{"instrument": "k", "steps": ")" + Repeat(". ", 400) + R"("}]}]})",
         {"music[0].tracks", "600 seconds at most"}},
        {"animation nested 100000 deep", LoadAnimation, Nested(100000), {"anim/damaged.json", "nested deeper"}},
        {"sound nested 100000 deep", LoadSounds, Nested(100000), {"sounds/damaged.json", "nested deeper"}},
        {"rig chain 20000 deep", LoadAnimation, RigChain(20000), {"anim/damaged.json", "nested deeper"}},
        {"rig chain past the rig depth", LoadAnimation, RigChain(60), {"rigs[0].root", "levels at most"}},
        {"negative rig box", LoadAnimation, RigWithBox(R"({"size": [-1, 1]})"), {"rigs[0].root.box.size[0]", "from"}},
        {"huge rig box", LoadAnimation, RigWithBox(R"({"size": [1, 1e9]})"), {"rigs[0].root.box.size[1]", "from"}},
        {"huge rig circle", LoadAnimation, R"({"rigs": [{"name": "C", "root": {"name": "Rig", "circle": {"radius": 1e30}}}]})",
         {"rigs[0].root.circle.radius", "from"}},
        {"sprite table number as text", LoadSprites, R"({"pixelsPerUnit": "100", "sprites": {}})",
         {"sprites/sprites.json", "pixelsPerUnit", "found a string"}},
        {"sprite grid of ten billion cells", LoadSprites, R"({"sprites": {"s": {"file": "a.svg", "grid": [100000, 100000]}}})",
         {"sprites.s.grid[0]", "from 1 to 64"}},
        {"sprite grid beyond an int", LoadSprites, R"({"sprites": {"s": {"file": "a.svg", "grid": [1e10, 1]}}})",
         {"sprites.s.grid[0]"}},
        {"sprite with an unknown key", LoadSprites, R"({"sprites": {"s": {"file": "a.svg", "colour": 1}}})",
         {"sprites.s.colour", "unknown key"}},
        {"sprite file outside its folder", LoadSprites, R"({"sprites": {"s": {"file": "../a.svg"}}})",
         {"sprites.s.file", "outside"}},
        {"sprite table not an object", LoadSprites, "[]", {"sprites/sprites.json", "expected an object"}},
        {"settings presses beyond an int", LoadSettings, R"({"debugConsole": {"presses": 1e20}})",
         {"settings.json", "debugConsole.presses"}},
        {"settings presses huge integer", LoadSettings, R"({"debugConsole": {"presses": 99999999999}})",
         {"debugConsole.presses", "from 1 to 1000"}},
        {"settings negative video time", LoadSettings, R"({"ads": {"rewardedVideoSeconds": -1}})",
         {"ads.rewardedVideoSeconds", "from 0"}},
        {"settings root an array", LoadSettings, "[1, 2]", {"settings.json", "expected an object"}},
        {"settings one wrong type", LoadSettings, R"({"links": {"terms": 7}, "os": {"shareNoticeSeconds": 2}})",
         {"links.terms", "expected a string"}},
        {"settings unknown section", LoadSettings, R"({"adds": {}})", {"adds", "unknown key"}},
        {"settings number beyond a double", LoadSettings, R"({"os": {"shareNoticeSeconds": 1e999}})", {"too large"}},
    };
    return kDamages;
}

class DamagedContent : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedContent, IsNamedAndRefused) {
    QuietLog quiet;
    const Damage& d = GetParam();
    const std::string said = d.load(d.text);
    ASSERT_FALSE(said.empty()) << "nothing was said of: " << d.name;
    for (const std::string& part : d.said) EXPECT_NE(said.find(part), std::string::npos) << part << " not in:\n" << said;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedContent, ::testing::ValuesIn(Damages()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// A copy of the shipped content with one file replaced.
struct StartCase {
    const char* name;
    const char* file;  // below content/
    std::string text;
    const char* said;
};

std::string RunSimOn(const fs::path& contentDir, int& exitCode) {
    const std::string cmd = "FIGGAN_CONTENT_DIR='" + contentDir.string() + "' " FIGGAN_SIM_PATH " --seconds 1 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) out += buf.data();
    const int status = p ? pclose(p) : -1;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class DamagedContentAtStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(DamagedContentAtStart, StopsTheProgramWithTheProblem) {
    const StartCase& c = GetParam();
    TempDir dir;
    fs::copy(FIGGAN_SOURCE_CONTENT_DIR, dir.path / "content", fs::copy_options::recursive);
    dir.Write(std::string("content/") + c.file, c.text);
    int exitCode = 0;
    const std::string out = RunSimOn(dir.path / "content", exitCode);
    EXPECT_EQ(exitCode, 1) << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
    EXPECT_NE(out.find("simulated"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedContentAtStart,
                         ::testing::Values(StartCase{"sprites", "sprites/sprites.json", "{\"sprites\": 3}",
                                                     "sprites/sprites.json: sprites"},
                                           StartCase{"settings", "settings.json", "[]", "settings.json"},
                                           StartCase{"layers", "sortingLayers.json", R"({"sortingLayers": ["UI"]})",
                                                     "Default"},
                                           StartCase{"animation", "anim/zz_damaged.json", "{\"clips\": [{\"length\": 1e400}]}",
                                                     "anim/zz_damaged.json"},
                                           StartCase{"sound", "sounds/zz_damaged.json", "{\"effects\": 5}",
                                                     "sounds/zz_damaged.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
