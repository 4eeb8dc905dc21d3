#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/sdl/DesktopDriver.hpp"

using engine::DesktopDriver;

TEST(DesktopDriver, TheWindowFitsNinetyPercentOfTheUsableScreenAtItsAspect) {
    using Size = DesktopDriver::Size;
    struct Case {
        const char* name;
        Size usable;
        Size expected;
    };
    const Case cases[] = {
        {"a large screen keeps the size", {2560, 1400}, {1280, 720}},
        {"exactly room for it at 90 %", {1423, 800}, {1280, 720}},
        {"a 720-line screen with a panel", {1280, 690}, {1104, 621}},
        {"a narrow screen is bound by its width", {1000, 1600}, {900, 506}},
        {"an unknown screen keeps the size", {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Size got = DesktopDriver::FitWindow({1280, 720}, c.usable);
        EXPECT_EQ(got, c.expected) << got.width << "x" << got.height;
        if (c.usable.width > 0) {
            EXPECT_LE(got.width, 0.9 * c.usable.width);
            EXPECT_LE(got.height, 0.9 * c.usable.height);
            EXPECT_NEAR(static_cast<double>(got.width) / got.height, 16.0 / 9.0, 0.01);
        }
    }
}

TEST(DesktopDriver, DriversThatShowNothingCountOnlyWhenAskedForByName) {
    struct Case {
        const char* driver;
        const char* requested;
        bool usable;
    };
    const Case cases[] = {
        {"x11", nullptr, true},           {"wayland", nullptr, true},       {"offscreen", nullptr, false},
        {"dummy", nullptr, false},        {"offscreen", "offscreen", true}, {"dummy", "dummy", true},
        {"dummy", "x11", false},          {"offscreen", "OFFSCREEN", true}, {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + " / " + (c.requested ? c.requested : "(unset)"));
        EXPECT_EQ(DesktopDriver::IsUsableVideoDriver(c.driver, c.requested), c.usable);
    }
}

TEST(DesktopDriver, TheGameWithoutADisplaySaysSoAndExits) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/figgan-nodisplay-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    // The timeout only keeps a broken build from hanging the suite.
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER FIGGAN_DATA_DIR=") + tmpl +
                      " timeout 20 " FIGGAN_PATH " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_EQ(out.rfind("figgan: no display could be opened", 0), 0u) << "the message comes first:\n" << out;
    EXPECT_NE(out.find("needs a display"), std::string::npos) << out;
    fs::remove_all(tmpl);
}
