#pragma once
#include <array>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// Pool kind 33: places energy-blast columns in mirrored pairs moving out from a centre, one pair
/// after another, then switches itself off.
class EnergyBlastGenerator final : public engine::Behaviour {
public:
    /// Distances of the pairs from the centre before the width term.
    static constexpr std::array<float, 3> spacing{5.0f, 18.0f, 38.0f};
    /// A random shift of the whole blast, drawn at each start.
    float offsetX = 0.0f;

    /// data: [0] centre x, [1] column width, [2] power, [3] pairs (at most 3), [4] attack
    /// layer, [5] owner's character number.
    void Init(std::vector<float> data);

private:
    engine::Routine IE_Show(float posX, float width, float attackPower, int pairs, float playerOrEnemy, float arrayNum);
};
