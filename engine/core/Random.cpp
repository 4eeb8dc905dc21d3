/*
 * Expands a 64-bit seed into four 32-bit words of state, which NextU32 advances by one step a
 * call. The integer and float ranges draw from that one stream, so the order of calls decides what
 * each caller gets.
 */
#include "engine/core/Random.hpp"

namespace engine {

Random Random::builtIn_{1};
Random* Random::current_ = &Random::builtIn_;

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // State of all zeros would stay zero for ever, since the steps only shift, rotate and xor.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the stream where it was.
    if (min == max) return min;
    bool reversed = min > max;
    // Subtracted in 64 bits because the distance can reach 2^32 - 1, which does not fit an int.
    uint32_t span = reversed ? static_cast<uint32_t>(int64_t{min} - max) : static_cast<uint32_t>(int64_t{max} - min);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    uint64_t m = uint64_t{NextU32()} * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the surplus that would favour some results: 4 for a span of 6.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = uint64_t{NextU32()} * span;
            low = static_cast<uint32_t>(m);
        }
    }
    auto offset = static_cast<int64_t>(m >> 32);
    // Range(0, 3) gives 0, 1 or 2; Range(3, 0) gives 3, 2 or 1.
    return reversed ? static_cast<int>(min - offset) : static_cast<int>(min + offset);
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps so that both 0 and 1 come up.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = value();
    // min + (max - min) * 1 can round short of max.
    float r = t >= 1.0f ? max : min + (max - min) * t;
    // Rounding must not leave the closed range.
    float lo = min < max ? min : max, hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

void Random::SetInstance(Random* r) { current_ = r ? r : &builtIn_; }

}  // namespace engine
