#pragma once

/// The game manager.
class GM final {
public:
    /// Weapon kinds 1 to 7; weapon ids above it wrap onto them.
    static constexpr int amountOfTypeOfWeapon = 7;
};
