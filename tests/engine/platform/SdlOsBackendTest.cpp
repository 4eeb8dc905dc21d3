#include "engine/platform/sdl/SdlOsBackend.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/platform/Overlays.hpp"

using namespace engine;

// The game world builds the desktop platform without its window: the screen must still be the
// window's drawable area, or the stand-ins' close buttons land outside it.
TEST(SdlOsBackendTest, WithoutAWindowTheScreenFollowsTheFramePumpsSize) {
    Input::Reset(1280, 720);
    SdlOsBackend os;
    EXPECT_EQ(os.Screen(), (ScreenSize{1280, 720}));
    for (ScreenSize s : {ScreenSize{800, 600}, ScreenSize{1080, 2340}}) {
        Input::Push({InputEvent::Kind::Resize, {}, s.width, s.height});
        Input::BeginFrame();
        EXPECT_EQ(os.Screen(), s);
        Rect close = OverlayCloseButton(os.Screen());
        EXPECT_LE(close.xMax(), static_cast<float>(s.width));
        EXPECT_LE(close.yMax(), static_cast<float>(s.height));
    }
    Input::Reset();
}
