/*
 * Keeps one list of clear functions, filled as kinds make their first claim, and ends the program
 * when a required instance is absent.
 */
#include "engine/scene/Current.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
// A function-local static is built on first use, so a claim made during static initialisation
// still finds it.
std::vector<void (*)()>& Clears() {
    static std::vector<void (*)()> clears;
    return clears;
}
}  // namespace

// The list is kept after clearing: a kind registers only once, so later runs need its entry again.
void CurrentInstances::ClearAll() {
    for (auto clear : Clears()) clear();
}

void CurrentInstances::Track(void (*clear)()) { Clears().push_back(clear); }

void CurrentMissing(const char* kind, const char* file, int line) {
    Log::Error("no current instance: ", kind, " at ", file, ":", line);
    std::fprintf(stderr, "no current instance: %s at %s:%d\n", kind, file, line);
    std::abort();
}

}  // namespace engine
