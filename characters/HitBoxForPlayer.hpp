#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

class AttackInfo;
class Player;

/// The player's hurt box: turns the trigger contact of a tagged attack into a hit.
class HitBoxForPlayer final : public engine::Behaviour {
public:
    /// Set by the template. Not owned.
    Player* SCRT_Player = nullptr;
    /// The record of the last tagged attack that touched it. Not owned.
    AttackInfo* attackInfo = nullptr;
    std::string tagName;
    /// Degrees of the last resolved angle-coded force.
    float forceAngle = 0.0f;
    /// Hits handed on to the player.
    int forwardedHits = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void CalcForce(engine::Collider2D& other);
};
