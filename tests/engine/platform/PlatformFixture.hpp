/*
 * Gives platform tests a fresh headless platform, main loop and scene, with a temporary folder as
 * the data directory. SetUp prepares the global state and the environment before Build creates the
 * platform and attaches it to the loop; a test may call Build again to imitate a restart over the
 * same data. Time moves only when a test calls Frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/headless/HeadlessOsBackend.hpp"
#include "engine/scene/Scene.hpp"

// A headless platform on a scene and main loop, with its own data folder and settings.
class PlatformFixture : public ::testing::Test {
public:
    void SetUp() override {
        // Time is static, so values changed by an earlier test in the same process would otherwise
        // carry over.
        engine::Time::Reset();
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // chose.
        char tmpl[] = "/tmp/figgan-platform-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dataDir = tmpl;
        const char* old = std::getenv("FIGGAN_DATA_DIR");
        // Copied before setenv runs, since changing the variable may invalidate the pointer getenv
        // returned.
        if (old) oldDataDir = old, hadDataDir = true;
        setenv("FIGGAN_DATA_DIR", dataDir.c_str(), 1);
        scene = std::make_unique<engine::Scene>();
        loop = std::make_unique<engine::MainLoop>(*scene);
        engine::Input::Reset();
        loop->AddSystem(&input);
        Build();
    }

    void TearDown() override {
        // Taken down in reverse order of construction: the platform is attached to the loop, and
        // the loop was built on the scene.
        platform.reset();
        loop.reset();
        scene.reset();
        if (hadDataDir)
            setenv("FIGGAN_DATA_DIR", oldDataDir.c_str(), 1);
        else
            unsetenv("FIGGAN_DATA_DIR");
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static engine::PlatformSettings TestSettings() {
        engine::PlatformSettings s;
        s.appVersion = "9.8.7";
        s.storePageUrl = "https://store.example.test/app";
        s.webPageUrl = "https://example.test/play";
        s.leaderboardId = "board-under-test";
        s.rewardedUnitId = "live-unit";
        s.testRewardedUnitId = "test-unit";
        s.rewardedVideoSeconds = 3.0f;
        s.shareNoticeSeconds = 1.0f;
        return s;
    }

    // (Re)builds the platform as a restart of the program would; the data folder stays.
    void Build(engine::PlatformSettings s = TestSettings()) {
        // Assignment alone would construct the new platform while the old one still lived.
        // Resetting first makes the two lifetimes follow each other, as in a real restart.
        platform.reset();
        auto b = std::make_unique<engine::HeadlessOsBackend>();
        // Taken before the move. The platform owns the backend, so this pointer is good only as
        // long as that platform, and Build replaces it.
        backend = b.get();
        platform = std::make_unique<engine::Platform>(std::move(b), std::move(s));
        platform->Attach(*loop);
    }

    // A fixed step of 0.02 s, so 50 frames make one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Frame(0.02f);
    }

    std::string dataDir;
    std::string oldDataDir;
    // Tells a variable that was unset from one that was set to an empty string.
    bool hadDataDir = false;
    engine::InputSystem input;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::MainLoop> loop;
    std::unique_ptr<engine::Platform> platform;
    engine::HeadlessOsBackend* backend = nullptr;
};
