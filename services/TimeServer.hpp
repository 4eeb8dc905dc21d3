#pragma once
#include <functional>

/// The game clock reference kept across the app going to the background.
class TimeServer final {
public:
    /// Seconds of the game clock (span time); tests replace it.
    static inline std::function<int()> clock;
    static inline int rememberedTime = 0;

    static int Now();
    /// Remembers the clock now.
    static void SetCurrentGetTimeSpan() { rememberedTime = Now(); }
    static void SetTime() { rememberedTime = Now(); }
    /// False when the clock moved by -limitTime..limitTime seconds since the remembered time;
    /// otherwise retakes the reference and returns true.
    static bool CalcDifferentTimeSpan(int limitTime);

    static void ResetStatics() {
        clock = nullptr;
        rememberedTime = 0;
    }
};
