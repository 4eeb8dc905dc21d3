/*
 * Feeds the animation library faulty and sound JSON and compares the messages it collects. Loading
 * reports bad syntax and fields, Link joins controllers to clips and states, and Lint compares
 * loaded clips with event handlers, animatable properties and sprites. Each step appends to a
 * ContentErrors list handed in by the caller, so a test can run several steps and look at the sum.
 * Further tests load whole folders, where the naming of files and work running beside the load
 * matter.
 */
#include "engine/anim/AnimationLibrary.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/SpriteLibrary.hpp"
#include "tests/engine/anim/AnimTestRig.hpp"

namespace {

// One faulty text with the message it must cause; the label names the row when it fails.
struct BadFile {
    const char* label;
    const char* json;
    const char* message;  // must appear in the errors
};

TEST(AnimationLibrary, ErrorsNameTheFileAndTheField) {
    // Positions count from 1. In the first row the brace that stands where a value should be is
    // the 12th character of the second line, after two spaces and the name key.
    const std::vector<BadFile> cases = {
        {"not JSON", "{\"clips\": [\n  {\"name\": }]}", "bad.json: not valid JSON at line 2, column 12"},
        {"top level", "[1]", "bad.json: expected an object, found an array"},
        {"missing length", R"({"clips":[{"name":"A"}]})", "bad.json: clips[0].length: missing (a number is required)"},
        {"length 0", R"({"clips":[{"name":"A","length":0}]})", "bad.json: clips[0].length: must be above 0 seconds"},
        {"misspelt key", R"({"clips":[{"name":"A","length":1,"lop":true}]})", "bad.json: clips[0].lop: unknown key"},
        {"keys out of order",
         R"({"clips":[{"name":"A","length":1,"curves":[{"property":"active","keys":[[0,0],[0.5,1],[0.4,2]]}]}]})",
         "bad.json: clips[0].curves[0].keys[2]: time 0.400000 does not come after the previous key's"},
        {"key past the end", R"({"clips":[{"name":"A","length":1,"curves":[{"property":"active","keys":[[2,0]]}]}]})",
         "bad.json: clips[0].curves[0].keys[0]: time 2.000000 is outside the clip's 0..1.000000"},
        {"bad key shape", R"({"clips":[{"name":"A","length":1,"curves":[{"property":"active","keys":[[0]]}]}]})",
         "bad.json: clips[0].curves[0].keys[0]: a key is [time, value]"},
        {"bad mode",
         R"({"clips":[{"name":"A","length":1,"curves":[{"property":"active","interp":"cubic","keys":[[0,1]]}]}]})",
         "bad.json: clips[0].curves[0].interp: 'cubic' is not constant, linear or smooth"},
        {"two curves on one property",
         R"({"clips":[{"name":"A","length":1,"curves":[{"property":"active","keys":[[0,1]]},{"property":"active","keys":[[0,1]]}]}]})",
         "bad.json: clips[0].curves[1]: a second curve"},
        {"two arguments",
         R"({"clips":[{"name":"A","length":1,"events":[{"time":0,"function":"F","int":1,"string":"x"}]}]})",
         "bad.json: clips[0].events[0]: an event passes at most one of int, float and string"},
        {"int that is not", R"({"clips":[{"name":"A","length":1,"events":[{"time":0,"function":"F","int":1.5}]}]})",
         "bad.json: clips[0].events[0].int: expected an integer, found a number"},
        {"missing clip", R"({"controllers":[{"name":"C","defaultState":"S","states":[{"name":"S","clip":"Zed"}]}]})",
         "bad.json: controllers[0].states[0].clip: no clip 'Zed'"},
        {"missing default",
         R"({"clips":[{"name":"A","length":1}],"controllers":[{"name":"C","defaultState":"T","states":[{"name":"S","clip":"A"}]}]})",
         "bad.json: controllers[0].defaultState: no state 'T'"},
        {"missing exit",
         R"({"clips":[{"name":"A","length":1}],"controllers":[{"name":"C","defaultState":"S","states":[{"name":"S","clip":"A","exit":"Q"}]}]})",
         "bad.json: controllers[0].states[0].exit: no state 'Q'"},
        {"clip defined twice", R"({"clips":[{"name":"A","length":1},{"name":"A","length":2}]})",
         "bad.json: clips[1].name: clip 'A' is already defined in bad.json: clips[0]"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh library per row, because many rows define a clip "A" and would clash as
        // duplicates in a shared one.
        engine::AnimationLibrary lib;
        engine::ContentErrors errors;
        lib.LoadText(c.json, "bad.json", errors);
        lib.Link(errors);
        // Searched as a part of the joined text, so a row may cause further messages without
        // failing.
        EXPECT_NE(errors.Joined().find(c.message), std::string::npos) << errors.Joined();
    }
}

// A file with many clips is read side by side; its messages must come as one reader would tell them.
TEST(AnimationLibrary, ManyClipsTellTheirProblemsInFileOrder) {
    // Plants faults in clips 3, 10, 20 and 33 of 40. Clip 20 has two: a key past its end and the
    // name of clip 5.
    std::string json = R"({"clips":[)";
    for (int i = 0; i < 40; ++i) {
        std::string name = i == 20 ? "C5" : "C" + std::to_string(i);
        std::string extra = i == 3 ? R"(,"length":0)" : R"(,"length":1)";
        if (i == 10) extra += R"(,"lop":true)";
        if (i == 20 || i == 33) extra += R"(,"curves":[{"property":"active","keys":[[2,0]]}])";
        // A comma goes before each clip but the first, which keeps the list valid JSON.
        json += std::string(i ? "," : "") + R"({"name":")" + name + '"' + extra + "}";
    }
    json += "]}";
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(json, "many.json", errors);
    // The whole list is compared, order included. For clip 20 the fault in its own fields comes
    // before the clash of names, which needs the earlier clips to be known.
    const std::vector<std::string> expected = {
        "many.json: clips[3].length: must be above 0 seconds",
        "many.json: clips[10].lop: unknown key",
        "many.json: clips[20].curves[0].keys[0]: time 2.000000 is outside the clip's 0..1.000000",
        "many.json: clips[20].name: clip 'C5' is already defined in many.json: clips[5]",
        "many.json: clips[33].curves[0].keys[0]: time 2.000000 is outside the clip's 0..1.000000",
    };
    EXPECT_EQ(errors.messages(), expected);
    // Only the duplicate is left out, hence 39 of 40; the clips with other faults stay in the
    // list. Index 5 still holds the first C5.
    EXPECT_EQ(lib.clips().size(), 39u);
    EXPECT_EQ(lib.clips()[5]->name, "C5");
}

// The clip is well-formed, so load and Link stay silent and the faults show up in Lint alone: two
// unknown properties, a string passed to a handler that takes an int, and a function without a
// handler. The two remaining events are accepted, which makes four messages.
TEST(AnimationLibrary, LintChecksEventsAndProperties) {
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadText(R"({"clips":[{"name":"A","length":1,
        "curves":[{"path":"Arm","property":"localPosition.w","keys":[[0,1]]},
                  {"component":"Nothing","property":"enabled","keys":[[0,1]]}],
        "events":[{"time":0.5,"function":"Count","string":"3"},{"time":0.2,"function":"Dance"},
                  {"time":0.1,"function":"Count","int":3},{"time":0.3,"function":"Mark","int":3}]}]})",
                 "lint.json", errors);
    lib.Link(errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    lib.Lint({&EventRecorder::Table()}, errors);
    const std::string all = errors.Joined();
    EXPECT_NE(all.find("lint.json: clips[0].curves[0]: no animatable property 'localPosition.w'"), std::string::npos)
        << all;
    EXPECT_NE(all.find("lint.json: clips[0].curves[1]: no animatable property 'enabled' on component 'Nothing'"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("events(Count at 0.500000): passes a string but EventRecorder::Count takes an int"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("events(Dance at 0.200000): no handler named 'Dance'"), std::string::npos) << all;
    // A handler without a parameter ignores whatever the event passes.
    EXPECT_EQ(errors.size(), 4u) << all;
}

TEST(AnimationLibrary, FilesInAFolderAreNamedFromTheFolder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("anim-lint-" + std::to_string(::getpid()));
    fs::create_directories(root / "anim" / "fighter");
    // The stream is a temporary and closes at the end of the statement, so the file is fully
    // written before the folder is loaded.
    std::ofstream(root / "anim" / "fighter" / "punch.json") << R"({"clips":[{"name":"P","length":1,"loop":1}]})";
    std::ofstream(root / "anim" / "ok.json") << R"({"clips":[{"name":"Q","length":1}]})";
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory((root / "anim").string(), errors);
    // Removed before the asserts, since a failing ASSERT leaves the test at once and the folder
    // would stay behind.
    fs::remove_all(root);
    ASSERT_EQ(errors.size(), 1u) << errors.Joined();
    // The path begins with the loaded folder's own name, without the temporary directory above it.
    EXPECT_EQ(errors.messages()[0], "anim/fighter/punch.json: clips[0].loop: expected true or false, found a number");
    // A fault in one file does not keep the clips of another from loading.
    EXPECT_NE(lib.FindClip("Q"), nullptr);
}

TEST(AnimationLibrary, LintChecksSpriteReferences) {
    // The sprite names must be known first, or Lint could not tell "fighter_idle" from a missing
    // one.
    engine::SpriteLibrary::EnsureLoaded();
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    // The first curve has two faults: an unknown sprite, and the key value 2 where a list of two
    // allows only 0 and 1. The second lacks its list, and the third gives one to a colour.
    lib.LoadText(R"({"clips":[{"name":"A","length":1,"curves":[
        {"component":"SpriteRenderer","property":"sprite","sprites":["fighter_idle","no_such_sprite"],"keys":[[0,0],[0.5,2]]},
        {"component":"SpriteRenderer","property":"sprite","path":"B","keys":[[0,0]]},
        {"component":"SpriteRenderer","property":"color.r","path":"C","sprites":["fighter_idle"],"keys":[[0,0]]}]}]})",
                 "s.json", errors);
    // No event tables are passed, as this clip has no events to check.
    lib.Lint({}, errors);
    const std::string all = errors.Joined();
    EXPECT_NE(all.find("s.json: clips[0].curves[0].sprites: no sprite 'no_such_sprite'"), std::string::npos) << all;
    EXPECT_NE(all.find("s.json: clips[0].curves[0].keys: value 2.000000 is not an index into the sprites list"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("s.json: clips[0].curves[1]: 'sprite' needs a \"sprites\" list"), std::string::npos) << all;
    EXPECT_NE(all.find("s.json: clips[0].curves[2]: 'color.r' takes no \"sprites\" list"), std::string::npos) << all;
    EXPECT_EQ(errors.size(), 4u) << all;
}

TEST(AnimationLibrary, WorkBesideTheLoadIsDoneWhenItReturnsAndChangesNothing) {
    const std::string dir = std::string(FIGGAN_SOURCE_CONTENT_DIR) + "/anim";
    // Loaded without extra work first, to give the result that the second load must match.
    engine::AnimationLibrary alone;
    engine::ContentErrors aloneErrors;
    alone.LoadDirectory(dir, aloneErrors);
    engine::AnimationLibrary withBeside;
    engine::ContentErrors besideErrors;
    std::atomic<int> runs{0};
    std::thread::id besideThread;
    // The callback has to run once, on another thread, and be finished when the call returns. The
    // sleep makes a load that does not wait for it show up as a run count of 0. The thread id is a
    // plain variable, read only after the return for the same reason.
    withBeside.LoadDirectory(dir, besideErrors, [&] {
        besideThread = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // outlasts a quick load
        ++runs;
    });
    EXPECT_EQ(runs.load(), 1);
    EXPECT_NE(besideThread, std::this_thread::get_id());
    EXPECT_EQ(besideErrors.messages(), aloneErrors.messages());
    // An ASSERT, because the loop below uses one library's indices on the other.
    ASSERT_EQ(withBeside.clips().size(), alone.clips().size());
    for (size_t i = 0; i < alone.clips().size(); ++i) EXPECT_EQ(withBeside.clips()[i]->name, alone.clips()[i]->name);
}

// A folder that does not exist ends up as a message with its path in the error list.
TEST(AnimationLibrary, MissingFolderIsReported) {
    engine::AnimationLibrary lib;
    engine::ContentErrors errors;
    lib.LoadDirectory("/nonexistent/anim", errors);
    EXPECT_NE(errors.Joined().find("animation folder not found: /nonexistent/anim"), std::string::npos);
}

}  // namespace
