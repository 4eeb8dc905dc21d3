#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/render/sdl/SpriteTextures.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace {

// A 640 x 360 frame, orthographic size 5: 36 pixels per unit.
class BackgroundRasteriseTest : public RenderFixture {
protected:
    BackgroundRasteriseTest() {
        EXPECT_TRUE(target.Create(640, 360)) << target.error();
        sdl = std::make_unique<engine::SdlBackend>(target.renderer());
        system.SetBackend(sdl.get());
        sdl->HoldFrames(true);
        sdl->textures().RasteriseInBackground(true);
    }
    engine::SpriteRenderer* Square(float scale) {
        auto* sr = Make("Square")->AddComponent<engine::SpriteRenderer>();
        sr->sprite = Sprite("square");
        sr->transform()->SetLocalScale({scale, scale, 1});
        return sr;
    }
    static int Width(SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return w;
    }
    engine::OffscreenTarget target;
    std::unique_ptr<engine::SdlBackend> sdl;
    const SDL_Color background{0, 0, 0, 255};
};

}  // namespace

// A large picture seen for the first time is drawn at once from a stand-in a quarter its size
// while the full one is made on another thread; once done, it takes the stand-in's place and the
// held frame is drawn again though nothing else changed. A small picture is made in full at once.
TEST_F(BackgroundRasteriseTest, ALargePictureIsMadeInTheBackgroundBehindAStandIn) {
    auto* big = Square(9);  // 324 pixels square
    Frame();
    EXPECT_TRUE(sdl->EndFrame(false, background));
    engine::SpriteTextures& textures = sdl->textures();
    EXPECT_EQ(textures.pending(), 1u);
    EXPECT_EQ(Width(textures.GetExact(*big->sprite, 324, 324)), 81) << "the stand-in";

    auto* fighter = Make("Fighter")->AddComponent<engine::SpriteRenderer>();
    fighter->sprite = Sprite("fighter_idle");
    const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool redrawn = false;
    while (textures.pending() > 0 && std::chrono::steady_clock::now() < waitUntil) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
        redrawn = sdl->EndFrame(false, background);
    }
    ASSERT_EQ(textures.pending(), 0u) << "the full picture never came";
    EXPECT_TRUE(redrawn) << "the frame that took the full picture is drawn";
    EXPECT_EQ(Width(textures.GetExact(*big->sprite, 324, 324)), 324);
    Frame();
    EXPECT_FALSE(sdl->EndFrame(false, background)) << "then nothing changes";
    EXPECT_EQ(textures.size(), 1u) << "the fighter, made at once";
}

// Turned off, the background leaves no stand-in behind: the next frame makes the picture in
// full. Pictures still being made when the cache goes are dropped without a leak or a wait.
TEST_F(BackgroundRasteriseTest, PicturesStillBeingMadeAreDroppedCleanly) {
    auto* big = Square(9);
    Frame();
    engine::SpriteTextures& textures = sdl->textures();
    EXPECT_EQ(textures.pending(), 1u);
    textures.RasteriseInBackground(false);
    EXPECT_EQ(textures.pending(), 0u);
    Frame();
    EXPECT_EQ(Width(textures.GetExact(*big->sprite, 324, 324)), 324) << "made in full";

    textures.RasteriseInBackground(true);
    auto* fighter = Make("Fighter")->AddComponent<engine::SpriteRenderer>();
    fighter->sprite = Sprite("fighter_idle");
    fighter->transform()->SetLocalScale({6, 6, 1});
    Frame();
    EXPECT_EQ(textures.pending(), 1u);
    system.SetBackend(nullptr);
    sdl.reset();
}
