/*
 * Draws three full-screen overlays straight to the output: a rewarded video panel, a leaderboard
 * and a share notice. The Draw methods check that there is something to show, call Begin to clear
 * the list and measure the screen, add shapes and text through ScreenDraw, and call End to sort
 * and submit. Layout is written in units of a 720 pixel reference and multiplied by unit_, which
 * Begin must set first. Positions are in pixels with y growing upward, so yMax is the top of a
 * card.
 */
#include "engine/ui/OverlayPainter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/ScreenDraw.hpp"

namespace engine::ui {

namespace {
// The UI palette: dark translucent panels, white text, warm yellow for what can be tapped.
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.72f};
constexpr Color kCard = Color::FromBytes(28, 31, 40, 238);
constexpr Color kTitle = Color::white();
constexpr Color kText = Color::FromBytes(224, 228, 236);
constexpr Color kDim = Color::FromBytes(150, 156, 170);
constexpr Color kAccent = Color::FromBytes(255, 196, 61);
constexpr Color kAccentInk = Color::FromBytes(33, 27, 14);
constexpr Color kStripe{1.0f, 1.0f, 1.0f, 0.05f};
constexpr Color kPlayerRow = Color::FromBytes(255, 196, 61, 64);
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.14f};
constexpr Color kLabel = Color::FromBytes(110, 116, 130);
constexpr Color kCopied = Color::FromBytes(96, 222, 236);
constexpr Color kRefused = Color::FromBytes(240, 112, 100);

constexpr float kReferenceHeight = 720.0f;
constexpr float kScreenMargin = 24.0f;
constexpr float kCardRadius = 16.0f;
constexpr float kTitleSize = 32.0f;
// The share notice fades out over its last moments instead of vanishing.
constexpr float kShareFadeSeconds = 0.3f;

// Scales the alpha the colour already has, so a translucent card keeps its proportion to the text
// while fading.
Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}
}  // namespace

OverlayPainter::OverlayPainter(const RenderSystem& system) : system_(system) {}

bool OverlayPainter::Begin() {
    // Cleared before the checks, so a failed start leaves no shapes from an earlier overlay in the
    // list.
    list_.Clear();
    RenderBackend* backend = system_.backend();
    if (!backend) return false;
    int w = 0, h = 0;
    backend->OutputSize(w, h);
    if (w <= 0 || h <= 0) return false;
    width_ = static_cast<float>(w);
    height_ = static_cast<float>(h);
    // The shorter side sets the scale, so portrait and landscape get the same sizes: 1280x720
    // gives 1, and both 1080x1920 and 1920x1080 give 1.5.
    unit_ = std::min(width_, height_) / kReferenceHeight;
    return true;
}

void OverlayPainter::End() {
    list_.Sort();
    // The backend is asked for again and may be null, in which case nothing is submitted.
    if (RenderBackend* backend = system_.backend()) backend->DrawScreen(list_);
}

Rect OverlayPainter::CenteredCard(float width, float height) const {
    // The width gives way to the side margins, the height does not. On a 720x1280 screen a width
    // of 680 becomes 720 - 48 = 672.
    float w = std::min(width * unit_, width_ - 2.0f * kScreenMargin * unit_);
    // Takes the height in reference units, so a caller holding pixels must divide by unit_ first.
    float h = height * unit_;
    return {std::round(0.5f * (width_ - w)), std::round(0.5f * (height_ - h)), std::round(w), std::round(h)};
}

void OverlayPainter::CloseButton(const Rect& r) {
    ScreenDraw draw(list_, this);
    draw.Box(r, kAccent, 0.22f * std::min(r.width, r.height));
    // Half the side of the cross, taken from the shorter side of the button so it stays inside a
    // rectangle that is not square.
    const float arm = 0.23f * std::min(r.width, r.height);
    Vec2 c = r.center();
    draw.Cross(Rect(c.x - arm, c.y - arm, 2.0f * arm, 2.0f * arm), std::max(2.0f, 0.09f * r.height), kAccentInk);
}

void OverlayPainter::DrawRewardedPanel(const RewardedPanel& panel) {
    if (!panel.open || !Begin()) return;
    const float u = unit_;
    ScreenDraw draw(list_, this);
    draw.Box(Rect(0.0f, 0.0f, width_, height_), kBackdrop);
    const Rect card = CenteredCard(600.0f, 340.0f);
    draw.Box(card, kCard, kCardRadius * u);
    const float cx = card.center().x;
    draw.Line("Rewarded video", cx, card.yMax() - 50.0f * u, kTitleSize * u, kTitle, TextAlignment::Center);
    if (panel.testAd) {
        const float size = 16.0f * u;
        // The label is measured first so that the tag fits it, with 12 units of padding on either
        // side.
        const float w = TextLayout::MeasureWidth(U"Test ad", size) + 24.0f * u;
        const Rect tag(card.x + 20.0f * u, card.yMax() - 48.0f * u, w, 28.0f * u);
        draw.Box(tag, kLabel, 0.5f * tag.height);
        draw.Line("Test ad", tag.center().x, tag.center().y, size, kTitle, TextAlignment::Center);
    }
    // A negative, infinite or NaN time counts as 0, which keeps the conversion to int below well
    // defined for such input.
    const float left = std::isfinite(panel.secondsLeft) ? std::max(0.0f, panel.secondsLeft) : 0.0f;
    const bool done = panel.rewardEarned || left <= 0.0f;
    // Rounded up, so 4.2 seconds show as 5 and 0 appears only when no time is left.
    draw.Line(std::to_string(static_cast<int>(std::ceil(left))), cx, card.center().y + 6.0f * u, 72.0f * u, kTitle,
              TextAlignment::Center);
    draw.Line(done ? "Reward earned" : "seconds until the reward", cx, card.center().y - 58.0f * u, 20.0f * u, kDim,
              TextAlignment::Center);
    // The share of the time that has passed: 7.5 of 30 seconds left fills 0.75 of the track. A
    // total of zero or less shows a full bar instead of dividing by it.
    const float progress = panel.seconds > 0.0f ? std::clamp(1.0f - left / panel.seconds, 0.0f, 1.0f) : 1.0f;
    const Rect track(card.x + 48.0f * u, card.y + 40.0f * u, card.width - 96.0f * u, 10.0f * u);
    draw.Box(track, kTrack, 0.5f * track.height);
    draw.Box(Rect(track.x, track.y, track.width * progress, track.height), kTitle, 0.5f * track.height);
    // The rectangle comes from the panel in screen pixels and is not placed relative to the card.
    CloseButton(panel.closeButton);
    End();
}

void OverlayPainter::DrawLeaderboardView(const LeaderboardView& view) {
    if (!view.open || !Begin()) return;
    const float u = unit_;
    ScreenDraw draw(list_, this);
    draw.Box(Rect(0.0f, 0.0f, width_, height_), kBackdrop);
    // Extra entries are not drawn, so the card never grows beyond kRows rows.
    const int rows = std::min(static_cast<int>(view.rows.size()), LeaderboardView::kRows);
    // At least one row of height is kept, which leaves room for the message shown when the list is
    // empty.
    const Rect card = CenteredCard(680.0f, 100.0f + kRowHeight * static_cast<float>(std::max(rows, 1)) + 28.0f);
    draw.Box(card, kCard, kCardRadius * u);
    draw.Line("Leaderboard", card.center().x, card.yMax() - 50.0f * u, kTitleSize * u, kTitle, TextAlignment::Center);
    const float top = card.yMax() - 100.0f * u, rowH = kRowHeight * u, size = 22.0f * u;
    if (rows == 0) {
        draw.Line("No scores yet", card.center().x, top - 0.5f * rowH, size, kDim, TextAlignment::Center);
    }
    for (int i = 0; i < rows; ++i) {
        const LeaderboardRow& row = view.rows[static_cast<size_t>(i)];
        const Rect band(card.x + 24.0f * u, top - static_cast<float>(i + 1) * rowH, card.width - 48.0f * u, rowH);
        // playerRow is an index into the rows, not a rank; a value outside the drawn rows
        // highlights none.
        const bool mine = i == view.playerRow;
        if (mine) {
            draw.Box(band, kPlayerRow, 8.0f * u);
        } else if (i % 2 == 1) {
            draw.Box(band, kStripe, 8.0f * u);
        }
        const float y = band.center().y;
        const Color ink = mine ? kAccent : kText;
        draw.Line(std::to_string(row.rank), band.x + 56.0f * u, y, size, mine ? kAccent : kDim, TextAlignment::Right);
        // One branch makes a new string, so the result is a temporary, and binding it to a const
        // reference keeps it alive for the rest of the loop body.
        const std::string& score = row.formattedScore.empty() ? std::to_string(row.score) : row.formattedScore;
        const float scoreWidth = draw.Line(score, band.xMax() - 20.0f * u, y, size, ink, TextAlignment::Right);
        const float nameX = band.x + 80.0f * u;
        // The score is drawn first because its width decides what is left for the name. At scale
        // 1, a band of 632 with a score 60 wide leaves 632 - 20 - 60 - 24 - 80 = 448, and the name
        // is fitted to that.
        const float room = band.xMax() - 20.0f * u - scoreWidth - 24.0f * u - nameX;
        draw.Line(ScreenDraw::Fit(row.playerName, size, room), nameX, y, size, ink, TextAlignment::Left);
    }
    CloseButton(view.closeButton);
    End();
}

void OverlayPainter::DrawShareNotice(const ShareNotice& notice) {
    if (!notice.visible || !Begin()) return;
    const float u = unit_;
    // Stays at 1 until the last 0.3 seconds, then falls evenly: 0.15 seconds left gives 0.5.
    const float alpha = std::clamp(notice.secondsLeft / kShareFadeSeconds, 0.0f, 1.0f);
    // Written as a negation so that NaN returns too. Leaving before End means nothing is
    // submitted.
    if (!(alpha > 0.0f)) return;
    ScreenDraw draw(list_, this);
    const float titleSize = 28.0f * u, textSize = 20.0f * u, statusSize = 18.0f * u;
    // Used only for its width: the text must be wrapped to the final card width before the height
    // can be known.
    const Rect probe = CenteredCard(600.0f, 0.0f);
    const float inner = probe.width - 64.0f * u;
    const std::string& body = notice.text.empty() ? notice.subject : notice.text;
    const float bodyH = ScreenDraw::ParagraphHeight(body, inner, textSize);
    const float lineEm = TextLayout::kLineHeightEm;
    // Adds up the same gaps and line heights that y steps through below, so a change in one place
    // needs the same change in the other.
    const float height =
        30.0f * u + titleSize * lineEm + 12.0f * u + bodyH + 14.0f * u + statusSize * lineEm + 26.0f * u;
    // The height is in pixels already, and CenteredCard multiplies by the unit, so it is divided
    // out here.
    const Rect card = CenteredCard(600.0f, height / u);
    draw.Box(card, Faded(kCard, alpha), kCardRadius * u);
    // From here y moves down the card: middle of the title line, top of the body, then middle of
    // the status line. That is why the steps for single lines use half a line height.
    float y = card.yMax() - 30.0f * u - 0.5f * titleSize * lineEm;
    draw.Line(ScreenDraw::Fit(notice.title, titleSize, inner), card.center().x, y, titleSize, Faded(kTitle, alpha),
              TextAlignment::Center);
    y -= 0.5f * titleSize * lineEm + 12.0f * u;
    draw.Paragraph(body, Rect(card.x + 32.0f * u, y - bodyH, inner, bodyH), textSize, Faded(kText, alpha),
                   TextAnchor::UpperCenter);
    y -= bodyH + 14.0f * u + 0.5f * statusSize * lineEm;
    draw.Line(notice.copied ? "Copied to the clipboard" : "Could not copy to the clipboard", card.center().x, y,
              statusSize, Faded(notice.copied ? kCopied : kRefused, alpha), TextAlignment::Center);
    End();
}

}  // namespace engine::ui
