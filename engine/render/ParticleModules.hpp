#pragma once
#include <utility>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {

struct Sprite;

/// A value that is a constant or a uniform pick between two bounds.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}  // NOLINT: like a constant
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& r) const { return min == max ? min : r.Range(min, max); }
};

/// A colour that is a constant or a random blend between two colours.
struct MinMaxColor {
    Color min = Color::white();
    Color max = Color::white();
    MinMaxColor() = default;
    MinMaxColor(Color constant) : min(constant), max(constant) {}  // NOLINT: like a constant
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
    Color Pick(Random& r) const { return min == max ? min : Color::Lerp(min, max, r.value()); }
};

/// Colour keys over 0..1, interpolated linearly; empty means white.
struct Gradient {
    std::vector<std::pair<float, Color>> keys;
    Color Evaluate(float t) const;
};

/// Value keys over 0..1, interpolated linearly; empty means 1.
struct Curve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};

/// count particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct Burst {
    float time = 0.0f;
    MinMaxFloat count{30.0f};
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleShapeType : uint8_t { Circle, Cone, Box };
enum class ParticleSimulationSpace : uint8_t { Local, World };
/// Hierarchy: the whole world scale applies; Local: only the emitter's own scale.
enum class ParticleScalingMode : uint8_t { Hierarchy, Local };
enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool loop = true;
    /// Seconds.
    MinMaxFloat startLifetime{5.0f};
    /// World units per second along the shape's direction.
    MinMaxFloat startSpeed{5.0f};
    /// Diameter in world units.
    MinMaxFloat startSize{1.0f};
    /// Degrees.
    MinMaxFloat startRotation{0.0f};
    MinMaxColor startColor;
    /// Multiple of 9.81 world units per second squared, downward.
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleScalingMode scalingMode = ParticleScalingMode::Hierarchy;
    bool playOnAwake = true;
    /// Real instead of scaled seconds.
    bool useUnscaledTime = false;
    int maxParticles = 1000;
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
};

/// Where particles start and which way they go, in the emitter's space after the shape's own
/// position, rotation (degrees) and scale. Circle: anywhere inside the radius, outward within
/// arc degrees. Cone: on a base segment of the radius, up (+y) within angle degrees of the axis.
/// Box: anywhere inside, up (+y).
struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    float arc = 360.0f;
    Vec2 boxSize{1.0f, 1.0f};
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

/// Smooth wandering: a displacement field of `strength` world units per second, varying over
/// space and time at `frequency`.
struct ParticleNoiseModule {
    bool enabled = false;
    float strength = 1.0f;
    float frequency = 0.5f;
    float scrollSpeed = 0.0f;
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Gradient color;
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    /// Multiplies the start size.
    Curve size;
};

/// Sprites the particles show: each particle steps through them over its life `cycles` times,
/// or keeps one picked at random when randomFrame.
struct ParticleTextureSheet {
    bool enabled = false;
    std::vector<const Sprite*> sprites;
    int cycles = 1;
    bool randomFrame = false;
    void SetSprite(int index, const Sprite* s) {
        if (index < 0) return;
        if (static_cast<size_t>(index) >= sprites.size()) sprites.resize(static_cast<size_t>(index) + 1, nullptr);
        sprites[static_cast<size_t>(index)] = s;
    }
    int spriteCount() const { return static_cast<int>(sprites.size()); }
};

}  // namespace engine
