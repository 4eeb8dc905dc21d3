/*
 * Keeps a rewarded video loaded ahead, shows it and passes the outcome to TimeReward. Start-up
 * leads from FirstStart through the kit's answer to Init, which chooses the unit id and loads;
 * closing a video loads the next. The kit answers through callbacks that look up the singleton
 * again, since it may be gone by then. After an offline start, a coroutine runs the consent flow
 * before it asks for a video.
 */
#include "services/AdMobCtrl.hpp"

#include "core/Consts.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/routine/Waits.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/TimeReward.hpp"
#include "services/GDPRpopup.hpp"
#include "services/TimeServer.hpp"

namespace {

engine::Ads* Kit() {
    engine::Platform* p = engine::Platform::Current();
    return p ? &p->ads() : nullptr;
}

}  // namespace

// The flag set at the end says only that this component woke; the kit is started later by
// FirstStart.
void AdMobCtrl::Awake() {
    ClaimCurrent();
    if (engine::Platform* p = engine::Platform::Current()) {
        myAdIdList = {p->settings().rewardedUnitId};
        testAdIdList = {p->settings().testRewardedUnitId};
    }
    RealTimeData::isAdmobLoaded = true;
}

void AdMobCtrl::FirstStart() {
    engine::Ads* kit = Kit();
    if (!kit) return;
    kit->Initialize([](bool) {
        if (instance) instance->Init();
    });
}

void AdMobCtrl::Init() {
    const bool test = RealTimeData::etc[Consts::Etc::TestingDevice] == 1;
    const std::vector<std::string>& ids = test ? testAdIdList : myAdIdList;
    rewardedId = ids.empty() ? std::string() : ids[0];
    LoadRewardedAd();
}

void AdMobCtrl::LoadRewardedAd() {
    engine::Ads* kit = Kit();
    if (!kit) return;
    // The old video is destroyed and its handle emptied before the request, so CanshowRewardedAd
    // is false until a new one arrives, and stays so if the load fails.
    if (rewardedAd) {
        kit->Destroy(rewardedAd);
        rewardedAd = {};
    }
    kit->LoadRewarded(rewardedId, [](engine::RewardedAd ad, std::optional<engine::AdError> error) {
        if (!instance || error || !ad) return;
        instance->rewardedAd = ad;
        instance->RegisterEventHandlers(ad);
    });
}

void AdMobCtrl::RegisterEventHandlers(engine::RewardedAd ad) {
    if (engine::Ads* kit = Kit()) {
        kit->SetClosedHandler(ad, [] {
            if (!instance) return;
            // The result is copied before the flag is cleared, and the next load is requested
            // before TimeReward hears of the closing.
            const bool earned = instance->earnedSinceShow;
            instance->earnedSinceShow = false;
            instance->LoadRewardedAd();
            TimeReward::Get().VideoClosed(earned);
        });
    }
}

bool AdMobCtrl::CanshowRewardedAd() const {
    const engine::Ads* kit = Kit();
    return kit && rewardedAd && kit->CanShow(rewardedAd);
}

bool AdMobCtrl::ShowRewardedAd() {
    engine::Ads* kit = Kit();
    if (!kit) return false;
    if (!CanshowRewardedAd()) {
        LoadRewardedAd();
        return false;
    }
    // Cleared for each showing, so a reward from an earlier video cannot count for this one.
    earnedSinceShow = false;
    return kit->Show(rewardedAd, [](engine::AdReward reward) {
        if (instance) instance->GetReward(reward);
    });
}

void AdMobCtrl::GetReward(const engine::AdReward&) {
    earnedSinceShow = true;
    TimeReward::Get().GetVideoRewardAd();
}

void AdMobCtrl::CheckLoadedAllAds() {
    ++preloadRequests;
    if (!RealTimeData::IsOnline()) return;
    if (!CanshowRewardedAd()) LoadRewardedAd();
}

void AdMobCtrl::CheckingNetwork() {
    if (CO_CheckingNetwork.IsRunning()) return;
    CO_CheckingNetwork = StartCoroutine(IE_NetworkChecking());
}

engine::Routine AdMobCtrl::IE_NetworkChecking() {
    while (!RealTimeData::IsOnline()) co_await engine::WaitForSeconds(2.0f);
    GDPRpopup::Get().Init();
    // Init may finish at once or only after the player has answered a form, so the flag is polled;
    // if an earlier flow already set it, the wait ends straight away.
    co_await engine::WaitUntil([] { return RealTimeData::isGDPRDone; });
    CheckLoadedAllAds();
    CanvasList& c = CanvasList::Get();
    if (engine::GameObject* notice = c.GO_PropsForTitle[Consts::PropsForTitle::NetworkNotConnection])
        notice->SetActive(false);
    TimeServer::SetTime();
    CO_CheckingNetwork = {};
}

std::string AdMobCtrl::GetAdID() const {
    const bool test = RealTimeData::etc[Consts::Etc::TestingDevice] == 1;
    return std::string("test mode: ") + (test ? "on" : "off") + ", rewarded unit: " + rewardedId;
}
