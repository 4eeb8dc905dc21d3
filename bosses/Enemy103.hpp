#pragma once
#include "enemies/StandInEnemy.hpp"

/// The helm boss of the hidden stages, so far only as the thrower and catcher of its spear
/// (pool kind 37); it moves and fights as the stand-in enemy until its own motion exists.
class Enemy103 final : public StandInEnemy {
public:
    /// The custom weapon id of its spear.
    static constexpr int kSpearID = 10000;

    /// Units per second of a thrown spear.
    float spearSpeed = 40.0f;
    /// The point its spear attack aims at.
    engine::Vec2 targetPos{};

    /// Takes the spear back into hand 0 and ends the attack.
    void GrabThrowingSpear();
    /// Throws the held spear at targetPos raised by 0 to 3 units. The spear stays in the hand
    /// when no flying copy is free.
    void ShootThrowingSpear() override;
};
