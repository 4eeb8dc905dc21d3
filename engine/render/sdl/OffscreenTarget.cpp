/*
 * Keeps a 32-bit surface with a software renderer drawing into it, and turns that surface into a
 * PNG file. Create has to succeed before there is anything to draw on or save; a failing step
 * returns false and leaves its reason in error_. Saving encodes into a byte vector first and then
 * writes that vector with plain system calls.
 */
#include "engine/render/sdl/OffscreenTarget.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {
// Empty on success, else the reason. A failed write leaves no partial picture behind.
std::string WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    // write may take part of the bytes, so the loop goes on from done. A call interrupted with
    // EINTR sets no reason and is simply tried again.
    for (size_t done = 0; done < bytes.size() && why.empty();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            why = std::strerror(errno);
        } else if (n == 0) {
            // Without a reason here the loop would spin for ever on a call that makes no progress.
            why = "the device took no more bytes";
        }
    }
    struct stat st {};
    // Only a regular file is removed after a failure; with a path such as /dev/full, unlink would
    // take away the device node.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // close can report a write error that write did not, so it counts as a failure, but an earlier
    // reason is kept.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty() && regular) ::unlink(path.c_str());
    return why;
}
}  // namespace

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::Create(int width, int height) {
    // At the upper limit the pixels take 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error_ = "offscreen size out of range: " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
    // Rows are pitch bytes apart, which may be more than width * 4.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool OffscreenTarget::SavePNG(const std::string& path) {
    if (!surface_) {
        error_ = "no offscreen frame to save";
        return false;
    }
    // Encoded in memory first: SDL_image does not report every failed write or the close, and a
    // truncated picture must never pass for a saved one.
    std::vector<unsigned char> bytes;
    // A hand-made SDL stream that appends to bytes; SDL_AllocRW sets no callbacks, so they are
    // filled in below.
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        error_ = std::string("cannot encode the frame: ") + SDL_GetError();
        return false;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Nothing moves: whatever is asked, the answer is the current length, which is where the next
    // write lands.
    sink->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(data);
        out->insert(out->end(), p, p + size * count);
        return count;
    };
    // Frees the stream alone; bytes belongs to SavePNG and is still needed for the file.
    sink->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 hands sink over to SDL_image, which closes it, so it must not be touched after this
    // call.
    if (IMG_SavePNG_RW(surface_, sink, 1) != 0 || bytes.empty()) {
        error_ = std::string("cannot encode the frame: ") + IMG_GetError();
        return false;
    }
    if (std::string why = WriteWholeFile(path, bytes); !why.empty()) {
        error_ = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace engine
