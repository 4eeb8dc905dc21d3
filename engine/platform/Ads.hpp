#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/platform/Overlays.hpp"

namespace engine {

class OsBackend;
class PlatformScript;
struct PlatformSettings;

/// A loaded rewarded ad, by value; the kit owns the ad itself. Empty (id 0) means none.
struct RewardedAd {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RewardedAd&) const = default;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// What a watched video earned; the stand-in always grants one "reward".
struct AdReward {
    std::string type = "reward";
    int amount = 1;
};

/// The rewarded-ads stand-in. A shown ad opens the on-screen rewarded-video panel: after
/// rewardedVideoSeconds real seconds it earns its reward and closes; its close button ends it
/// early without one. Load and initialisation answers come through the platform's queue; the
/// reward and closed events come during the platform's turn of a frame. Main thread only; owned
/// by the Platform.
class Ads final {
public:
    static constexpr int kErrorInvalidRequest = 1;
    static constexpr int kErrorNetwork = 2;
    static constexpr int kErrorNoFill = 3;
    static constexpr int kErrorNotInitialized = 4;

    Ads(PlatformScript& script, OsBackend& backend, const PlatformSettings& settings);

    /// done(true) when the kit is ready; a failed start leaves every load failing.
    void Initialize(std::function<void(bool ready)> done);
    bool initialized() const { return initialized_; }

    /// Loads a rewarded ad for a unit of the settings (live or test). done gets the ad, or an
    /// empty ad and the error.
    void LoadRewarded(const std::string& unitId, std::function<void(RewardedAd, std::optional<AdError>)> done);
    /// Loaded, not shown yet, not destroyed, and no other video is playing.
    bool CanShow(RewardedAd ad) const;
    /// Opens the video panel; false (and nothing happens) when the ad cannot be shown. onEarned
    /// hears the reward before the closed handler runs.
    bool Show(RewardedAd ad, std::function<void(AdReward)> onEarned);
    /// Runs when the ad's video closes, earned or not. The handler may destroy the ad and load
    /// the next one.
    void SetClosedHandler(RewardedAd ad, std::function<void()> onClosed);
    /// Forgets the ad; a video of it that still plays closes without events.
    void Destroy(RewardedAd ad);

    const RewardedPanel& panel() const { return panel_; }
    /// The close button: ends the video now, without the reward.
    void ClosePanel();
    /// A press on the panel; true while the panel is open (it covers the screen).
    bool HandlePointerDown(Vec2 screenPx);
    /// Counts the video down in real seconds; called by the Platform each frame.
    void Advance(float realDt);

    /// Ads that are loaded and not destroyed.
    size_t liveAdCount() const { return ads_.size(); }

private:
    struct Ad {
        std::string unitId;
        bool shown = false;
        std::function<void()> onClosed;
    };
    void Finish(bool earned);

    PlatformScript& script_;
    OsBackend& backend_;
    const PlatformSettings& settings_;
    bool initialized_ = false;
    std::map<uint64_t, Ad> ads_;
    uint64_t nextId_ = 1;
    RewardedPanel panel_;
    RewardedAd playing_;
    std::function<void(AdReward)> onEarned_;
};

}  // namespace engine
