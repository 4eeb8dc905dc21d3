#pragma once

#include <array>
#include <string>

/// The entries of the mode list, by list position: texts, and the score and gem total each one needs.
struct ModsInfo final {
    static constexpr int kCount = 6;

    std::array<std::string, kCount> title = {"AREA",        "BATTLESHIP ATTACK", "Developing2",
                                             "Developing3", "Developing4",       "Developing5"};
    std::array<std::string, kCount> subtitle = {"", "Trap", "Developing2", "Developing3", "Developing4", "Developing5"};
    std::array<int, kCount> highscore = {0, 0, 0, 0, 0, 0};
    std::array<int, kCount> gem = {0, 500, 1000, 1500, 2000, 2500};
};
