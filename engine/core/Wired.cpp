#include "engine/core/Wired.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.hpp"

namespace engine {

void WiringFault(const char* what, const char* file, int line) {
    Log::Error("wiring fault: no ", what, " at ", file, ":", line);
    // The log may be off stderr (a test capturing it): say it once where it is always seen.
    std::fprintf(stderr, "wiring fault: no %s at %s:%d\n", what, file, line);
    std::abort();
}

}  // namespace engine
