#pragma once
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
    }

    /// A rewarded video is loaded and can be shown now.
    bool rewardedReady = false;
    /// How often a preload was asked for.
    int preloadRequests = 0;

    bool CanshowRewardedAd() const { return rewardedReady; }
    /// Loads the rewarded video when none is ready (online only).
    void CheckLoadedAllAds() { ++preloadRequests; }

    static void ResetStatics() { instance = nullptr; }
};
