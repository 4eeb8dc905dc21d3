#pragma once
#include <functional>

/// The game clock in span time, for what waits over long stretches or across pauses. It takes a
/// reference whenever the device is online and counts from the phone clock; state lives as long
/// as the app runs and is never stored.
class TimeServer final {
public:
    /// The phone clock in span time; tests replace it. Unset: Calc::GetPhoneSpanTime.
    static inline std::function<int()> clock;

    static inline bool serverTimeON = false;
    static inline int serverTimeSpan = 0;
    static inline int phoneTimeSpan = 0;
    /// 1 when a second boundary fell between the two readings of SetTime, else 0.
    static inline int subSpan = 0;
    /// The moment remembered when the app went to the background.
    static inline int currentGetTimeSpan = 0;

    /// Online: takes the phone clock as the reference. Offline: drops any reference.
    static void SetTime();
    /// Now in span time; without a reference it tries SetTime first, then answers with the phone.
    static int GetTime();
    static bool isServerTimeON() { return serverTimeON; }
    static void SetCurrentGetTimeSpan() { currentGetTimeSpan = GetTime(); }
    /// False when the clock moved by -limitTime..limitTime seconds since SetCurrentGetTimeSpan;
    /// otherwise retakes the reference and returns true.
    static bool CalcDifferentTimeSpan(int limitTime);

    static void ResetStatics() {
        clock = nullptr;
        serverTimeON = false;
        serverTimeSpan = phoneTimeSpan = subSpan = currentGetTimeSpan = 0;
    }

private:
    static int PhoneNow();
};
