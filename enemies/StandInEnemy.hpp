#pragma once
#include "characters/TypeOfEnemy.hpp"

/// The enemy class of every enemy kind whose own class is not built yet: it runs on the enemy
/// base (set-up, registry upkeep, landing, shadow, hits, death), faces the player while it is
/// stunned, walks up to the player and, if it survives, leaves after lifeSeconds.
class StandInEnemy : public TypeOfEnemy {
public:
    /// Scaled seconds.
    float lifeSeconds = 30.0f;
    int lastInitValue = 0;

    void Init(int arrayNum, int value) override;

    /// The hit-point factor each class gives SetEnemy.
    static float BasicHpMultiply(int classNumber);

private:
    /// World units from the player at which it stops.
    static constexpr float kStopDistance = 2.5f;
    void Approach();
    engine::Routine IE_Motion();
    engine::Coroutine CO_Motion;
};
