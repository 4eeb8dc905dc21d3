#pragma once
#include <optional>
#include <string>

namespace game {

/// A stage the headless runner starts once the main scene's start-up has reached the title demo.
struct SimStage {
    /// Result and Reward open the result screen (a sample run's 12 gems and 3 power balls) or the
    /// five-gem reward reveal over the title, to look at them.
    /// Equip and Upgrade open those panels from the title over some sample progress (number: the
    /// equipment tab, 0 weapons to 5 colours; pane the pane it opens at). Modes opens the mode
    /// selector from the title at pane number (0 areas, 1 the battleship).
    /// Machines is area 1 without waves, with the machines that no spawner creates placed around
    /// the player.
    /// Boss is an area (area 1 unless named) without waves and one area boss (number 50 to 66)
    /// spawned as a wave would, to measure a boss alone where it stands.
    /// GroundCracks is area 1 without waves with the ground-crack test object stepping along it.
    enum class Kind {
        Title,
        Area,
        Hidden,
        BattleShip,
        Machines,
        BombDrone,
        Tutorial,
        Result,
        Reward,
        Equip,
        Upgrade,
        Boss,
        GroundCracks,
        Modes
    };
    Kind kind = Kind::Title;
    /// Area number (1 to 11), hidden stage kind (100 to 110, 200), area boss number (50 to 66),
    /// equipment tab or the title's gems.
    /// For the tutorial: 0 the combo demonstration, 1 the charged attack through every weapon kind.
    int number = 0;
    /// Boss only: the area it stands in.
    int area = 1;
    /// Areas only: the hard form.
    bool hard = false;
    /// Areas and the boss stage only: the wave level the run starts at, 1 to 13.
    int level = 1;
    /// Equip only: the pane the list opens at (-1: the stored choice).
    int pane = -1;
    /// Areas only: start as on a fresh installation, with the first-play how-to cards shown.
    bool firstPlay = false;
    /// The weapon id the player starts with; -1 keeps the stored choice.
    int weapon = -1;

    /// "title", "title:G" (the title with G gems stored), "area:N", "area:N:hard", "hidden:N", "boss:N", "boss:N:A", "battleship", "machines", "groundcracks", "bombdrone", "tutorial", "result",
    /// "reward", "equip", "equip:N", "equip:N:P" or "upgrade"; on a bad name
    /// returns nothing and sets error.
    static std::optional<SimStage> Parse(const std::string& name, std::string& error);

    /// Starts it through the game manager's stage starts, as the stage buttons would; false when
    /// the scene has no game manager or its start-up has not reached the title demo.
    bool Start() const;
};

}  // namespace game
