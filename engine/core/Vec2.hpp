/*
 * Supplies the value types that positions and directions are computed with. Vec2 carries the
 * geometry, such as lengths, interpolation and stepping towards a target, while Vec3 has only
 * basic arithmetic. The two convert into each other implicitly, so a Vec3 can be handed to the
 * Vec2 functions directly.
 */
#pragma once
#include <cmath>

namespace engine {

/// 2D vector in world units unless stated otherwise.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }
    static constexpr Vec2 up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 right() { return {1.0f, 0.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero, or the result holds infinities or NaN; normalized and
    // MoveTowards check the length before they divide.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison without a tolerance, so two computed positions that look equal may differ.
    constexpr bool operator==(const Vec2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where lengths are only compared; the limit must then be squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector, or zero for a vector shorter than 1e-5.
    Vec2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        // Clamped, so the result never runs past either end: t = 1.5 gives the same as t = 1.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float m = d.magnitude();
        // Landing on the target avoids overshooting it. The zero test matters when maxDelta is
        // negative, where the first test fails and the division below would be by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From (0, 0) to (3, 4) with maxDelta 2, the distance is 5, the direction (0.6, 0.8) and
        // the result (1.2, 1.6).
        return current + d / m * maxDelta;
    }
    /// Unsigned angle between two vectors, degrees 0..180.
    static float Angle(Vec2 a, Vec2 b);
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// Position with a z used only to order ties.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like a 2D engine's vectors

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vec2 xy() const { return {x, y}; }
    // Drops z silently, and converting back sets it to 0, so the tie order does not survive a
    // round trip through Vec2.
    constexpr operator Vec2() const { return {x, y}; }  // NOLINT
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    // Counts z as well; take xy() first for a distance in the plane.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace engine
