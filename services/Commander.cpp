#include "services/Commander.hpp"

#include "core/RealTimeData.hpp"

void Commander::ShowCommandPrompt() {
    promptOpen = true;
    placeholder = RealTimeData::appVersion + " (" + RealTimeData::engineVersion + ")";
}
