/*
 * Checks that only one DataFolderLock at a time can hold a folder, first between two objects in
 * one process and then between this process and the real game program started through a shell.
 * Each test works in a fresh temporary folder that is deleted afterwards, so no lock file carries
 * over.
 */
#include "engine/core/DataFolderLock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using engine::DataFolderLock;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/figgan-lock-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
    std::string why;
    DataFolderLock first, second;
    ASSERT_EQ(first.Acquire(dir, why), DataFolderLock::Result::Held) << why;
    EXPECT_EQ(second.Acquire(dir, why), DataFolderLock::Result::Busy);
    EXPECT_NE(why.find("another game is running on the data folder " + dir), std::string::npos) << why;
    first.Release();
    EXPECT_EQ(second.Acquire(dir, why), DataFolderLock::Result::Held) << why;
    struct stat st {};
    ASSERT_EQ(::stat((dir + "/" + DataFolderLock::kFileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A second game on a folder a running game holds says so and stops before it opens a window.
TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsRefused) {
    std::string why;
    DataFolderLock running;
    ASSERT_EQ(running.Acquire(dir, why), DataFolderLock::Result::Held) << why;
    // With both display variables unset, a game that got past the lock would not find the tester's
    // desktop through them. If it hung, timeout would end it with status 124, not the expected 1.
    // popen reads only stdout, so stderr is merged into it.
    const std::string cmd =
        "env -u DISPLAY -u WAYLAND_DISPLAY FIGGAN_DATA_DIR='" + dir + "' timeout 60 " FIGGAN_PATH " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    // rfind with position 0 matches only at the very start, so nothing may be printed before the
    // refusal.
    EXPECT_EQ(out.rfind("figgan: another game is running on the data folder " + dir, 0), 0u) << out;
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.db")) << "the second game touched the progress";
}

}  // namespace
