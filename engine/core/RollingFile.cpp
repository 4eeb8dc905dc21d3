/*
 * Appends one line per call, opening and closing the file each time, so no descriptor is held
 * between lines. The size is read from the disk, so what an earlier run left counts towards the
 * bound.
 */
#include "engine/core/RollingFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

bool RollingFile::AppendLine(std::string_view line) {
    if (path_.empty()) return false;
    const uint64_t adding = line.size() + 1;
    struct stat st {};
    // A line longer than the bound still gets a file of its own rather than being lost.
    if (::stat(path_.c_str(), &st) == 0 && st.st_size > 0 && static_cast<uint64_t>(st.st_size) + adding > maxBytes_) {
        std::rename(path_.c_str(), oldPath().c_str());
    }
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string text(line);
    text += '\n';
    bool ok = true;
    // A write may take fewer bytes than asked or be interrupted by a signal; the loop goes on from
    // the bytes already done.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ok = false;
            break;
        }
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace engine
