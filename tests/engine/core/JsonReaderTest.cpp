/*
 * Checks two promises of JsonReader: text nested deeper than kMaxDepth is refused with a fitting
 * message, and a folder's files are reported in path order however their parsing was scheduled.
 * Both tests judge the result through the messages gathered in a ContentErrors.
 */
#include "engine/core/JsonReader.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::ContentErrors;
using engine::JsonReader;

namespace {

std::string Open(int n) { return std::string(static_cast<size_t>(n), '['); }
std::string Close(int n) { return std::string(static_cast<size_t>(n), ']'); }

struct DepthCase {
    const char* name;
    std::string text;
    bool parses;
};

TEST(JsonReader, OnlyRealNestingCountsAgainstTheDepthLimit) {
    const int max = JsonReader::kMaxDepth;
    // The two escape rows differ by one backslash. In `\"` the quote is escaped, so the string
    // goes on and its max + 50 brackets count for nothing. In `\\"` the string ends, so the outer
    // bracket plus max more make max + 1 levels and the text is refused.
    const std::vector<DepthCase> cases = {
        {"at the limit", Open(max) + Close(max), true},
        {"one past the limit", Open(max + 1) + Close(max + 1), false},
        {"brackets in a string", R"({"a": ")" + Open(max + 50) + R"("})", true},
        {"escaped quote keeps the string open", R"(["\")" + Open(max + 50) + R"("])", true},
        {"escaped backslash closes the string", R"(["\\", )" + Open(max) + Close(max) + "]", false},
        {"syntax error before deep nesting", "[1,,]" + Open(max + 5), false},
    };
    for (const DepthCase& c : cases) {
        ContentErrors errors;
        JsonReader r("t.json", errors);
        JsonReader::Json doc;
        EXPECT_EQ(r.ParseText(c.text, doc), c.parses) << c.name << ": " << errors.Joined();
        EXPECT_EQ(errors.empty(), c.parses) << c.name;
    }
    // Which problem is told is the one the text meets first, as the parser reads it.
    ContentErrors early;
    JsonReader::Json doc;
    JsonReader("t.json", early).ParseText("[1,,]" + Open(max + 5), doc);
    EXPECT_NE(early.Joined().find("not valid JSON"), std::string::npos) << early.Joined();
    ContentErrors deep;
    JsonReader("t.json", deep).ParseText(Open(max + 5) + "1,,", doc);
    EXPECT_NE(deep.Joined().find("nested deeper"), std::string::npos) << deep.Joined();
}

TEST(JsonReader, FilesOfAFolderArriveInPathOrderEachWithItsOwnProblemsFirst) {
    const fs::path dir = fs::temp_directory_path() / ("figgan-json-" + std::to_string(::getpid())) / "things";
    fs::create_directories(dir / "sub");
    // More files than worker threads, so that some parse out of order.
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        char name[16];
        // Two digits make path order equal number order; unpadded, f10 would sort before f2.
        std::snprintf(name, sizeof name, "f%02d.json", i);
        // Files 3, 10 and 17 are cut short, so failures sit between good files and must keep their
        // place in the order.
        const bool broken = i % 7 == 3;
        std::ofstream(dir / name) << (broken ? std::string("{\"n\": ") : "{\"n\": " + std::to_string(i) + "}");
        if (broken)
            expected.push_back(std::string("things/") + name + ": not valid JSON");
        else
            expected.push_back(std::string("things/") + name + ": loaded " + std::to_string(i));
    }
    std::ofstream(dir / "sub" / "z.json") << "{\"n\": 99}";
    expected.push_back("things/sub/z.json: loaded 99");

    ContentErrors errors;
    // The callback reports each success as an error too, so loads and parse failures land in one
    // list whose order can be compared. The size check also shows that a broken file adds one
    // message and never reaches the callback.
    JsonReader::ForEachFile(dir.string(), "thing", errors, [](JsonReader& r, const JsonReader::Json& doc) {
        r.Error("", "loaded " + std::to_string(doc.at("n").get<int>()));
    });
    ASSERT_EQ(errors.size(), expected.size()) << errors.Joined();
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors.messages()[i].rfind(expected[i], 0), 0u) << errors.messages()[i] << " vs " << expected[i];
    std::error_code ec;
    fs::remove_all(dir.parent_path(), ec);
}

}  // namespace
