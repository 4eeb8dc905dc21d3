#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

/// A 16-bit PCM stereo .wav written as the run goes: the header's sizes are filled in by Close.
class SimWav final {
public:
    SimWav() = default;
    SimWav(const SimWav&) = delete;
    SimWav& operator=(const SimWav&) = delete;
    ~SimWav();

    /// False (with error set) when the file cannot be made.
    bool Open(const std::string& path, int sampleRate, std::string& error);
    /// Interleaved stereo floats, rounded to 16 bits; anything past -1..1 is held there.
    void Write(const float* stereo, int frames);
    /// Writes the sizes and closes; false when any write failed.
    bool Close(std::string& error);

    uint64_t frames() const { return frames_; }

    /// The sample of x in -1..1 as written: rounded, -32767..32767.
    static int16_t ToPcm16(float x);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    int sampleRate_ = 0;
    uint64_t frames_ = 0;
    bool failed_ = false;
    std::vector<int16_t> buffer_;
};
