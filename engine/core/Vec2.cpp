/*
 * Measures the angle between two vectors through their dot product.
 */
#include "engine/core/Vec2.hpp"

#include "engine/core/Mathf.hpp"

namespace engine {

float Vec2::Angle(Vec2 a, Vec2 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient past 1, where acos returns NaN.
    float c = Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

}  // namespace engine
