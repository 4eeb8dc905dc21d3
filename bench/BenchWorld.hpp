// What the benchmarks that play the game share: a data folder of their own, so no run reads a
// player's progress or leaves one behind, and the way through the start-up into a playable world.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/GM.hpp"
#include "engine/core/HeadlessDriver.hpp"

// A fresh temporary FIGGAN_DATA_DIR for the benchmark's lifetime; removed afterwards.
class BenchDataDir {
public:
    BenchDataDir() : path_((std::filesystem::temp_directory_path() / "figgan-bench-XXXXXX").string()) {
        ok_ = mkdtemp(path_.data()) != nullptr;
        if (ok_) setenv("FIGGAN_DATA_DIR", path_.c_str(), 1);
    }
    ~BenchDataDir() {
        if (!ok_) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchDataDir(const BenchDataDir&) = delete;
    BenchDataDir& operator=(const BenchDataDir&) = delete;
    bool ok() const { return ok_; }

private:
    std::string path_;
    bool ok_ = false;
};

// Frames until the game's start-up is done (at most 500).
inline void RunThroughStartup(engine::HeadlessDriver& driver) {
    for (int f = 0; f < 500 && !(GM::instance && GM::instance->isStartupDone); ++f) driver.RunFrames(1);
}
