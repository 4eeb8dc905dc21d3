#pragma once
#include <string>

#include "engine/core/MainLoop.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlBackend;

/// The desktop window and its frame pump: an SDL window (1280 x 720 or what fits the screen,
/// resizable), a renderer with vsync (hardware where present, software otherwise), events fed to
/// engine::Input, and frames timed by the display: by vsync where presents wait for it (not on a
/// GL rasteriser on the CPU), else by sleeping to the display's refresh rate. A frame
/// whose draws are those on screen is not drawn again; a hidden or minimised window waits for
/// events.
class DesktopDriver final {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    /// The window for a wanted size on a display whose usable area (without panels) is usable:
    /// at most 90 % of it either way, with the wanted aspect ratio kept. An unknown area (0)
    /// leaves the wanted size.
    static Size FitWindow(Size wanted, Size usable);
    /// Whether an SDL video driver is a real display; "offscreen" and "dummy" draw nowhere and
    /// count only when SDL_VIDEODRIVER names them (requested is its value, null when unset).
    static bool IsUsableVideoDriver(const char* driver, const char* requested);
    /// Whether a GL_RENDERER string names a rasteriser that draws on the CPU (Mesa's llvmpipe,
    /// softpipe, swrast): its presents wait for no display, whatever vsync it reports.
    static bool IsSoftwareRasteriser(const char* glRenderer);
    /// Whether frames ending this far apart on average (seconds) came faster than a display
    /// refreshing every period seconds lets them: vsync is not holding the presents.
    static bool PresentsOutrunTheDisplay(double averageSeconds, double period);

    DesktopDriver() = default;
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    /// False, with error() telling why, when no window can be opened (no display, say).
    bool Open(const std::string& title, int width = 1280, int height = 720);
    const std::string& error() const { return error_; }

    /// The backend the loop draws with; Run holds its frames and presents only changed ones.
    /// Not owned; null (the default) presents every frame.
    void DrawWith(SdlBackend* backend) { backend_ = backend; }
    /// Runs frames until the window closes or the loop asks to quit.
    void Run(MainLoop& loop);
    /// Runs this many frames of dt seconds each, with the window's events, without waiting for
    /// the display (tests of the window's input).
    void RunFrames(MainLoop& loop, int frames, float dt);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void Pump(MainLoop& loop);
    /// Ends a frame: draws and presents it unless unchanged; whether it presented.
    bool Present();
    bool WindowIsHidden() const;
    /// Frames per second to pace to when vsync is not in force.
    int RefreshRate() const;
    /// Developer tooling (FIGGAN_FRAME_STATS set): every few seconds the log gets the frames
    /// drawn, presented, the longest frame's work and how many took over 33 ms.
    void CountFrame(double workSeconds, bool presented);

    struct FrameStats {
        bool on = false;
        double since = 0, longest = 0, first = -1;
        int frames = 0, presented = 0, slow = 0;
    } stats_;

    /// Present waits for the display.
    bool vsync_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlBackend* backend_ = nullptr;
    /// The window lost what it showed (exposed, resized, shown again): draw the next frame.
    bool redraw_ = true;
    int lastWidth_ = 0, lastHeight_ = 0;
    long long finger_ = -1;
    bool sdlStarted_ = false;
    std::string error_;
};

}  // namespace engine
