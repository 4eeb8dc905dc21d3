/*
 * Reads a regular file into a string under a size limit, reporting failure as text. Both public
 * functions share Read: the head version cuts a long file at the limit, the whole version refuses
 * it.
 */
#include "engine/core/ContentFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Owns the descriptor, so every early return in Read closes it; copying is barred because two
// owners would close it twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads at most limit bytes; limit + 1 are asked for, so that a file larger than it shows.
std::string Read(const std::string& path, size_t limit, bool wholeOrNothing, std::string& out) {
    out.clear();
    // Non-blocking: opening a pipe must not wait for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return std::strerror(errno);
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "is not a regular file (a pipe, a device or a socket)";
    const size_t size = static_cast<size_t>(st.st_size);
    if (wholeOrNothing && size > limit)
        return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
               " a content file may have";
    // For a file of exactly limit bytes, the extra byte shows whether it has grown since fstat.
    const size_t want = (size < limit ? size : limit) + (wholeOrNothing ? 1 : 0);
    out.resize(want);
    size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd.get(), out.data() + got, want - got);
        // A signal interrupted the read before it got anything; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return std::strerror(errno);
        }
        // The file ended early, perhaps shortened meanwhile; out is cut to what was read.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    if (wholeOrNothing && got > limit) {
        out.clear();
        return "grew past the " + std::to_string(limit) + " bytes a content file may have while it was read";
    }
    return {};
}

}  // namespace

std::string ReadContentHead(const std::string& path, size_t maxBytes, std::string& out) {
    return Read(path, maxBytes, false, out);
}

std::string ReadContentFile(const std::string& path, std::string& out, size_t maxBytes) {
    return Read(path, maxBytes, true, out);
}

}  // namespace engine
