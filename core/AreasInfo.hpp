#pragma once

#include <array>
#include <string>

/// What the area list shows and unlocks by: names (English keys for LanguageData.TXT) and the best scores
/// that open the next area, indexed by the area to open.
struct AreasInfo final {
    std::array<std::string, 11> name = {"The plateau",  "The frozen",      "The ruins",       "Blue stone",
                                        "Land of oath", "Ice dragon tomb", "Sacred highland", "Power circle",
                                        "Laboratory",   "Mech dump",       "Sealed stone"};
    /// Entry n = 3000 n (n + 3).
    std::array<int, 16> highscore = {0,      12000,  30000,  54000,  84000,  120000, 162000, 210000,
                                     264000, 324000, 390000, 462000, 540000, 624000, 714000, 810000};
    /// Entry n = 4000 n^2 + 11000 n, except entry 13: 829000 rather than 819000.
    std::array<int, 16> highscore_Hard = {0,      15000,  38000,  69000,  108000, 155000, 210000, 273000,
                                          344000, 423000, 510000, 605000, 708000, 829000, 938000, 1065000};
};
