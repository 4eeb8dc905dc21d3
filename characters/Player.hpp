#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// The player's fighter (singleton: the first to wake).
class Player final : public engine::Behaviour {
public:
    static inline Player* instance = nullptr;

    ~Player() override;
    void Awake() override;

    /// The fighter's root transform. Not owned.
    engine::Transform* tf = nullptr;
    float hp = 0.0f;
    float hitSize = 0.0f;
    int basicAttackRangeWidth = 0;
    std::string defenseType = "normal";
    /// Consts::motionCommander.
    int motionCommander = 0;
    /// Stun seconds left (scaled).
    float freezingTime = 0.0f;

    static void ResetStatics() { instance = nullptr; }
};
