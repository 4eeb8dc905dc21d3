#pragma once
#include <array>

#include "engine/core/Color.hpp"

/// The scenery as core/'s effects know it: the dust colour of the floor shown now. The ground's
/// rock manager implements it and is its current instance (engine::CurrentAs<FloorDust>).
class FloorDust {
public:
    virtual ~FloorDust() = default;
    /// The two ends of the dust colour; null when the floor colour has no entry.
    virtual const std::array<engine::Color, 2>* FloorDustColours() const = 0;
};
