#pragma once
#include <cstdint>

namespace engine {

/// The game's one source of randomness (xoshiro128**). Deterministic for a seed.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);

    /// Integer in [min, max): the upper bound is excluded; min when the range is empty;
    /// reversed bounds give (max, min], so the second argument is still never returned.
    int Range(int min, int max);
    /// Float in [min, max], both ends included; reversed bounds work the same way.
    float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    float value();
    uint32_t NextU32();

    /// The game's instance; tests may swap it for their own.
    static Random& Instance() { return *current_; }
    /// Makes r the game's instance (nullptr restores the built-in one). r must outlive its use.
    static void SetInstance(Random* r);
    /// Shorthands on the game's instance.
    static int RangeInt(int min, int max) { return Instance().Range(min, max); }
    static float RangeFloat(float min, float max) { return Instance().Range(min, max); }

private:
    uint32_t s_[4]{};
    static Random builtIn_;
    static Random* current_;
};

}  // namespace engine
