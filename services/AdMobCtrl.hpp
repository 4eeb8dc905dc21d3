#pragma once
#include <string>
#include <vector>

#include "core/RealTimeData.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The rewarded-video service (singleton: the first to wake). It keeps one rewarded video of the
/// ads kit loaded ahead, shows it on request and hands an earned reward to TimeReward, which
/// knows what it was watched for. It also owns the network wait of an offline start. The kit's
/// answers come back into the singleton; a failure only leaves no video ready.
class AdMobCtrl final : public engine::Behaviour, public engine::Current<AdMobCtrl> {
public:
    void Awake() override;

    /// The rewarded unit of the live service and of the kit's test units (settings).
    std::vector<std::string> myAdIdList, testAdIdList;
    std::string rewardedId;
    engine::RewardedAd rewardedAd;
    engine::Coroutine CO_CheckingNetwork;
    /// The video on screen has earned its reward.
    bool earnedSinceShow = false;

    /// Starts the kit once per launch; its answer, whatever it is, runs Init.
    void FirstStart();
    /// Picks the unit (test units on a test device) and loads a video.
    void Init();
    /// Drops the video held, if any, and asks for a new one.
    void LoadRewardedAd();
    /// A video is held and the kit can show it now.
    bool CanshowRewardedAd() const;
    /// Shows the video held with GetReward as its reward; with none ready it only starts a load
    /// and returns false.
    bool ShowRewardedAd();
    /// The kit's earned-reward answer.
    void GetReward(const engine::AdReward& reward);
    /// Online: loads a video when none can be shown.
    void CheckLoadedAllAds();
    /// How often CheckLoadedAllAds was asked.
    int preloadRequests = 0;
    /// Starts the wait for the network unless one runs: once online it runs the consent flow,
    /// waits for its end, loads a video, hides the offline badge and retakes the clock.
    void CheckingNetwork();
    /// For the debug console: the test mode and the units in use.
    std::string GetAdID() const;

private:
    void RegisterEventHandlers(engine::RewardedAd ad);
    engine::Routine IE_NetworkChecking();
};
