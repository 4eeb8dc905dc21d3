/*
 * Opens the SDL window, chooses between the GPU and SDL's software renderer, and runs the frame
 * loop until it is asked to quit. Open must succeed first, because it makes the window and
 * renderer that the other steps use. Each turn of Run pumps SDL events into Input, gives MainLoop
 * the elapsed time, presents, and then relies on vsync or sleeps on a timer. Events set redraw_
 * for the next Present; vsync_ starts from what the renderer claims and is cleared once measured
 * presents prove too fast.
 */
#include "engine/core/sdl/DesktopDriver.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/core/QuietStderr.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/render/sdl/SpriteTextures.hpp"

namespace engine {

namespace {
// What the current GL context draws with; empty for a renderer that is not GL.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters accepts SDL's OpenGL ES renderers too, whose names begin the same
    // way.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL at run time, so nothing here needs a GL header or a direct link to the
    // GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
constexpr SDL_Color kBackground{24, 26, 33, 255};
}  // namespace

// Looks for a known name anywhere in the text, ignoring case, because drivers add details around
// it: "llvmpipe (LLVM, 256 bits)" is recognised. Null and empty names count as not software.
bool DesktopDriver::IsSoftwareRasteriser(const char* glRenderer) {
    if (!glRenderer) return false;
    std::string name(glRenderer);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

// Gives nothing both for an unset value and for an unknown word; MakeRenderer looks at the value
// itself to warn about the second. Case is ignored.
std::optional<DesktopDriver::Drawing> DesktopDriver::WantedDrawing(const char* value) {
    if (!value) return std::nullopt;
    if (SDL_strcasecmp(value, "gpu") == 0) return Drawing::Gpu;
    if (SDL_strcasecmp(value, "software") == 0) return Drawing::Software;
    return std::nullopt;
}

// The order of the tests is the rule: without an accelerated renderer there is nothing to choose,
// and an explicit wish outranks the rasteriser check, so asking for the GPU keeps even a GL that
// draws on the CPU.
DesktopDriver::Drawing DesktopDriver::ChooseDrawing(std::optional<Drawing> wanted, bool accelerated,
                                                    const char* glRenderer) {
    if (!accelerated) return Drawing::Software;
    if (wanted) return *wanted;
    return IsSoftwareRasteriser(glRenderer) ? Drawing::Software : Drawing::Gpu;
}

// Accepts a known prefix followed by digits alone: "card0" and "renderD128" pass, while
// "card0-HDMI-A-1" and "nvidiactl" do not.
bool DesktopDriver::IsGpuDeviceName(const char* name) {
    if (!name) return false;
    auto numbered = [name](const char* prefix) {
        const size_t n = std::strlen(prefix);
        // The test for an end after the prefix is needed because all_of is true for an empty
        // range, which would let a bare "card" through.
        return std::strncmp(name, prefix, n) == 0 && name[n] != '\0' &&
               std::all_of(name + n, name + std::strlen(name), [](char c) { return c >= '0' && c <= '9'; });
    };
    return numbered("card") || numbered("renderD") || numbered("nvidia");
}

bool DesktopDriver::GpuDevicePresent() {
#ifdef __linux__
    // With an error code, a missing /dev/dri gives an empty iteration instead of an exception, and
    // the check moves on to the other path.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (IsGpuDeviceName(entry.path().filename().c_str())) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    // No check is made on other systems; saying yes leaves the answer to the attempt to create a
    // renderer.
    return true;
#endif
}

// The margin of a quarter keeps timing jitter from passing for missing vsync. At 60 Hz the period
// is 16.7 ms, so only an average below 12.5 ms counts.
bool DesktopDriver::PresentsOutrunTheDisplay(double averageSeconds, double period) {
    return averageSeconds < 0.75 * period;
}

DesktopDriver::~DesktopDriver() {
    // Taken down in reverse order of creation: the renderer belongs to the window, and both need
    // the video subsystem.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Shrinks both sides by one factor, keeping the shape, until the window fits 90% of the usable
// area; it never enlarges. For 800x1600 on a usable 1600x1000 the limits are 1440 and 900, the
// scale is 900 / 1600 = 0.5625, and the result is 450x900.
DesktopDriver::Size DesktopDriver::FitWindow(Size wanted, Size usable) {
    // A size that is not positive cannot be fitted and would put a zero or negative divisor below.
    if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0) return wanted;
    const double maxW = 0.9 * usable.width, maxH = 0.9 * usable.height;
    const double scale = std::min({1.0, maxW / wanted.width, maxH / wanted.height});
    if (scale >= 1.0) return wanted;
    return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
            std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

// A driver that shows nothing passes only when the caller's request names that same driver, as a
// deliberate unseen run does; any other driver passes as it is.
bool DesktopDriver::IsUsableVideoDriver(const char* driver, const char* requested) {
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    return requested && SDL_strcasecmp(requested, driver) == 0;
}

// On false, error_ says why, and whatever was made up to then stays in the members for the
// destructor to release.
bool DesktopDriver::Open(const std::string& title, int width, int height) {
    int started = 0;
    {
        // The scope ends right after the SDL call, so stderr is back before anything is reported.
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        error_ = std::string("no display could be opened (") + SDL_GetError() + ")";
        return false;
    }
    // Set before the checks that may return early, so that the destructor still shuts the
    // subsystems down.
    sdlStarted_ = true;
    // Without a display SDL falls back to drivers that draw nowhere: the game would run unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!IsUsableVideoDriver(driver, std::getenv("SDL_VIDEODRIVER"))) {
        error_ = std::string("no display could be opened (only the '") + (driver ? driver : "?") +
                 "' video driver, which shows nothing)";
        return false;
    }
    // Touch and mouse both act as the finger; keep them from doubling each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Rect usable{};
    Size size{width, height};
    // When the bounds of the first display cannot be read, the window keeps the size that was
    // asked for.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitWindow(size, {usable.w, usable.h});
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return false;
    }
    if (!MakeRenderer()) return false;
    SDL_RendererInfo info{};
    // A failure here only skips the vsync finding and the log line; the window still counts as
    // open.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // The software renderer reports no vsync, and where it claims one it does not wait.
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        const std::string gl = GlRendererName(renderer_);
        // A GL rasteriser on the CPU claims vsync and has no display to wait for.
        if (IsSoftwareRasteriser(gl.c_str())) vsync_ = false;
        std::string pacing = vsync_ ? "vsync" : "frames paced to " + std::to_string(RefreshRate()) + " Hz";
        Log::Info("window ", size.width, "x", size.height, " (", driver, "), renderer ", info.name,
                  gl.empty() ? "" : " (" + gl + ")", drawing_ == Drawing::Software ? " on the window's surface" : "",
                  ", ", pacing);
    }
    return true;
}

// Tries the GL first, unless software is asked for or no GPU device is found, and lets
// ChooseDrawing judge the result. Failing that it makes the software renderer, and if that cannot
// be had either it turns to the GL, provided it was not tried before. Asking for the GPU skips the
// device check but still ends in software when no hardware renderer can be created.
bool DesktopDriver::MakeRenderer() {
    const char* asked = std::getenv("FIGGAN_RENDERER");
    const std::optional<Drawing> wanted = WantedDrawing(asked);
    // An empty variable is treated like an unset one and brings no warning.
    if (asked && *asked && !wanted)
        Log::Warning("FIGGAN_RENDERER=", asked, " is neither 'gpu' nor 'software'; the renderer is chosen");
    std::string gl;
    bool triedGl = false;
    auto makeGl = [&] {
        // Recorded before the attempt, so that a failed one also counts and the fallback below
        // does not repeat it.
        triedGl = true;
        // Mesa's CPU rasteriser starts a thread for every core, and the more it has the more it
        // spends keeping them in step: two drew the title on less than sixteen did. Read by that
        // rasteriser only; a value set by the user stays.
        setenv("LP_NUM_THREADS", "2", 0);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) Log::Info("no hardware renderer (", SDL_GetError(), ")");
        if (renderer_) gl = GlRendererName(renderer_);
    };
    if (!wanted && !GpuDevicePresent()) {
        Log::Info("no GPU device (/dev/dri, /dev/nvidia0); drawing in software");
    } else if (wanted != Drawing::Software) {
        makeGl();
    }
    drawing_ = ChooseDrawing(wanted, renderer_ != nullptr, gl.c_str());
    // There is a renderer here for certain, since ChooseDrawing answers Software when it is told
    // there is none.
    if (drawing_ == Drawing::Gpu) return true;
    if (renderer_) {
        Log::Info("the GL draws on the CPU (", gl, "); drawing in software instead");
        // SDL allows a window one renderer at a time, so this one has to go before the next is
        // created.
        SDL_DestroyRenderer(renderer_);
    }
    // Else SDL would show the window's surface through a GL texture, the very rasteriser avoided.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_ && !triedGl) {
        // A display whose windows have no surface of their own (SDL 2.26 on Wayland) still has its GL.
        Log::Info("no software renderer on the window (", SDL_GetError(), "); trying the GL");
        makeGl();
        if (renderer_) {
            // ChooseDrawing settled on Software earlier; left so, frames would be sent to the
            // window's surface instead of this renderer.
            drawing_ = Drawing::Gpu;
            return true;
        }
    }
    if (!renderer_) {
        error_ = std::string("no renderer could be created (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

// Null when the GPU draws or there is no window. The surface belongs to the window and is replaced
// when its size changes, so ask again for each frame instead of keeping the pointer.
SDL_Surface* DesktopDriver::SoftwareTarget() const {
    return drawing_ == Drawing::Software && window_ ? SDL_GetWindowSurface(window_) : nullptr;
}

bool DesktopDriver::WindowIsHidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// Asks the display the window is on, or the first one if that is unknown. A rate outside 20 to
// 500, including the 0 SDL gives for an unspecified one, becomes 60, so callers can divide by the
// result.
int DesktopDriver::RefreshRate() const {
    SDL_DisplayMode mode{};
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate >= 20 &&
        mode.refresh_rate <= 500)
        return mode.refresh_rate;
    return 60;
}

// Empties the SDL queue into Input events and quit requests. Run and RunFrames call it before
// loop.Frame, so that a frame sees the input that arrived ahead of it.
void DesktopDriver::Pump(MainLoop& loop) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse coordinates are in window points; the game works in drawable pixels, y up.
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    // With an 800x600 window on a 1600x1200 drawable both factors are 2, and a mouse at (100, 50)
    // becomes (200, 1100).
    auto fromPoints = [&](float x, float y) { return Vec2{x * sx, static_cast<float>(ph) - y * sy}; };
    // SDL gives finger positions as fractions of the window, so they scale by the drawable size
    // without the point factors.
    auto fromFinger = [&](float nx, float ny) {
        return Vec2{nx * static_cast<float>(pw), static_cast<float>(ph) - ny * static_cast<float>(ph)};
    };
    // Comparing drawable sizes also catches a change of pixel density that leaves the window size
    // alone. Pushed ahead of the polled events, because their positions are already computed with
    // the new size.
    if (pw != lastWidth_ || ph != lastHeight_) {
        lastWidth_ = pw;
        lastHeight_ = ph;
        Input::Push({InputEvent::Kind::Resize, {}, pw, ph});
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: loop.RequestQuit(); break;
            case SDL_KEYDOWN:
                // A held key acts once; repeats would send Back again and flip fullscreen to and
                // fro.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    Input::Push({InputEvent::Kind::Back});
                }
                // Backspace and the enter keys produce no SDL_TEXTINPUT, so they are passed on as
                // control characters in a Text event.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::Push({InputEvent::Kind::Text, {}, 0, 0, "\b"});
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    Input::Push({InputEvent::Kind::Text, {}, 0, 0, "\n"});
                }
                if (e.key.keysym.sym == SDLK_F11) {
                    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            case SDL_TEXTINPUT: Input::Push({InputEvent::Kind::Text, {}, 0, 0, e.text.text}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::Push({InputEvent::Kind::PointerDown,
                                 fromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::Push({InputEvent::Kind::PointerUp,
                                 fromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                }
                break;
            case SDL_MOUSEMOTION:
                Input::Push({InputEvent::Kind::PointerMove,
                             fromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only the first finger is the pointer.
                if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = static_cast<long long>(e.tfinger.fingerId);
                // Holds the pointer to one finger from touch to lift; a second finger landing
                // meanwhile is dropped here, along with its moves and its lift.
                if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
                InputEvent::Kind k = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                                     : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                              : InputEvent::Kind::PointerMove;
                Input::Push({k, fromFinger(e.tfinger.x, e.tfinger.y)});
                // Frees the place after the lift has been sent. Only a new touch can claim it, so
                // a finger that was already resting on the screen does not take over.
                if (e.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND: Input::Push({InputEvent::Kind::FocusLost}); break;
            case SDL_APP_DIDENTERFOREGROUND: Input::Push({InputEvent::Kind::FocusGained}); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({InputEvent::Kind::FocusLost});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Push({InputEvent::Kind::FocusGained});
                // What the window showed may be gone or no longer fit, so the next Present passes
                // the backend a request to draw.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    redraw_ = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
            default: break;
        }
    }
}

// Gives the loop a fixed dt whatever the clock says: 50 frames of 0.02 make one second. It clears
// and presents directly, without Present, the frame statistics or the pacing in Run.
void DesktopDriver::RunFrames(MainLoop& loop, int frames, float dt) {
    for (int f = 0; f < frames && !loop.quitRequested(); ++f) {
        Pump(loop);
        SDL_RenderClear(renderer_);
        loop.Frame(dt);
        SDL_RenderPresent(renderer_);
    }
}

// Call it after Open, which settles drawing_. The backend is not deleted here, so it must live as
// long as it is set; nullptr detaches it.
void DesktopDriver::DrawWith(SdlBackend* backend) {
    backend_ = backend;
    if (backend_ && drawing_ == Drawing::Software) backend_->DrawInto(SoftwareTarget());
}

bool DesktopDriver::Present() {
    // A resized window has a new surface.
    if (backend_ && drawing_ == Drawing::Software) backend_->DrawInto(SoftwareTarget());
    // The backend decides whether this frame needs showing; without one, each frame is shown. The
    // answer is returned because a frame that was not presented did not wait for vsync either, and
    // Run must then pace it.
    const bool draw = backend_ ? backend_->EndFrame(redraw_, kBackground) : true;
    redraw_ = false;
    if (draw) SDL_RenderPresent(renderer_);
    return draw;
}

// Does nothing unless Run found FIGGAN_FRAME_STATS set. Both times are in seconds: work covers the
// whole turn from the pump to the end of Present, and drawing is the part spent in Present.
void DesktopDriver::CountFrame(double work, double drawing, bool presented) {
    if (!stats_.on) return;
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    // A negative value marks that no frame has been counted yet. The first one only starts the
    // clocks and stays out of the totals, where it would distort the longest time.
    if (stats_.first < 0) {
        // The first frame builds the title: reported on its own.
        stats_.first = work;
        stats_.since = stats_.start = now;
        Log::Info("frame stats: first frame ", std::lround(work * 1000), " ms");
        return;
    }
    ++stats_.frames;
    if (work > 0.033) {
        Log::Info("frame stats: a frame of ", std::lround(work * 1000), " ms (", std::lround(drawing * 1000),
                  " drawing and presenting) ", std::lround((now - stats_.start) * 1000), " ms after the first");
    }
    stats_.presented += presented;
    stats_.slow += work > 0.033;
    stats_.longest = std::max(stats_.longest, work);
    if (now - stats_.since < 5.0) return;
    // The summary comes with the first frame past five seconds, so the rate uses the true span:
    // 303 presented in 5.05 s is 60 a second.
    const double span = now - stats_.since;
    Log::Info("frame stats: ", stats_.frames, " frames in ", std::lround(span * 10) / 10.0, " s, ",
              std::lround(stats_.presented / span), " presented a second, longest ", std::lround(stats_.longest * 1000),
              " ms, ", stats_.slow, " over 33 ms");
    stats_.since = now;
    stats_.frames = stats_.presented = stats_.slow = 0;
    stats_.longest = 0;
}

// Keeps pace in one of two ways: while vsync_ holds, a presented frame has already waited inside
// Present; otherwise the loop sleeps until nextFrame. It starts out trusting the renderer's claim
// and measures runs of presents to see whether it is true.
void DesktopDriver::Run(MainLoop& loop) {
    using Clock = std::chrono::steady_clock;
    stats_.on = std::getenv("FIGGAN_FRAME_STATS") != nullptr;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    auto nextFrame = Clock::now();
    // Presents in a row, timed from the first: where vsync is in force each waits for a refresh.
    constexpr int kCheckFrames = 30;
    int presentsInRow = 0;
    auto rowStart = Clock::now();
    if (backend_) backend_->HoldFrames(true);
    while (!loop.quitRequested()) {
        // Nothing is seen while hidden or minimised: sleep until something happens. A quarter
        // second bounds the wait should an event that ends it be missed.
        while (WindowIsHidden() && !loop.quitRequested()) {
            // Given no place to store the event, SDL leaves it in the queue, so Pump still
            // receives it.
            if (SDL_WaitEventTimeout(nullptr, 250)) Pump(loop);
            // The clocks and the measured row start afresh, so hidden time counts neither as game
            // time nor as lateness, and does not blur the vsync check.
            last = SDL_GetPerformanceCounter();
            nextFrame = Clock::now();
            presentsInRow = 0;
            redraw_ = true;
        }
        const auto workStart = Clock::now();
        Pump(loop);
        // A quit that arrived in this pump ends the loop without one more frame.
        if (loop.quitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (dragging the window) must not become a burst of game time.
        float dt = std::min(0.1f, static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq)));
        // Takes the real time even when dt was capped, so the excess is dropped: a stall of 2 s
        // advances the game by 0.1 s and is not made up later.
        last = now;
        // With a backend no clearing is done here; Present hands it the same background colour.
        if (!backend_) {
            SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
            SDL_RenderClear(renderer_);
        }
        loop.Frame(dt);
        const auto drawStart = Clock::now();
        const bool presented = Present();
        // The first frame shows every picture in full; after it, a picture seen for the first time
        // is made in the background, so that no frame waits for one (a stage's first seconds).
        if (backend_ && presented) backend_->textures().RasteriseInBackground(true);
        const auto t = Clock::now();
        CountFrame(std::chrono::duration<double>(t - workStart).count(),
                   std::chrono::duration<double>(t - drawStart).count(), presented);
        // Asked again each turn, so moving the window to a display with another rate changes the
        // pace.
        const double period = 1.0 / RefreshRate();
        if (vsync_ && presented) {
            // Some drivers report vsync and do not wait (software GL, virtual displays): presents
            // returning faster than the display refreshes show it.
            if (presentsInRow++ == 0) {
                rowStart = t;
            } else if (presentsInRow > kCheckFrames) {
                // The first present only starts the clock, so this is reached on the 31st, with 30
                // intervals behind it.
                const double average = std::chrono::duration<double>(t - rowStart).count() / kCheckFrames;
                if (PresentsOutrunTheDisplay(average, period)) {
                    // Nothing in this loop sets it again, so the timer paces the rest of the run.
                    vsync_ = false;
                    Log::Info("vsync is not in force (frames ", static_cast<int>(std::lround(1.0 / average)),
                              " a second); frames paced to ", RefreshRate(), " Hz");
                }
                // Starts a new row, so the check goes on and vsync that stops working later is
                // noticed too.
                presentsInRow = 0;
            }
        } else if (vsync_) {
            presentsInRow = 0;  // a frame not presented waited for nothing
        }
        // Present did the waiting. The timer's plan is moved along to now, so that a later turn
        // without vsync starts from here and not from an old time.
        if (vsync_ && presented) {
            nextFrame = t;
            continue;
        }
        // No present waited for the display: sleep to its refresh instead.
        const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        // Steps from the planned time, not from now, so a sleep that ends late is made up by a
        // shorter one next and the average rate holds.
        nextFrame += step;
        // Behind by more than a frame: start counting again rather than rush to catch up.
        if (nextFrame < t - step) nextFrame = t;
        std::this_thread::sleep_until(nextFrame);
    }
    // Undoes the two modes set for the loop, so the backend does not keep them for whatever draws
    // with it afterwards.
    if (backend_) {
        backend_->HoldFrames(false);
        backend_->textures().RasteriseInBackground(false);
    }
}

}  // namespace engine
