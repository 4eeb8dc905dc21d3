// The desktop window's mouse is the finger: a click on the ground teleports the player there,
// a drag swipes. Runs the real SDL window (the tests run with SDL's dummy video driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/sdl/DesktopDriver.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using engine::Vec2;

class DesktopInputTest : public ::testing::Test {
public:
    void SetUp() override {
        // A machine where the window cannot open skips the tests instead of failing them.
        if (!driver.Open("Figgan Quendril test", 1280, 720)) GTEST_SKIP() << driver.error();
        ASSERT_TRUE(h.RunUntilStartupDone());
        // With FirstPlay at 0 the how-to card would come up and hold the time scale at 0, so the
        // player would not land in the frames below.
        FileManager::SetInt(Consts::File::FirstPlay, 1);
        GM::instance->AreaStart();
        Frames(60);
        ASSERT_TRUE(Player::instance->currentOnTheFloorFlag);
    }
    void Frames(int n) { driver.RunFrames(h.loop(), n, 0.02f); }

    // Window points (origin top-left, y down) of a world point.
    Vec2 WindowPoint(Vec2 world) {
        Vec2 px = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f}).xy();
        int w = 0, hgt = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(driver.window(), &w, &hgt);
        SDL_GetRendererOutputSize(driver.renderer(), &pw, &ph);
        // Output pixels and window points differ on a high-density screen, and y runs the other
        // way. With a 1280x720 window and a 2560x1440 output, pixel (640, 360) becomes point (320,
        // 540).
        return {px.x * static_cast<float>(w) / static_cast<float>(pw),
                static_cast<float>(hgt) - px.y * static_cast<float>(hgt) / static_cast<float>(ph)};
    }
    void Mouse(Uint32 type, Vec2 point) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(point.x);
            e.motion.y = static_cast<Sint32>(point.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(point.x);
            e.button.y = static_cast<Sint32>(point.y);
        }
        // The event only waits in SDL's queue here; the game sees it in the next frame, so each
        // call is followed by Frames.
        SDL_PushEvent(&e);
    }
    Vec2 PlayerPos() { return Player::instance->transform()->position().xy(); }

    GameHarness h;
    engine::DesktopDriver driver;
};

TEST_F(DesktopInputTest, AClickOnTheGroundTeleportsThePlayerThere) {
    // The point lies 2 above the floor, yet the player must end at y 0, on the ground below it.
    Vec2 at = WindowPoint({7.0f, 2.0f});
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frames(3);
    EXPECT_NEAR(PlayerPos().x, 7.0f, 0.3f);
    EXPECT_NEAR(PlayerPos().y, 0.0f, 0.1f);
}

TEST_F(DesktopInputTest, ADragPastTheThresholdSwipes) {
    Vec2 from = WindowPoint({-4.0f, 4.0f}), to = WindowPoint({6.0f, 4.0f});
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    Frames(1);
    // The finger moves in thirds with a frame for each, through world x of about -0.67, 2.67 and 6
    // in the view the points were taken from.
    for (int i = 1; i <= 3; ++i) {
        Mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 3.0f));
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, to);
    Frames(1);
    EXPECT_EQ(Player::instance->motionCommander, Consts::motionCommander::DoSwipeAttack);
    EXPECT_TRUE(Player::instance->FacingRight());
    // The command is there in the release frame; the animator is checked for the swipe one frame
    // later.
    Frames(1);
    EXPECT_TRUE(Player::instance->at->IsName("Figgan_SwipeAttack"));
}

}  // namespace
