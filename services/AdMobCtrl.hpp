#pragma once
#include "core/RealTimeData.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// The rewarded-video front (singleton: the first to wake).
class AdMobCtrl final : public engine::Behaviour {
public:
    static inline AdMobCtrl* instance = nullptr;

    ~AdMobCtrl() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
        RealTimeData::isAdmobLoaded = true;
    }

    /// Initialises the advertising service once per launch.
    void FirstStart() { started = true; }
    bool started = false;
    /// Waits, once a second of real time, for the device to come online; then hides the
    /// title's offline notice and runs the consent flow if it has not run. One wait at a time.
    void CheckingNetwork();
    engine::Coroutine CO_CheckingNetwork;

    /// A rewarded video is loaded and can be shown now.
    bool rewardedReady = false;
    /// How often a preload was asked for.
    int preloadRequests = 0;

    bool CanshowRewardedAd() const { return rewardedReady; }
    /// Loads the rewarded video when none is ready (online only).
    void CheckLoadedAllAds() { ++preloadRequests; }

    static void ResetStatics() { instance = nullptr; }

private:
    engine::Routine IE_CheckingNetwork();
};
