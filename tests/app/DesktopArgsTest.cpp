/*
 * Starts the real desktop binary through the shell with bad arguments and checks that it exits
 * with status 2 and that its output begins with the expected message.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// The desktop game refuses arguments it does not know before it opens any window.
TEST(DesktopArgs, OnlyAKnownStageIsTaken) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--stage nowhere", "figgan: --stage takes"},
        {"--stage", "figgan: takes no arguments but the developer's --stage NAME"},
        {"--fullscreen", "figgan: takes no arguments but the developer's --stage NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // With both display variables cleared no desktop session is reachable. A binary that keeps
        // running is ended by timeout with status 124, which fails the check for 2.
        std::string cmd =
            std::string("env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 " FIGGAN_PATH " ") + c.args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_TRUE(p);
        std::string out;
        std::array<char, 512> buf{};
        while (fgets(buf.data(), buf.size(), p)) out += buf.data();
        int status = pclose(p);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << out;
        // rfind from position 0 matches only at the very start, so anything printed before the
        // message fails.
        EXPECT_EQ(out.rfind(c.message, 0), 0u) << out;
    }
}

}  // namespace
