#pragma once
#include "engine/core/Rect.hpp"
#include "engine/platform/Overlays.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {
class RenderSystem;
}

namespace engine::ui {

/// Draws the platform kits' stand-in screens over everything: each screen is drawn when the
/// platform asks, after the world and the game's canvases, through the render system's backend
/// of the moment, in screen pixels. The rewarded video and the leaderboard darken the whole
/// screen under a centred card and draw their close button exactly on the kit's rectangle; the
/// share notice is a card alone, as it neither takes the pointer nor has a close button. Without
/// a backend nothing is drawn.
class OverlayPainter final : public OverlayView {
public:
    /// system is not owned and must outlive the painter.
    explicit OverlayPainter(const RenderSystem& system);

    void DrawRewardedPanel(const RewardedPanel& panel) override;
    void DrawLeaderboardView(const LeaderboardView& view) override;
    void DrawShareNotice(const ShareNotice& notice) override;

    /// The items of the screen drawn last, in screen pixels.
    const DrawList& drawList() const { return list_; }

    /// Height of a leaderboard row at the 720-pixel reference height.
    static constexpr float kRowHeight = 44.0f;

private:
    /// Clears the list and reads the output size; false without a backend or an output.
    bool Begin();
    void End();
    /// A card of width x height reference pixels centred on the screen (narrowed to fit).
    Rect CenteredCard(float width, float height) const;
    void CloseButton(const Rect& r);

    const RenderSystem& system_;
    DrawList list_;
    float width_ = 0.0f, height_ = 0.0f;
    /// Screen pixels per reference pixel (the short side over 720).
    float unit_ = 1.0f;
};

}  // namespace engine::ui
