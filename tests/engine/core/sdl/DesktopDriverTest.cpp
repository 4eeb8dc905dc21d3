/*
 * Checks the driver's decisions as plain tables first, then runs real windows through its frame
 * pump. The window tests share one order: open the driver, wrap its renderer in a backend, put a
 * scene under a loop and a render system, register the frame systems, pass the backend to
 * DrawWith, and block in Run until QuitAfter asks the loop to stop. They need SDL_VIDEODRIVER to
 * be set, and the two that read pixels back also need the driver to have chosen software drawing.
 * The last test starts the game itself as a child process and reads its output and exit status.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/MainLoop.hpp"
#include "engine/core/sdl/DesktopDriver.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

using engine::DesktopDriver;

TEST(DesktopDriver, TheWindowFitsNinetyPercentOfTheUsableScreenAtItsAspect) {
    using Size = DesktopDriver::Size;
    struct Case {
        const char* name;
        Size usable;
        Size expected;
    };
    // The tighter of the two 90 % limits decides and the other side follows from 16:9. For
    // 1280x690 the limits are 1152 and 621; 621 lines need 1104 columns, which fit, so the height
    // binds. For 1000x1600 the width limit of 900 binds and 900 * 9 / 16 = 506.25 is cut to 506.
    const Case cases[] = {
        {"a large screen keeps the size", {2560, 1400}, {1280, 720}},
        {"exactly room for it at 90 %", {1423, 800}, {1280, 720}},
        {"a 720-line screen with a panel", {1280, 690}, {1104, 621}},
        {"a narrow screen is bound by its width", {1000, 1600}, {900, 506}},
        {"an unknown screen keeps the size", {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Size got = DesktopDriver::FitWindow({1280, 720}, c.usable);
        EXPECT_EQ(got, c.expected) << got.width << "x" << got.height;
        // An unknown screen reports zero, and 90 % of zero would refuse the size that is rightly
        // kept, so the limits are checked only for known screens. The ratio needs its tolerance
        // because sizes are whole pixels: 900 / 506 is 1.7787, not 1.7778.
        if (c.usable.width > 0) {
            EXPECT_LE(got.width, 0.9 * c.usable.width);
            EXPECT_LE(got.height, 0.9 * c.usable.height);
            EXPECT_NEAR(static_cast<double>(got.width) / got.height, 16.0 / 9.0, 0.01);
        }
    }
}

TEST(DesktopDriver, DriversThatShowNothingCountOnlyWhenAskedForByName) {
    struct Case {
        const char* driver;
        const char* requested;
        bool usable;
    };
    // For offscreen and dummy the request must name that same driver, in upper or lower case;
    // dummy with x11 requested is still refused. Having no driver at all is never usable.
    const Case cases[] = {
        {"x11", nullptr, true},    {"wayland", nullptr, true},       {"offscreen", nullptr, false},
        {"dummy", nullptr, false}, {"offscreen", "offscreen", true}, {"dummy", "dummy", true},
        {"dummy", "x11", false},   {"offscreen", "OFFSCREEN", true}, {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        // A std::string must not be built from a null pointer, so null names get a placeholder
        // before they are joined.
        SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + " / " + (c.requested ? c.requested : "(unset)"));
        EXPECT_EQ(DesktopDriver::IsUsableVideoDriver(c.driver, c.requested), c.usable);
    }
}

TEST(DesktopDriver, GlRasterisersOnTheCpuAreKnownByName) {
    struct Case {
        const char* renderer;
        bool cpu;
    };
    // The CPU names are found inside longer strings, as in "Mesa swrast". An empty or null name
    // answers false, so a renderer that reports no GL name is not taken for a CPU one.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa swrast", true},
        {"SwiftShader Device (Subzero)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderer ? c.renderer : "(none)");
        EXPECT_EQ(DesktopDriver::IsSoftwareRasteriser(c.renderer), c.cpu);
    }
}

TEST(DesktopDriver, TheWindowIsDrawnInSoftwareWhereTheGlDrawsOnTheCpu) {
    using Drawing = DesktopDriver::Drawing;
    struct Case {
        const char* asked;  // FIGGAN_RENDERER
        bool accelerated;   // SDL made an accelerated renderer
        const char* gl;     // its GL_RENDERER
        Drawing drawing;
    };
    // The rows show which input wins. Without an accelerated renderer the answer is Software, even
    // when gpu was asked for. With one, an explicit gpu or software in any letter case overrules
    // the GL name. An unset, empty or unknown setting leaves the choice to the GL name, where
    // llvmpipe gives Software and an empty name gives Gpu.
    const Case cases[] = {
        {nullptr, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Drawing::Gpu},
        {nullptr, true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", Drawing::Gpu},
        {nullptr, true, "", Drawing::Gpu},  // a renderer that is not GL
        {nullptr, true, "llvmpipe (LLVM 15.0.6, 256 bits)", Drawing::Software},
        {nullptr, true, "softpipe", Drawing::Software},
        {nullptr, true, "Mesa swrast", Drawing::Software},
        {nullptr, false, nullptr, Drawing::Software},
        {"gpu", true, "llvmpipe (LLVM 15.0.6, 256 bits)", Drawing::Gpu},
        {"GPU", true, "softpipe", Drawing::Gpu},
        {"gpu", false, nullptr, Drawing::Software},  // there is none to be had
        {"software", true, "AMD Radeon RX 6600 (radeonsi, navi23)", Drawing::Software},
        {"Software", true, "", Drawing::Software},
        {"", true, "llvmpipe (LLVM 15.0.6, 256 bits)", Drawing::Software},
        {"opengl", true, "AMD Radeon RX 6600 (radeonsi, navi23)", Drawing::Gpu},  // unknown: chosen
        {"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", Drawing::Software},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked ? c.asked : "(unset)") + " / " + (c.gl ? c.gl : "(none)"));
        // WantedDrawing turns the setting, which may be null, into a wish; ChooseDrawing then
        // weighs that wish against what the renderer turned out to be.
        EXPECT_EQ(DesktopDriver::ChooseDrawing(DesktopDriver::WantedDrawing(c.asked), c.accelerated, c.gl), c.drawing);
    }
}

TEST(DesktopDriver, GpuDevicesAreKnownByName) {
    struct Case {
        const char* name;
        bool gpu;
    };
    // A known prefix counts only with a number after it that runs to the end of the name: "card"
    // has no digits, "nvidiactl" goes on with letters, and "renderD12a" ends in one.
    const Case cases[] = {
        {"card0", true},      {"card1", true}, {"renderD128", true},  {"nvidia0", true}, {"by-path", false},
        {"nvidiactl", false}, {"card", false}, {"renderD12a", false}, {"", false},       {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(none)");
        EXPECT_EQ(DesktopDriver::IsGpuDeviceName(c.name), c.gpu);
    }
}

namespace {
// Ends the run with its frames-th frame.
class QuitAfter final : public engine::FrameSystem {
public:
    QuitAfter(engine::MainLoop& loop, int frames) : loop_(loop), left_(frames) {}
    void PollEvents() override {
        // With 3 frames the count goes 2, 1, 0 and the third poll asks to quit. That frame is
        // still carried through to drawing, so the run has exactly the given number of frames. The
        // <= keeps asking should the loop poll again.
        if (--left_ <= 0) loop_.RequestQuit();
    }

private:
    engine::MainLoop& loop_;
    int left_;
};
}  // namespace

// A still screen through the real frame pump: drawn once, then neither drawn nor presented again,
// and its frames still paced to the display instead of spinning.
TEST(DesktopDriver, AStillScreenIsDrawnOnceAndItsFramesArePaced) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "opens a window on the driver SDL_VIDEODRIVER names";
    DesktopDriver driver;
    ASSERT_TRUE(driver.Open("still", 320, 180)) << driver.error();
    engine::SdlBackend backend(driver.renderer());
    engine::Scene scene;
    engine::MainLoop loop(scene);
    engine::RenderSystem system(scene, &backend);
    engine::GameObject* eye = scene.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.2f, 0.3f, 0.4f);
    // The first of the 13 frames is drawn and the other 12 find nothing changed. At 60 frames a
    // second 12 frames last 0.2 s; with a tenth allowed off, the run must take at least 0.18 s.
    constexpr int kFrames = 13;
    QuitAfter quit(loop, kFrames);
    // Systems are registered by address, so these locals have to stay alive for the whole of Run.
    loop.AddSystem(&quit);
    loop.AddSystem(&system);
    driver.DrawWith(&backend);
    const auto start = std::chrono::steady_clock::now();
    driver.Run(loop);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(backend.unchangedFrames(), kFrames - 1);
    // A lower bound only: a loaded machine makes frames later, never sooner.
    EXPECT_GE(took, 0.9 * (kFrames - 1) / 60.0) << "unchanged frames waited for the display's refresh";
}

// The window drawn in software through the frame pump (held frames, the window's own surface)
// shows what the offscreen frame of the same scene shows: turned, tinted, sliced and added
// pictures, text and particles.
TEST(DesktopDriver, TheWindowDrawnInSoftwareShowsTheOffscreenFrame) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "opens a window on the driver SDL_VIDEODRIVER names";
    DesktopDriver driver;
    ASSERT_TRUE(driver.Open("software", 320, 180)) << driver.error();
    // The choice is read once Open has succeeded. Only the software path leaves its picture in the
    // window surface that is read back below.
    if (driver.drawing() != DesktopDriver::Drawing::Software) GTEST_SKIP() << "this display has a GPU";
    engine::SdlBackend backend(driver.renderer());
    engine::Scene scene;
    engine::MainLoop loop(scene);
    engine::RenderSystem system(scene, &backend);
    engine::GameObject* eye = scene.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = engine::Color(0.1f, 0.2f, 0.4f);
    // Builds an object at double scale with one sprite and returns its renderer, so that a caller
    // can still set what the parameters leave out, such as the blend mode or the sliced size.
    auto picture = [&](const char* sprite, engine::Vec3 at, float degrees, engine::Color c) {
        engine::GameObject* go = scene.CreateGameObject(sprite);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalRotation(degrees);
        go->transform()->SetLocalScale({2, 2, 1});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Get(sprite);
        sr->color = c;
        return sr;
    };
    picture("arena_cannon", {-5, 2, 0}, 30, engine::Color::white());
    picture("square", {-2, 2, 0}, 0, engine::Color(1, 0.4f, 0.2f, 0.8f));
    picture("zone_circle", {2, 2, 0}, 0, engine::Color::white())->blend = engine::BlendMode::Additive;
    auto* panel = picture("panel", {0, -2, 0}, 0, engine::Color(0.2f, 0.2f, 0.3f, 0.9f));
    panel->drawMode = engine::SpriteDrawMode::Sliced;
    panel->size = {4, 1.5f};
    auto* label = scene.CreateGameObject("Label")->AddComponent<engine::WorldText>();
    label->transform()->SetPosition({0, -2, 0});
    label->text = "Score 12,345";
    label->fontSize = 0.8f;
    engine::GameObject* sparks = scene.CreateGameObject("Sparks");
    sparks->transform()->SetPosition({5, -2, 0});
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->main.startSpeed = engine::MinMaxFloat{2.0f};
    particles->main.startSize = engine::MinMaxFloat{0.6f};
    particles->Emit(30);

    QuitAfter quit(loop, 3);
    loop.AddSystem(&quit);
    loop.AddSystem(&system);
    driver.DrawWith(&backend);
    driver.Run(loop);
    EXPECT_GT(backend.filledQuads(), 0) << "pictures filled into the window's surface";

    // SDL owns this surface and it must not be freed here. It stays valid only until the window is
    // resized or destroyed, so it is fetched after the run and read while the driver is still
    // open.
    SDL_Surface* shown = SDL_GetWindowSurface(driver.window());
    ASSERT_TRUE(shown);
    engine::OffscreenTarget offscreen;
    // The target takes the surface's size, so that pixel x, y means the same spot in both
    // pictures.
    ASSERT_TRUE(offscreen.Create(shown->w, shown->h));
    engine::SdlBackend drawn(offscreen.renderer(), offscreen.surface());
    // The same render system is pointed at the second backend, so scene, camera and sorting are
    // shared and only the drawing path differs.
    system.SetBackend(&drawn);
    // Render is called directly instead of through the loop. No further frame runs in between, so
    // the particles are compared where the window last showed them.
    system.Render();
    // SDL may hold drawing commands back in a batch; without the flush the pixels read below could
    // lack the last of them.
    SDL_RenderFlush(offscreen.renderer());
    int largest = 0, lit = 0;
    for (int y = 0; y < shown->h; ++y) {
        for (int x = 0; x < shown->w; ++x) {
            // The pitch is in bytes and can be larger than the visible row, so the row offset is
            // added to a byte pointer before the cast. Indexing by x then relies on four bytes a
            // pixel.
            const Uint32 pixel =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch)[x];
            Uint8 r, g, b;
            SDL_GetRGB(pixel, shown->format, &r, &g, &b);
            const engine::Color want = offscreen.PixelAt(x, y);
            const engine::Color got = engine::Color::FromBytes(r, g, b, 255);
            // Keeps the worst difference of any channel at any pixel, in steps of 1/255. If red is
            // 128 on one side and 127 on the other, the pixel gives 1.
            largest = std::max(
                largest,
                static_cast<int>(std::lround(255 * std::max({std::fabs(got.r - want.r), std::fabs(got.g - want.g),
                                                             std::fabs(got.b - want.b)}))));
            // Counts pixels whose channels average above 200. The background of 0.1, 0.2, 0.4 adds
            // up to about 179, far under 600, so it never counts, and two equally empty frames
            // cannot pass.
            lit += r + g + b > 3 * 200;
        }
    }
    EXPECT_LE(largest, 2);
    EXPECT_GT(lit, 100) << "the frame shows pictures, not only the background";
}

namespace {
// Resizes the window at its frames-th frame, as a user dragging its edge would.
class ResizeAt final : public engine::FrameSystem {
public:
    ResizeAt(SDL_Window* window, int frame, int width, int height)
        : window_(window), frame_(frame), width_(width), height_(height) {}
    void PollEvents() override {
        // Testing for exactly 0 makes the resize happen once: a start of 3 reaches 0 at the third
        // poll and is negative from then on.
        if (--frame_ == 0) SDL_SetWindowSize(window_, width_, height_);
    }

private:
    SDL_Window* window_;
    int frame_, width_, height_;
};
}  // namespace

// A resized window gets a new surface: turned pictures are filled into that one, not the old.
TEST(DesktopDriver, AResizedWindowIsDrawnInSoftwareIntoItsNewSurface) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "opens a window on the driver SDL_VIDEODRIVER names";
    DesktopDriver driver;
    ASSERT_TRUE(driver.Open("resized", 320, 180)) << driver.error();
    if (driver.drawing() != DesktopDriver::Drawing::Software) GTEST_SKIP() << "this display has a GPU";
    engine::SdlBackend backend(driver.renderer());
    engine::Scene scene;
    engine::MainLoop loop(scene);
    engine::RenderSystem system(scene, &backend);
    engine::GameObject* eye = scene.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0, 0, 1);
    engine::GameObject* square = scene.CreateGameObject("Square");
    // The turn matters: an upright square would not exercise the filling of turned pictures that
    // the quad count below measures.
    square->transform()->SetLocalRotation(30);
    square->transform()->SetLocalScale({3, 3, 1});
    auto* sr = square->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Get("square");
    sr->color = engine::Color(1, 0, 0);
    QuitAfter quit(loop, 6);
    // The size changes at the third of six polls, which leaves later frames to be drawn at 400x240
    // before the surface is read.
    ResizeAt resize(driver.window(), 3, 400, 240);
    loop.AddSystem(&quit);
    loop.AddSystem(&resize);
    loop.AddSystem(&system);
    driver.DrawWith(&backend);
    const long long filledBefore = backend.filledQuads();
    driver.Run(loop);
    EXPECT_GT(backend.filledQuads(), filledBefore);
    SDL_Surface* shown = SDL_GetWindowSurface(driver.window());
    ASSERT_TRUE(shown);
    // These stop the test on a wrong size, because the reads below use fixed coordinates that must
    // lie inside the surface.
    ASSERT_EQ(shown->w, 400);
    ASSERT_EQ(shown->h, 240);
    // Returns ints because a failing comparison would print Uint8 values as characters.
    auto at = [&](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch)[x],
                   shown->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    // The square stands at the camera's centre, which is 200, 120 in a 400x240 window; in the old
    // 320x180 one it was 160, 90.
    EXPECT_EQ(at(200, 120), (std::array<int, 3>{255, 0, 0})) << "the turned square at the new centre";
    EXPECT_EQ(at(5, 5), (std::array<int, 3>{0, 0, 255})) << "the background";
}

TEST(DesktopDriver, TheGameWithoutADisplaySaysSoAndExits) {
    namespace fs = std::filesystem;
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/figgan-nodisplay-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    // The timeout only keeps a broken build from hanging the suite.
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER FIGGAN_DATA_DIR=") + tmpl +
                      " timeout 20 " FIGGAN_PATH " 2>&1";
    // The command sends stderr into stdout, so this one pipe carries both, and the child alone
    // loses the display variables.
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    // pclose returns a wait status, not an exit code, so WIFEXITED has to hold before WEXITSTATUS
    // means anything. If the timeout has to step in, it exits with 124, which fails the check for
    // 1.
    int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(out.rfind("figgan: no display could be opened", 0), 0u) << "the message comes first:\n" << out;
    EXPECT_NE(out.find("needs a display"), std::string::npos) << out;
    fs::remove_all(tmpl);
}
