#pragma once

namespace engine {

/// Reports a broken assertion (condition, why, the caller's file and line) to the log and to
/// stderr, then aborts.
[[noreturn]] void AssertionFault(const char* condition, const char* why, const char* file, int line);

}  // namespace engine

/// A fault in our own code: on in every build, NDEBUG or not. Not for what the game allows to
/// fail (a spawn the pool cannot serve, bad content), which stays inside the game's conventions.
#define FIGGAN_ASSERT(condition, why)                                      \
    do {                                                                   \
        if (!(condition)) [[unlikely]]                                     \
            ::engine::AssertionFault(#condition, why, __FILE__, __LINE__); \
    } while (false)
