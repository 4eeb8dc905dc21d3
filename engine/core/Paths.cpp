/*
 * Chooses the data and content folders from environment variables, with fallbacks, and creates
 * private files. The variables are read again on each call. The in-memory flag is only stored and
 * reported here: DataDir does not consult it and still creates the folder, so callers must check
 * DataInMemory first.
 */
#include "engine/core/Paths.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine::Paths {

namespace {
std::atomic<bool> dataInMemory{false};

// Treats an unset variable and an empty one alike.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string DataDir() {
    std::string dir = Env("FIGGAN_DATA_DIR");
    if (dir.empty()) {
        std::string xdg = Env("XDG_DATA_HOME");
        if (!xdg.empty()) {
            dir = xdg + "/figgan-quendril";
        } else {
            std::string home = Env("HOME");
            dir = (home.empty() ? std::string(".") : home) + "/.local/share/figgan-quendril";
        }
    }
    std::error_code ec;
    // True only when a folder was newly made, so an existing folder keeps its permissions.
    if (std::filesystem::create_directories(dir, ec))
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    return dir;
}

void KeepDataInMemory() { dataInMemory = true; }
bool DataInMemory() { return dataInMemory; }

void CreatePrivateFile(const std::string& path) {
    // O_EXCL makes the open fail when the path exists, leaving that file's content and mode
    // untouched.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

std::string ContentDir() {
    std::string dir = Env("FIGGAN_CONTENT_DIR");
    return dir.empty() ? std::string(FIGGAN_SOURCE_CONTENT_DIR) : dir;
}

std::string CheckContentDir() {
    std::string dir = ContentDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return {};
    return "content folder not found: " + dir + " (set FIGGAN_CONTENT_DIR to the game's content/ folder)";
}

}  // namespace engine::Paths
