#include "frontend/TimeReward.hpp"

#include "core/Calc.hpp"
#include "core/FileManager.hpp"
#include "services/AdMobCtrl.hpp"

void TimeReward::Init() {
    if (FileManager::GetInt("getRewardItemTime") == 0)
        FileManager::SetInt("getRewardItemTime", Calc::GetPhoneSpanTime() + 3600);
    ++initCount;
}

void TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(bool swt) {
    resurrectionButtonShown = swt && AdMobCtrl::instance && AdMobCtrl::instance->CanshowRewardedAd();
}
