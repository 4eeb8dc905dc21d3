#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SimStage.hpp"

/// Command line of the headless runner.
struct SimOptions {
    double seconds = 10.0;
    uint64_t seed = 1;
    std::string stage = "title";
    /// stage, parsed.
    game::SimStage stageSpec;
    bool autoplay = false;
    std::string png;
    double pngAt = 0.0;
};

/// Parses args (without the program name); on a bad argument returns nothing and sets error.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
