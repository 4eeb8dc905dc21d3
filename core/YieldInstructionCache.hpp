#pragma once
#include <map>

#include "engine/routine/Waits.hpp"

/// Shared wait objects, so that running routines allocate none.
class YieldInstructionCache final {
public:
    static const engine::WaitForEndOfFrame WaitForEndOfFrame;
    static const engine::WaitForFixedUpdate WaitForFixedUpdate;

    /// The shared wait of scaled seconds for seconds rounded to 0.01 s, halves to even
    /// (0.125 -> 0.12). A rounded 0 resumes in the next frame. The reference lives until
    /// ResetStatics.
    static const engine::WaitForSeconds& WaitForSeconds(float seconds);

    /// The key WaitForSeconds files a request under.
    static float KeyOf(float seconds);

    static void ResetStatics();

private:
    static std::map<float, engine::WaitForSeconds> _timeInterval;
    static float fixedSeconds;
    static const engine::WaitForSeconds* wfs;
};
