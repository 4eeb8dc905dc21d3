// Damaged content files: every loader names the file, the place in it and what is wrong, and
// never crashes, aborts or takes unbounded memory; a program started on them stops with exit 1.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/core/ContentErrors.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace fs = std::filesystem;

namespace {

// Joins the part without a separator, so callers put their own at its end. Repeat(". ", 400) makes
// a track of 400 steps; at 20 beats a minute and one step per beat each lasts 3 seconds, 1200 in
// all, twice the 600 the loader allows.
std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// The brackets balance, as in "[[[]]]" for 3, so the text is well-formed JSON and its depth is the
// one thing to refuse.
std::string Nested(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

// A rig whose root has a chain of `depth` children.
std::string RigChain(int depth) {
    // Both halves grow together, one opening and one closing per link, so the text stays well
    // formed at any depth. Each link adds two JSON levels, an object and an array: 60 links come
    // to 126 levels with the wrapping and the leaf. The cases expect that one to be refused by the
    // rig's own depth rule, and 20000 links by the JSON depth rule.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name": "n", "children": [)";
        close += "]}";
    }
    return R"({"rigs": [{"name": "Chain", "root": {"name": "Rig", "children": [)" + open + R"({"name": "leaf"})" +
           close + "]}}]}";
}

// The box goes in as raw JSON, so the caller passes a whole object with its braces.
std::string RigWithBox(const std::string& box) {
    return R"({"rigs": [{"name": "Boxed", "root": {"name": "Rig", "box": )" + box + "}}]}";
}

// A folder of its own for one case, removed with all its contents when the object goes out of
// scope, also when an assertion returns early.
class TempDir {
public:
    // The process id keeps test processes running at the same time apart, and the counter keeps
    // the folders within one process apart.
    TempDir()
        : path(fs::temp_directory_path() /
               ("figgan-content-" + std::to_string(::getpid()) + "-" + std::to_string(++count))) {
        fs::create_directories(path);
    }
    ~TempDir() {
        // With an error code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        // Opening an output stream does not create folders, so a name such as "a/b.json" needs its
        // parent made first.
        fs::create_directories((path / name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a loader opens the file.
        std::ofstream(path / name, std::ios::binary) << text;
    }
    fs::path path;

private:
    static inline int count = 0;
};

// Quiet: the errors are expected.
class QuietLog {
public:
    // The earlier setting is not remembered: the destructor turns stderr on whatever it was, so
    // these objects should not be nested.
    QuietLog() { engine::Log::SetStderr(false); }
    ~QuietLog() { engine::Log::SetStderr(true); }
};

// A small well-formed picture, so that a sprite case fails for its table and not for its image.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)";

// Nothing is read from disk; the second argument of LoadText is the name the problems are reported
// under, and the cases look for it. An empty result means the text was accepted.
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

// The sprite loader takes a folder, so the table and the picture it names are written out first.
std::string LoadSprites(const std::string& text) {
    TempDir dir;
    dir.Write("sprites.json", text);
    dir.Write("a.svg", kSvg);
    engine::ContentErrors errors;
    engine::SpriteLibrary::Load(dir.path.string(), errors);
    // The sprite library is shared by the whole process; clearing it keeps one case's sprites out
    // of the next.
    engine::SpriteLibrary::Clear();
    return errors.Joined();
}

// Settings problems come back in the loadError field of the result, not in a ContentErrors list.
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

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The list is built on the first call, so it does not depend on the order in which globals are
// initialised.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> kDamages = {
        {"animation number beyond a double",
         LoadAnimation,
         R"({"clips": [{"name": "a", "length": 1e400}]})",
         {"anim/damaged.json", "too large"}},
        {"sound number beyond a double",
         LoadSounds,
         R"({"effects": [{"name": "a", "attack": 1e400}]})",
         {"sounds/damaged.json", "too large"}},
        {"music track of hours",
         LoadSounds,
         R"({"music": [{"name": "m", "bpm": 20, "stepsPerBeat": 1, "instruments": {"k": {"wave": "sine", "sustain": 0.1}},
             "tracks": [{"instrument": "k", "steps": ")" +
             Repeat(". ", 400) + R"("}]}]})",
         {"music[0].tracks", "600 seconds at most"}},
        {"animation nested 100000 deep", LoadAnimation, Nested(100000), {"anim/damaged.json", "nested deeper"}},
        {"sound nested 100000 deep", LoadSounds, Nested(100000), {"sounds/damaged.json", "nested deeper"}},
        {"rig chain 20000 deep", LoadAnimation, RigChain(20000), {"anim/damaged.json", "nested deeper"}},
        {"rig chain past the rig depth", LoadAnimation, RigChain(60), {"rigs[0].root", "levels at most"}},
        {"negative rig box", LoadAnimation, RigWithBox(R"({"size": [-1, 1]})"), {"rigs[0].root.box.size[0]", "from"}},
        {"huge rig box", LoadAnimation, RigWithBox(R"({"size": [1, 1e9]})"), {"rigs[0].root.box.size[1]", "from"}},
        {"huge rig circle",
         LoadAnimation,
         R"({"rigs": [{"name": "C", "root": {"name": "Rig", "circle": {"radius": 1e30}}}]})",
         {"rigs[0].root.circle.radius", "from"}},
        {"sprite table number as text",
         LoadSprites,
         R"({"pixelsPerUnit": "100", "sprites": {}})",
         {"sprites/sprites.json", "pixelsPerUnit", "found a string"}},
        {"sprite grid of ten billion cells",
         LoadSprites,
         R"({"sprites": {"s": {"file": "a.svg", "grid": [100000, 100000]}}})",
         {"sprites.s.grid[0]", "from 1 to 64"}},
        {"sprite grid beyond an int",
         LoadSprites,
         R"({"sprites": {"s": {"file": "a.svg", "grid": [1e10, 1]}}})",
         {"sprites.s.grid[0]"}},
        {"sprite with an unknown key",
         LoadSprites,
         R"({"sprites": {"s": {"file": "a.svg", "colour": 1}}})",
         {"sprites.s.colour", "unknown key"}},
        {"sprite file outside its folder",
         LoadSprites,
         R"({"sprites": {"s": {"file": "../a.svg"}}})",
         {"sprites.s.file", "outside"}},
        {"sprite table not an object", LoadSprites, "[]", {"sprites/sprites.json", "expected an object"}},
        {"settings presses beyond an int",
         LoadSettings,
         R"({"debugConsole": {"presses": 1e20}})",
         {"settings.json", "debugConsole.presses"}},
        {"settings presses huge integer",
         LoadSettings,
         R"({"debugConsole": {"presses": 99999999999}})",
         {"debugConsole.presses", "from 1 to 1000"}},
        {"settings negative video time",
         LoadSettings,
         R"({"ads": {"rewardedVideoSeconds": -1}})",
         {"ads.rewardedVideoSeconds", "from 0"}},
        {"settings root an array", LoadSettings, "[1, 2]", {"settings.json", "expected an object"}},
        {"settings one wrong type",
         LoadSettings,
         R"({"links": {"terms": 7}, "os": {"shareNoticeSeconds": 2}})",
         {"links.terms", "expected a string"}},
        {"settings unknown section", LoadSettings, R"({"adds": {}})", {"adds", "unknown key"}},
        {"settings number beyond a double", LoadSettings, R"({"os": {"shareNoticeSeconds": 1e999}})", {"too large"}},
    };
    return kDamages;
}

class DamagedContent : public ::testing::TestWithParam<Damage> {};

// The text must be refused, and the message must hold every expected part, such as the file name
// and the path to the value. A crash or an abort in a loader ends the test program, so it cannot
// pass unnoticed.
TEST_P(DamagedContent, IsNamedAndRefused) {
    QuietLog quiet;
    const Damage& d = GetParam();
    const std::string said = d.load(d.text);
    ASSERT_FALSE(said.empty()) << "nothing was said of: " << d.name;
    // EXPECT rather than ASSERT, so one failure lists all the parts that were not said.
    for (const std::string& part : d.said)
        EXPECT_NE(said.find(part), std::string::npos) << part << " not in:\n" << said;
}

// Test names may hold letters, digits and underscores, so other characters are replaced: "rig
// chain 20000 deep" becomes rig_chain_20000_deep. Two names that differ just in punctuation would
// collide.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedContent, ::testing::ValuesIn(Damages()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// A copy of the shipped content with one file damaged: the runner stops with exit 1 and a
// message naming the file, without waiting on the file or reading it without bound.
struct StartCase {
    // Used unchanged as the test name, so it must already be made of letters, digits and
    // underscores.
    const char* name;
    std::string file;  // below content/
    // Gets the full path inside the copied content. The file need not exist there yet, as with a
    // new zz_damaged.json.
    std::function<void(const fs::path& file)> damage;
    std::vector<std::string> said;  // each must be in the output
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// The returned function keeps its own copy of the text, because it runs long after this call has
// ended.
std::function<void(const fs::path&)> Text(std::string text) {
    return [text](const fs::path& f) {
        // Clears whatever stands at the path; a path that does not exist is no error here.
        fs::remove_all(f);
        std::ofstream(f, std::ios::binary) << text;
    };
}

// The first picture the sprite table names.
std::string FirstSpriteFile() {
    // Reads the source content, since the case list is built before a test has made its copy.
    std::ifstream in(fs::path(FIGGAN_SOURCE_CONTENT_DIR) / "sprites/sprites.json");
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The searched text is 9 characters long, so the name starts right after it and runs to the
    // next quote: "file": "a.svg" gives sprites/a.svg. The table must be written with exactly one
    // space after the colon.
    const size_t at = table.find("\"file\": \"") + 9;
    return "sprites/" + table.substr(at, table.find('"', at) - at);
}

// An exit code of -1 stands for a program that was not run to a normal exit: no pipe, a failed
// wait or an end by a signal.
struct SimResult {
    int exitCode = -1;
    std::string out;
    long peakKb = 0;
};

// Runs the simulator as a separate process on the given content and gathers its exit code, its
// output and its peak memory. A separate process is needed because the cases expect it to exit,
// and because memory can then be measured for that run alone.
SimResult RunSimOn(const fs::path& contentDir) {
    SimResult r;
    // Everything the child needs is made before the fork: a threaded parent's child may only
    // call what is safe after a fork.
    std::vector<std::string> env;
    // An inherited FIGGAN_CONTENT_DIR is left out, so the one added below is the single entry.
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // starts-with test.
    for (char** e = environ; *e; ++e) {
        if (std::string_view(*e).rfind("FIGGAN_CONTENT_DIR=", 0) != 0) env.emplace_back(*e);
    }
    env.push_back("FIGGAN_CONTENT_DIR=" + contentDir.string());
    std::vector<char*> envp;
    // These pointers lead into the strings of env, so env must not change from here until execve
    // has used them. The list must end with a null pointer.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // A hang is a failure too; the program should be done in well under a second.
    std::string timeoutPath = "/usr/bin/timeout", limit = "30", sim = FIGGAN_SIM_PATH, flag = "--seconds", one = "1";
    // The simulator runs under the timeout program with a limit of 30 seconds; on expiry that
    // exits with 124, which the test tells apart from the expected 1.
    char* argv[] = {timeoutPath.data(), limit.data(), sim.data(), flag.data(), one.data(), nullptr};
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return r;
    const pid_t child = fork();
    if (child == 0) {
        // Standard output and standard error share the pipe, so a message is found whichever of
        // them it was written to.
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        execve(argv[0], argv, envp.data());
        // Reached just when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which exit would run a second time.
        _exit(127);
    }
    // The parent must close its write end, or the read loop below would never see the end of the
    // output.
    close(pipeFds[1]);
    std::array<char, 4096> buf{};
    // Reads to the end before waiting: a child with more output than the pipe holds would block on
    // writing while the parent blocked on its exit.
    for (ssize_t n; (n = read(pipeFds[0], buf.data(), buf.size())) > 0;)
        r.out.append(buf.data(), static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // wait4 also gives this child's resource use, including that of the simulator which timeout
    // has waited for. On Linux ru_maxrss is in kilobytes and holds the larger peak of the two.
    if (wait4(child, &status, 0, &usage) != child) return r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakKb = usage.ru_maxrss;
    return r;
}

class DamagedContentAtStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(DamagedContentAtStart, StopsTheProgramWithTheProblem) {
    const StartCase& c = GetParam();
    TempDir dir;
    // The whole content is copied first and one path is damaged afterwards, so everything else the
    // program loads is as shipped.
    fs::copy(FIGGAN_SOURCE_CONTENT_DIR, dir.path / "content", fs::copy_options::recursive);
    c.damage(dir.path / "content" / c.file);
    const SimResult r = RunSimOn(dir.path / "content");
    // Exactly 1 is asked for: 0 would mean it accepted the content, 124 that it hung, 127 that it
    // could not be started.
    EXPECT_EQ(r.exitCode, 1) << r.out;
    for (const std::string& part : c.said)
        EXPECT_NE(r.out.find(part), std::string::npos) << part << " not in:\n" << r.out;
    // The program must stop before it simulates, not complain and carry on.
    EXPECT_EQ(r.out.find("simulated"), std::string::npos) << r.out;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The limit is 200 MB. Address and thread sanitizer builds are left out because their own
    // bookkeeping raises the peak.
    EXPECT_LT(r.peakKb, 200 * 1024) << "the check took more memory than a game";
#endif
    // The report shows at most 50 problems and counts the rest.
    EXPECT_LT(std::count(r.out.begin(), r.out.end(), '\n'), 60) << r.out;
}

// Leaves the root object, the rig, the list and the outer object open; each case adds one
// component and then closes them with "}}]}".
const std::string kRigOf = R"({"rigs": [{"name": "Damaged", "root": {"name": "Rig", )";

// The values 1e39 fit a double but not a float, whose largest is about 3.4e38, so they pass number
// parsing and must be caught later; 3e38 does fit a float and must still be refused. The huge
// picture has 5 << 20, or 5242880, spaces before its tag. The last case has 19999 repeated entries
// and one without a comma, 20000 problems in all: 50 are shown and 19950 counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedContentAtStart,
    ::testing::Values(
        StartCase{"sprites", "sprites/sprites.json", Text("{\"sprites\": 3}"), {"sprites/sprites.json: sprites"}},
        StartCase{"settings", "settings.json", Text("[]"), {"settings.json"}},
        StartCase{"layers", "sortingLayers.json", Text(R"({"sortingLayers": ["UI"]})"), {"Default"}},
        StartCase{
            "animation", "anim/zz_damaged.json", Text("{\"clips\": [{\"length\": 1e400}]}"), {"anim/zz_damaged.json"}},
        StartCase{"sound", "sounds/zz_damaged.json", Text("{\"effects\": 5}"), {"sounds/zz_damaged.json"}},
        StartCase{"clip_key_beyond_a_float",
                  "anim/zz_damaged.json",
                  Text(R"({"clips": [{"name": "Zz", "length": 1, "curves": [{"path": "Body/Chest",
                       "property": "localRotation.z", "keys": [[0, 1e39], [1, 0]]}]}]})"),
                  {"anim/zz_damaged.json", "clips[0].curves[0].keys[0]", "finite"}},
        StartCase{"clip_key_far_out",
                  "anim/zz_damaged.json",
                  Text(R"({"clips": [{"name": "Zz", "length": 1, "curves": [{"path": "Body/Chest",
                       "property": "localPosition.x", "keys": [[0, 3e38]]}]}]})"),
                  {"anim/zz_damaged.json", "keys[0]"}},
        StartCase{"rig_colour_beyond_a_float",
                  "anim/zz_damaged.json",
                  Text(kRigOf + R"("sprite": {"name": "x", "color": [1e39, 0, 0]}}}]})"),
                  {"anim/zz_damaged.json", "sprite.color", "0..1"}},
        StartCase{"rig_colour_negative",
                  "anim/zz_damaged.json",
                  Text(kRigOf + R"("sprite": {"name": "x", "color": [1, -2, 0, 1]}}}]})"),
                  {"sprite.color"}},
        StartCase{"edge_point_beyond_a_float",
                  "anim/zz_damaged.json",
                  Text(kRigOf + R"("edge": {"points": [[0, 0], [1e39, 0]]}}}]})"),
                  {"anim/zz_damaged.json", "edge.points[1]"}},
        StartCase{"edge_of_one_point_twice",
                  "anim/zz_damaged.json",
                  Text(kRigOf + R"("edge": {"points": [[1, 1], [1, 1]]}}}]})"),
                  {"edge.points[1]", "same point"}},
        StartCase{"fighter_rig_missing",
                  "anim/fighter_rig.json",
                  [](const fs::path& f) { fs::remove(f); },
                  {"anim/fighter_rig.json", "missing"}},
        StartCase{"settings_a_folder",
                  "settings.json",
                  [](const fs::path& f) {
                      // The file has to go first, since a folder cannot be created over it.
                      fs::remove(f);
                      fs::create_directories(f / "inside");
                  },
                  {"settings.json", "a folder"}},
        StartCase{"sprite_table_a_folder",
                  "sprites/sprites.json",
                  [](const fs::path& f) {
                      fs::remove(f);
                      fs::create_directory(f);
                  },
                  {"sprites/sprites.json", "a folder"}},
        StartCase{"settings_a_pipe",
                  "settings.json",
                  [](const fs::path& f) {
                      fs::remove(f);
                      // Opening a pipe for reading blocks until someone opens it for writing, and
                      // nobody does here. A loader that opened it before checking its type would
                      // hang until the time limit. A failed assertion leaves just this function,
                      // not the test.
                      ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
                  },
                  {"settings.json", "not a regular file"}},
        StartCase{"layers_a_pipe",
                  "sortingLayers.json",
                  [](const fs::path& f) {
                      fs::remove(f);
                      ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
                  },
                  {"sortingLayers.json", "not a regular file"}},
        StartCase{"sprite_linked_to_an_endless_device",
                  FirstSpriteFile(),
                  [](const fs::path& f) {
                      fs::remove(f);
                      // Reading this device never reaches an end, so the type of the link's target
                      // has to be checked before reading. Removing the folder later deletes the
                      // link, not the device.
                      fs::create_symlink("/dev/zero", f);
                  },
                  {FirstSpriteFile(), "not a regular file"}},
        StartCase{"sprite_without_its_tag_and_huge",
                  FirstSpriteFile(),
                  Text(std::string(5 << 20, ' ') + "<svg width=\"10\" height=\"10\"></svg>"),
                  {FirstSpriteFile(), "more than"}},
        StartCase{"text_table_damaged",
                  "text/languages.json",
                  Text(R"({"columns": ["English"], "rows": 7})"),
                  {"text/languages.json", "rows"}},
        StartCase{"text_table_a_folder",
                  "text/languages.json",
                  [](const fs::path& f) {
                      fs::remove(f);
                      fs::create_directory(f);
                  },
                  {"text/languages.json", "a folder"}},
        StartCase{"twenty_thousand_problems",
                  "sounds/zz_damaged.json",
                  Text("{\"effects\": [" + Repeat("5, ", 19999) + "5]}"),
                  {"the content has 20000 error(s)", "sounds/zz_damaged.json", "... and 19950 more"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
