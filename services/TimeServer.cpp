/*
 * Answers the current span time from the phone clock, less a correction of 0 or 1 that SetTime
 * measures while online; GetTime takes that reference itself when it finds none.
 */
#include "services/TimeServer.hpp"

#include "core/Calc.hpp"
#include "core/RealTimeData.hpp"

int TimeServer::PhoneNow() { return clock ? clock() : Calc::GetPhoneSpanTime(); }

void TimeServer::SetTime() {
    if (!RealTimeData::IsOnline()) {
        serverTimeON = false;
        return;
    }
    serverTimeSpan = PhoneNow();
    serverTimeON = true;
    phoneTimeSpan = PhoneNow();
    subSpan = phoneTimeSpan - serverTimeSpan > 0 ? 1 : 0;
}

int TimeServer::GetTime() {
    if (!serverTimeON) SetTime();
    if (!serverTimeON) return PhoneNow();
    return PhoneNow() - subSpan;
}

bool TimeServer::CalcDifferentTimeSpan(int limitTime) {
    const int moved = GetTime() - currentGetTimeSpan;
    // Both ends count as unmoved: with limitTime 5, moves of -5 and 5 return false and 6 retakes
    // the reference.
    if (moved >= -limitTime && moved <= limitTime) return false;
    SetTime();
    return true;
}
