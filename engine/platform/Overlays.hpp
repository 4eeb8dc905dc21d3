#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/platform/OsBackend.hpp"

namespace engine {

// The on-screen stand-ins of the kits keep their state here; the UI draws them through an
// OverlayView. Rectangles and points are in screen pixels with the origin at the bottom left, y up,
// as engine::Input reports the pointer.

/// The close button of every stand-in screen: a square in the top-right corner.
Rect OverlayCloseButton(ScreenSize screen);

/// The rewarded-video stand-in while it plays.
struct RewardedPanel {
    bool open = false;
    bool testAd = false;       ///< the unit is the ads kit's test unit
    float seconds = 0.0f;      ///< real seconds the video lasts
    float secondsLeft = 0.0f;  ///< real seconds until the reward is earned
    bool rewardEarned = false;
    Rect closeButton;
};

/// One row of a leaderboard as the games service reports it.
struct LeaderboardRow {
    int rank = 0;  ///< 1 is the best
    int64_t score = 0;
    std::string formattedScore;  ///< decimal digits
    std::string playerId;
    std::string playerName;
};

/// The games service's leaderboard screen.
struct LeaderboardView {
    bool open = false;
    std::vector<LeaderboardRow> rows;  ///< best first, at most LeaderboardView::kRows
    int playerRow = -1;                ///< index in rows of the signed-in player, -1 when absent
    Rect closeButton;
    static constexpr int kRows = 10;
};

/// The notice shown after text was shared (copied to the clipboard).
struct ShareNotice {
    bool visible = false;
    std::string title;  ///< the chooser title the game passed, already translated
    std::string subject;
    std::string text;
    bool copied = false;       ///< false when the clipboard refused the text
    float secondsLeft = 0.0f;  ///< real seconds until it hides
};

/// Draws the stand-in screens; the UI implements it. Called in the render turn, after the game's
/// canvases, for each screen that is open. The references live for the call only.
class OverlayView {
public:
    virtual ~OverlayView() = default;
    virtual void DrawRewardedPanel(const RewardedPanel&) {}
    virtual void DrawLeaderboardView(const LeaderboardView&) {}
    virtual void DrawShareNotice(const ShareNotice&) {}
};

}  // namespace engine
