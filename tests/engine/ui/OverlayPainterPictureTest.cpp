/*
 * Paints three overlay screens over a rendered game frame, saves each picture and checks single
 * pixels of it against limits on colour and brightness. The fixture links the scene, the render
 * system, the SDL backend and an offscreen target, in that order. Draw must come before any check:
 * it renders the game, lets the test paint its screen on top, presents the result and saves it,
 * after which At and the Expect helpers read the target.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/sdl/GlyphCache.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/OverlayPainter.hpp"
#include "engine/ui/TextLayout.hpp"

using namespace engine;

namespace {
constexpr int kWidth = 1280, kHeight = 720;
const Color kBackground = Color::FromBytes(40, 120, 200);

// The weights add up to 1, so colours with channels from 0 to 1 give a brightness in the same
// range.
float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
}  // namespace

// Each stand-in screen drawn with the software renderer over a plain blue game frame, saved as a
// PNG (in $FIGGAN_OVERLAY_PNG_DIR when set, else the temporary folder) and probed.
class OverlayPainterPictureTest : public ::testing::Test {
protected:
    OverlayPainterPictureTest() : system(scene), painter(system) {
        // Time and SortingLayers are shared by the whole process, so whatever earlier tests left
        // there is dropped first.
        Time::Reset();
        SortingLayers::Reset();
        // A constructor cannot use the fatal ASSERT macros, since they return from the function,
        // so a failure here is reported and the construction goes on.
        EXPECT_TRUE(target.Create(kWidth, kHeight)) << target.error();
        sdl = std::make_unique<SdlBackend>(target.renderer(), target.surface());
        system.SetBackend(sdl.get());
        // Measured as the desktop game measures, so that centred text is centred in the picture.
        if (sdl->glyphs().ok()) {
            ui::TextLayout::SetMeasure(
                [this](std::u32string_view t, float size) { return sdl->glyphs().MeasureAt(t, size); });
        }
        GameObject* cam = scene.CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = kBackground;
    }
    // SetMeasure is static and its function captures this fixture, so it has to be removed before
    // the fixture is gone. The render system likewise lets go of the backend before any member is
    // destroyed.
    ~OverlayPainterPictureTest() override {
        ui::TextLayout::SetMeasure(nullptr);
        system.SetBackend(nullptr);
    }

    // The game's frame, then the screen, as one frame of the game world.
    void Draw(const std::string& name, const std::function<void()>& screen) {
        system.Render();
        screen();
        // Finishes the drawing still queued in the renderer, so that the saved file and the probes
        // see the complete picture.
        SDL_RenderPresent(target.renderer());
        const char* dir = std::getenv("FIGGAN_OVERLAY_PNG_DIR");
        std::filesystem::path folder = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
        std::string path = (folder / ("figgan-overlay-" + name + ".png")).string();
        EXPECT_TRUE(target.SavePNG(path)) << target.error();
    }
    // A screen point (origin bottom left) as the frame's pixel.
    Color At(float x, float y) const { return target.PixelAt(static_cast<int>(x), kHeight - 1 - static_cast<int>(y)); }

    void ExpectCloseButtonOn(const Rect& r) {
        // Inside the button, off its cross: the accent. Just outside it: no accent.
        Color in = At(r.center().x, r.y + 0.15f * r.height);
        // The accent is strong in red and green and weak in blue. The plain game frame cannot pass
        // for it, with a red of only 40 / 255, about 0.16.
        EXPECT_GT(in.r, 0.9f);
        EXPECT_GT(in.g, 0.65f);
        EXPECT_LT(in.b, 0.35f);
        Color out = At(r.x - 3.0f, r.center().y);
        EXPECT_LT(out.r, 0.5f);
        // The strokes of the cross meet at the centre, so this pixel is dark if the cross was
        // drawn.
        Color mid = At(r.center().x, r.center().y);
        EXPECT_LT(Luma(mid), 0.4f) << "the cross is dark on the button";
    }
    void ExpectDarkened() {
        Color corner = At(2.0f, 2.0f);
        // The plain background has a brightness of about 0.41, so the corner has to fall below
        // about 0.21.
        EXPECT_LT(Luma(corner), 0.5f * Luma(kBackground)) << "the backdrop darkens the game";
        // An opaque grey or black backdrop would have equal blue and red, so the surplus of blue
        // must come from the game.
        EXPECT_GT(corner.b, corner.r) << "but still lets it show through";
    }

    Scene scene;
    // Declared above sdl and so destroyed after it, because the backend is given this target's
    // renderer and surface.
    OffscreenTarget target;
    std::unique_ptr<SdlBackend> sdl;
    RenderSystem system;
    ui::OverlayPainter painter;
};

TEST_F(OverlayPainterPictureTest, RewardedVideo) {
    RewardedPanel panel;
    panel.open = true;
    panel.testAd = true;
    panel.seconds = 5.0f;
    panel.secondsLeft = 2.4f;
    // The rectangle is worked out from the screen size, and the same one is probed later, so the
    // button has to be drawn exactly where the panel says it is.
    panel.closeButton = OverlayCloseButton({kWidth, kHeight});
    Draw("rewarded", [&] { painter.DrawRewardedPanel(panel); });
    ExpectDarkened();
    ExpectCloseButtonOn(panel.closeButton);
    // A point 250 pixels left of the centre, inside the card. Dark alone would not prove the card
    // opaque, so red and blue must also be nearly equal.
    Color card = At(kWidth * 0.5f - 250.0f, kHeight * 0.5f);
    EXPECT_LT(Luma(card), 0.2f);
    EXPECT_LT(std::abs(card.b - card.r), 0.1f) << "the card hides the blue game";
}

TEST_F(OverlayPainterPictureTest, Leaderboard) {
    LeaderboardView view;
    view.open = true;
    // Short names, two with characters outside ASCII, and one too long for its column, so the
    // picture shows how each kind is laid out.
    const char* names[] = {"Ada",
                           "Bo",
                           "\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4\xEC\x96\xB4",
                           "Dmitri",
                           "Eve",
                           "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4\xE3\x83\xA4\xE3\x83\xBC",
                           "Gus",
                           "A name far too long to fit into its column at all, really",
                           "Ivo",
                           "Jo"};
    // names has ten entries, so kRows must not exceed ten. The scores fall evenly, from 98000 in
    // the first row to 31850 in a tenth.
    for (int i = 0; i < LeaderboardView::kRows; ++i) {
        int64_t score = 98000 - 7350 * i;
        view.rows.push_back({i + 1, score, std::to_string(score), "id" + std::to_string(i), names[i]});
    }
    view.playerRow = 3;
    view.closeButton = OverlayCloseButton({kWidth, kHeight});
    Draw("leaderboard", [&] { painter.DrawLeaderboardView(view); });
    ExpectDarkened();
    ExpectCloseButtonOn(view.closeButton);
}

TEST_F(OverlayPainterPictureTest, ShareNotice) {
    // The fields are filled by position, so this list has to follow the order in which ShareNotice
    // declares them.
    ShareNotice notice{true,
                       "Share this game",
                       "Figgan Quendril",
                       "I reached the ice dragon tomb! Come and play: https://figgan-quendril.example/play",
                       true,
                       2.0f};
    Draw("share", [&] { painter.DrawShareNotice(notice); });
    // Unlike the two screens above, the notice has no backdrop: the corner keeps the game's own
    // blue of about 0.78 and red of about 0.16.
    Color corner = At(2.0f, 2.0f);
    EXPECT_NEAR(corner.b, kBackground.b, 0.02f) << "a notice does not cover the game";
    EXPECT_NEAR(corner.r, kBackground.r, 0.02f);
}
