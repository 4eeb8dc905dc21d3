#pragma once
#include <string>

namespace engine {

/// One game per data folder: an exclusive lock on the folder's "figgan.lock", held while this
/// object lives (and by no child process). Two games on one folder would each keep their own
/// progress in memory and overwrite the other's.
class DataFolderLock final {
public:
    enum class Result {
        Held,         ///< this process has the folder
        Busy,         ///< another process has it
        Unavailable,  ///< no lock file can be made (a read-only folder, which nothing can change)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the lock of dir without waiting; why says what went wrong when it is not Held.
    Result Acquire(const std::string& dir, std::string& why);
    void Release();

    static constexpr const char* kFileName = "figgan.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
