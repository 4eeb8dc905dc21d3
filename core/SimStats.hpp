#pragma once

namespace game {

/// What the headless runner reports of the run.
struct SimStats {
    int score = 0;
    int kills = 0;
};

SimStats CollectSimStats();

}  // namespace game
