#include "services/TimeServer.hpp"

#include "core/Calc.hpp"

int TimeServer::Now() { return clock ? clock() : Calc::GetPhoneSpanTime(); }

bool TimeServer::CalcDifferentTimeSpan(int limitTime) {
    int moved = Now() - rememberedTime;
    if (moved >= -limitTime && moved <= limitTime) return false;
    SetTime();
    return true;
}
