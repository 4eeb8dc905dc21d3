#include "frontend/TimeReward.hpp"

#include "core/Calc.hpp"
#include "core/FileManager.hpp"

void TimeReward::Init() {
    if (FileManager::GetInt("getRewardItemTime") == 0)
        FileManager::SetInt("getRewardItemTime", Calc::GetPhoneSpanTime() + 3600);
    ++initCount;
}

// The rewarded-video check comes with the ads; without it no video can be shown.
void TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(bool /*swt*/) { resurrectionButtonShown = false; }
