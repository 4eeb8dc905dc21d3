/*
 * Streams 16-bit stereo sound to disk under a 44-byte header. Open writes that header with zero
 * sizes, Write appends samples and counts frames, and Close goes back to the start to put in the
 * real sizes. A failed write is remembered in failed_ and reported only by Close; the destructor
 * just closes the file, leaving the sizes at zero.
 */
#include "app/SimWav.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {
void Le16(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Le32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
// A RIFF size is 32 bits: past about 6 hours of stereo at 48 kHz the sizes stop at the limit.
constexpr uint64_t kMaxData = 0xFFFFFFFFull - 36;

void Header(unsigned char (&h)[44], int rate, uint64_t frames) {
    const uint64_t data = std::min<uint64_t>(frames * kChannels * kBytesPerSample, kMaxData);
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44: 48000 frames make 192000
    // data bytes and a size of 192036.
    Le32(h + 4, static_cast<uint32_t>(36 + data));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Le32(h + 16, 16);
    Le16(h + 20, 1);  // PCM
    Le16(h + 22, kChannels);
    Le32(h + 24, static_cast<uint32_t>(rate));
    Le32(h + 28, static_cast<uint32_t>(rate * kChannels * kBytesPerSample));
    Le16(h + 32, kChannels * kBytesPerSample);
    Le16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Le32(h + 40, static_cast<uint32_t>(data));
}
}  // namespace

SimWav::~SimWav() {
    if (file_) std::fclose(file_);
}

int16_t SimWav::ToPcm16(float x) {
    // NaN would pass through the clamp, and lround has no defined result for it, so it becomes
    // silence.
    if (!(x == x)) x = 0.0f;  // NaN
    // Scaling by 32767 keeps both ends symmetric: 0.5 gives 16383.5, rounded to 16384, and -1
    // gives -32767.
    return static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}

bool SimWav::Open(const std::string& path, int sampleRate, std::string& error) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    sampleRate_ = sampleRate;
    unsigned char h[44];
    Header(h, sampleRate_, 0);
    failed_ = std::fwrite(h, 1, sizeof h, file_) != sizeof h;
    return true;
}

void SimWav::Write(const float* stereo, int frames) {
    if (!file_ || frames <= 0) return;
    const size_t n = static_cast<size_t>(frames) * kChannels;
    buffer_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const int16_t s = ToPcm16(stereo[i]);
        // Little-endian on disk whatever the machine.
        unsigned char b[2];
        Le16(b, static_cast<uint16_t>(s));
        std::memcpy(&buffer_[i], b, 2);
    }
    failed_ |= std::fwrite(buffer_.data(), sizeof(int16_t), n, file_) != n;
    frames_ += static_cast<uint64_t>(frames);
}

bool SimWav::Close(std::string& error) {
    if (!file_) return !failed_;
    unsigned char h[44];
    Header(h, sampleRate_, frames_);
    // The header is rewritten only if the seek worked; otherwise it would land after the samples.
    failed_ |= std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, file_) != sizeof h;
    // fclose flushes what is still buffered, so a full disk may show only here.
    failed_ |= std::fclose(file_) != 0;
    file_ = nullptr;
    if (failed_) error = "writing " + path_ + " failed (is the disk full?)";
    return !failed_;
}
