/*
 * Uses an flock on a file in the data folder, held for as long as its descriptor is open. The file
 * stays behind after release: its presence means nothing, only the lock on it does.
 */
#include "engine/core/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& dir, std::string& why) {
    // flock belongs to each open of the file, so a lock this object still held would make its own
    // second attempt Busy.
    Release();
    const std::string path = dir + "/" + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that cannot be written may still hold the lock file; a lock needs no write.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        why = "cannot make " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            why = "another game is running on the data folder " + dir;
            return Result::Busy;
        }
        why = "cannot lock " + path + ": " + std::strerror(err);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

}  // namespace engine
