#pragma once

namespace engine {

/// A null where the scene's wiring must have put an object is a fault in our own code: it is
/// reported with what is missing and where, and never run past (release builds too).
[[noreturn]] void WiringFault(const char* what, const char* file, int line);

/// p itself; a wiring fault when it is null. file and line are the caller's.
template <typename T>
T& Wired(T* p, const char* what, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (!p) WiringFault(what, file, line);
    return *p;
}

}  // namespace engine
