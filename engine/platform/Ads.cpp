/*
 * Plays rewarded videos on a single on-screen panel and reports how each one ended. A successful
 * LoadRewarded stores an entry in ads_, Show opens the panel for it, and Finish closes the panel,
 * either from Advance when the time runs out or from the close button. playing_, onEarned_ and
 * panel_ together describe the one video on screen. Loads fail until an Initialize call has been
 * answered with success.
 */
#include "engine/platform/Ads.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/OsBackend.hpp"
#include "engine/platform/PlatformScript.hpp"
#include "engine/platform/PlatformSettings.hpp"

namespace engine {

Ads::Ads(PlatformScript& script, OsBackend& backend, const PlatformSettings& settings)
    : script_(script), backend_(backend), settings_(settings) {}

void Ads::Initialize(std::function<void(bool)> done) {
    script_.Schedule(PlatformCall::AdsInit, [this, done = std::move(done)](Outcome outcome) {
        // Once started, the kit stays started: a later Initialize that is answered with a failure
        // still reports true.
        initialized_ = initialized_ || outcome == Outcome::Succeed;
        if (!initialized_) Log::Info("ads: the ads kit did not start");
        if (done) done(initialized_);
    });
}

void Ads::LoadRewarded(const std::string& unitId, std::function<void(RewardedAd, std::optional<AdError>)> done) {
    script_.Schedule(PlatformCall::LoadRewardedAd, [this, unitId, done = std::move(done)](Outcome outcome) {
        // These checks run when the answer arrives, not when the load is requested, so a load made
        // before Initialize is answered can still succeed if that answer comes first.
        if (!initialized_) return done({}, AdError{kErrorNotInitialized, "the ads kit is not initialised"});
        bool known = !unitId.empty() && (unitId == settings_.rewardedUnitId || unitId == settings_.testRewardedUnitId);
        if (!known) return done({}, AdError{kErrorInvalidRequest, "unknown ad unit"});
        if (outcome == Outcome::Fail) return done({}, AdError{kErrorNetwork, "network error"});
        if (outcome == Outcome::Decline) return done({}, AdError{kErrorNoFill, "no ad to show"});
        RewardedAd ad{nextId_++};
        ads_[ad.id] = Ad{unitId, false, nullptr};
        done(ad, std::nullopt);
    });
}

bool Ads::CanShow(RewardedAd ad) const {
    auto it = ads_.find(ad.id);
    return it != ads_.end() && !it->second.shown && !panel_.open;
}

bool Ads::Show(RewardedAd ad, std::function<void(AdReward)> onEarned) {
    if (!CanShow(ad)) return false;
    Ad& a = ads_[ad.id];
    // Never reset, so each loaded ad plays at most once; its entry stays in ads_ until Destroy.
    a.shown = true;
    playing_ = ad;
    onEarned_ = std::move(onEarned);
    panel_ = RewardedPanel{};
    panel_.open = true;
    panel_.testAd = a.unitId == settings_.testRewardedUnitId;
    panel_.seconds = panel_.secondsLeft = settings_.rewardedVideoSeconds;
    panel_.closeButton = OverlayCloseButton(backend_.Screen());
    return true;
}

void Ads::SetClosedHandler(RewardedAd ad, std::function<void()> onClosed) {
    auto it = ads_.find(ad.id);
    if (it != ads_.end()) it->second.onClosed = std::move(onClosed);
}

void Ads::Destroy(RewardedAd ad) {
    if (ad && playing_ == ad) {
        panel_.open = false;
        playing_ = {};
        onEarned_ = nullptr;
    }
    ads_.erase(ad.id);
}

void Ads::ClosePanel() {
    if (panel_.open) Finish(false);
}

bool Ads::HandlePointerDown(Vec2 screenPx) {
    if (!panel_.open) return false;
    if (panel_.closeButton.Contains(screenPx)) ClosePanel();
    return true;
}

void Ads::Advance(float realDt) {
    if (!panel_.open) return;
    panel_.secondsLeft -= realDt;
    if (panel_.secondsLeft <= 0.0f) {
        panel_.secondsLeft = 0.0f;
        Finish(true);
    }
}

void Ads::Finish(bool earned) {
    // The playing state is moved into locals and cleared before a handler runs, so a handler can
    // already Show another ad without this call overwriting it.
    RewardedAd ad = playing_;
    auto onEarned = std::move(onEarned_);
    onEarned_ = nullptr;
    panel_.rewardEarned = earned;
    panel_.open = false;
    playing_ = {};
    if (earned && onEarned) onEarned(AdReward{});
    // The earned handler may have destroyed the ad; look it up again.
    auto it = ads_.find(ad.id);
    if (it == ads_.end()) return;
    // Called through a copy, because the handler may Destroy this ad and so erase the stored
    // function while it runs.
    auto onClosed = it->second.onClosed;
    if (onClosed) onClosed();
}

}  // namespace engine
