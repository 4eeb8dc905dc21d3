#include "engine/core/Assert.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.hpp"

namespace engine {

void AssertionFault(const char* condition, const char* why, const char* file, int line) {
    Log::Error("assertion failed: ", condition, " (", why, ") at ", file, ":", line);
    // The log may be off stderr (a test capturing it): say it once where it is always seen.
    std::fprintf(stderr, "assertion failed: %s (%s) at %s:%d\n", condition, why, file, line);
    std::abort();
}

}  // namespace engine
