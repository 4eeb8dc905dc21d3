#pragma once

namespace engine {

/// The master bus: a fixed headroom gain, a peak compressor that turns a hot sum down to the
/// knee (fast attack, slow release), and a soft ceiling above the knee that bends what the
/// attack lets through towards kCeiling without reaching it. A waveform over the knee keeps its
/// shape (the curve rises strictly, so there are no flat tops), and a signal that stays under the
/// knee passes with only the headroom applied. No allocation, no delay; one thread.
class Limiter final {
public:
    /// -6 dB: a few loud effects over the music add up to full scale.
    static constexpr float kHeadroom = 0.5f;
    /// Where the limiting starts (about -4.4 dBFS).
    static constexpr float kKnee = 0.6f;
    /// Never reached (-1 dBFS).
    static constexpr float kCeiling = 0.891f;

    explicit Limiter(int sampleRate = 48000, float attackSeconds = 0.001f, float releaseSeconds = 0.1f);

    /// In place on interleaved stereo frames.
    void Process(float* stereo, int frames);
    /// The compressor's last gain (1 when it is not limiting), headroom aside.
    float gain() const { return envelope_ > kKnee ? kKnee / envelope_ : 1.0f; }
    /// The soft ceiling on one sample.
    static float Bend(float x);

private:
    float attack_;  // share of the gap to a higher peak left after one frame
    float release_;
    float envelope_ = 0.0f;
};

}  // namespace engine
