#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "root/SimStage.hpp"

/// One --spawn: a pool kind put into play next to the player when the stage starts.
struct SimSpawn {
    int kind = 0;
    /// From the player's x; the height (the ground is 0).
    double dx = 0.0, y = 0.0;
    std::vector<float> data;
};

/// Command line of the headless runner.
struct SimOptions {
    /// Longest run accepted: about four months of play, far past any use, and small enough that
    /// the frame count stays exact.
    static constexpr double kMaxSeconds = 1e7;

    double seconds = 10.0;
    uint64_t seed = 1;
    std::string stage = "title";
    /// stage, parsed.
    game::SimStage stageSpec;
    bool autoplay = false;
    /// --level: the wave level an area stage starts at (0: not given).
    int level = 0;
    /// --first-play: an area stage starts as on a fresh installation (how-to cards shown).
    bool firstPlay = false;
    /// --weapon: the weapon id the player starts with (-1: the stored choice).
    int weapon = -1;
    /// --capes: the unlocked-cape count stored before the stage starts (-1: left as it is).
    int capes = -1;
    /// The test player plays the stage through the engine's input.
    bool bot = false;
    /// --watch: report the longest empty field and the longest a live enemy stayed out of view.
    bool watch = false;
    std::string png;
    double pngAt = 0.0;
    /// --size: the screen in pixels, as a window of that size gives it (the frame --png saves).
    int screenWidth = 1280, screenHeight = 720;
    /// --wav: where the run's mixed sound goes (empty: nowhere).
    std::string wav;
    /// In the order given.
    std::vector<SimSpawn> spawns;
    /// --help or -h: print the usage and run nothing.
    bool help = false;
};

/// Parses args (without the program name); on a bad argument or combination returns nothing
/// and sets error to one line.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text, several lines ending in a newline.
const char* SimUsage();
