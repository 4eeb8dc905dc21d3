#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

/// The component on every enemy that forwards operations to its concrete class.
class EnemySelecter final : public engine::Behaviour {
public:
    /// The defence type the character currently has ("normal", "lightningShield", ...).
    const std::string& GetDefenseType() const { return defenseType; }

    std::string defenseType = "normal";
};
