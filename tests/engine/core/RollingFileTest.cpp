/*
 * Checks that a log file stays within a byte bound by moving its text to a single ".1" file when
 * the next line would not fit. Lines are written through RollingFile directly or through the log,
 * and the files are then read back from disk. The last test covers the time stamp alone.
 */
#include "engine/core/RollingFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"

namespace fs = std::filesystem;

namespace {

class RollingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/figgan-roll-XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir;
};

TEST_F(RollingFileTest, KeepsUnderItsBoundWithOneOldFile) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string current, old;
    };
    // Bound 10 bytes; each line takes its length + 1.
    const Case cases[] = {
        {"under the bound stays in one file", {"ab", "cd"}, "ab\ncd\n", ""},
        {"exactly the bound stays", {"abcd", "efgh"}, "abcd\nefgh\n", ""},
        {"a line past the bound starts a new file", {"abcd", "efgh", "ij"}, "ij\n", "abcd\nefgh\n"},
        {"a second roll replaces the old file", {"abcdefgh", "ijklmnop", "qr"}, "qr\n", "ijklmnop\n"},
        {"a line longer than the bound still gets written", {"ab", "0123456789abc"}, "0123456789abc\n", "ab\n"},
    };
    // "abcd" and "efgh" take 5 bytes each and fill the 10 exactly; "ij" would make 13, so it
    // starts a new file. In the fourth case each line takes 9 or 3 bytes, so both later lines roll
    // and the first line is lost with the replaced old file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::RollingFile f((dir / "x.log").string(), 10);
        for (const std::string& l : c.lines) EXPECT_TRUE(f.AppendLine(l));
        EXPECT_EQ(Read(dir / "x.log"), c.current);
        // An empty old text means no roll took place, so the second file must not exist at all.
        EXPECT_EQ(fs::exists(dir / "x.log.1"), !c.old.empty());
        if (!c.old.empty()) {
            EXPECT_EQ(Read(dir / "x.log.1"), c.old);
        }
    }
}

TEST_F(RollingFileTest, NewFilesArePrivateAndAFailedWriteIsReported) {
    // "abc" and its newline fill the 4 bytes, so the next line has to roll and both files can be
    // checked.
    engine::RollingFile f((dir / "x.log").string(), 4);
    ASSERT_TRUE(f.AppendLine("abc"));
    ASSERT_TRUE(f.AppendLine("def"));  // rolled
    for (const char* name : {"x.log", "x.log.1"}) {
        struct stat st {};
        ASSERT_EQ(stat((dir / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_FALSE(engine::RollingFile((dir / "no/such/x.log").string(), 100).AppendLine("a"));
    // Opening /dev/full works but writing to it fails for lack of space, so a successful open is
    // not enough to report success.
    fs::create_symlink("/dev/full", dir / "full.log");
    EXPECT_FALSE(engine::RollingFile((dir / "full.log").string(), 100).AppendLine("a"));
}

TEST_F(RollingFileTest, LogFileLinesCarryTheirUtcTimeAndStayBounded) {
    const std::string path = (dir / "figgan.log").string();
    ASSERT_TRUE(engine::Log::OpenFile(path, 400));
    engine::Log::SetStderr(false);
    // A stamped line is 39 or 40 bytes, so the 40 lines make about 1590 bytes and the file rolls
    // more than once.
    for (int i = 0; i < 40; ++i) engine::Log::Info("line ", i);
    engine::Log::CloseFile();
    // The log's settings are shared by the whole process, so stderr is switched back on for later
    // tests.
    engine::Log::SetStderr(true);
    EXPECT_LE(fs::file_size(path), 400u);
    EXPECT_LE(fs::file_size(path + ".1"), 400u);
    std::string text = Read(path);
    EXPECT_NE(text.find("[info] line 39\n"), std::string::npos) << text;
    std::istringstream lines(text);
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[info\] line \d+)");
    // regex_match must cover the whole line, so a line cut by a roll would fail here.
    for (std::string l; std::getline(lines, l);) EXPECT_TRUE(std::regex_match(l, stamped)) << l;
}

TEST(LogStamp, IsUtc) {
    using namespace std::chrono;
    // 2026-12-27 19:54:08.123 UTC
    const system_clock::time_point t{milliseconds(1798401248123LL)};
    EXPECT_EQ(engine::Log::UtcStamp(t), "2026-12-27T19:54:08.123Z");
    // A default time_point is the Unix epoch, and it shows that zero milliseconds are still
    // written as three digits.
    EXPECT_EQ(engine::Log::UtcStamp(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
}

}  // namespace
