#pragma once
#include <optional>
#include <string>

#include "engine/core/MainLoop.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlBackend;

/// The desktop window and its frame pump: an SDL window (1280 x 720 or what fits the screen,
/// resizable), a renderer (a GPU's with vsync where there is one, else SDL's software renderer on
/// the window's surface, with the backend filling turned pictures itself), events fed to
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
    /// Who draws the window: a GPU through SDL's accelerated renderer, or the CPU through SDL's
    /// software renderer on the window's surface.
    enum class Drawing { Gpu, Software };
    /// The drawing a developer asks for by FIGGAN_RENDERER ("gpu" or "software", any case);
    /// none for an unset, empty or unknown value (then it is chosen).
    static std::optional<Drawing> WantedDrawing(const char* value);
    /// The drawing to use: the one wanted, where it can be had, else the GPU's when SDL made an
    /// accelerated renderer whose GL (glRenderer, empty or null for a renderer that is not GL)
    /// does not rasterise on the CPU. A GL rasteriser on the CPU costs more than the software
    /// path: it spends most of a frame shading fragments one quad at a time.
    static Drawing ChooseDrawing(std::optional<Drawing> wanted, bool accelerated, const char* glRenderer);
    /// Whether a name in /dev/dri or /dev is a GPU's device: a DRM card or render node, or one
    /// of NVIDIA's.
    static bool IsGpuDeviceName(const char* name);
    /// Whether the machine shows a GPU device to draw with (not known off Linux: true). Without
    /// one every GL is a rasteriser on the CPU, and loading one only to find that out leaves
    /// its code pages and buffers in the game (some 60 MB).
    static bool GpuDevicePresent();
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
    /// Not owned; null (the default) presents every frame. Drawing in software, the backend is
    /// given the window's surface to fill pictures into.
    void DrawWith(SdlBackend* backend);
    /// Runs frames until the window closes or the loop asks to quit.
    void Run(MainLoop& loop);
    /// Runs this many frames of dt seconds each, with the window's events, without waiting for
    /// the display (tests of the window's input).
    void RunFrames(MainLoop& loop, int frames, float dt);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Drawing drawing() const { return drawing_; }

private:
    void Pump(MainLoop& loop);
    /// Ends a frame: draws and presents it unless unchanged; whether it presented.
    bool Present();
    bool WindowIsHidden() const;
    /// Frames per second to pace to when vsync is not in force.
    int RefreshRate() const;
    /// Developer tooling (FIGGAN_FRAME_STATS set): every few seconds the log gets the frames
    /// drawn, presented, the longest frame's work and how many took over 33 ms; and each such
    /// frame, with the part of it spent drawing and presenting.
    void CountFrame(double workSeconds, double drawingSeconds, bool presented);

    struct FrameStats {
        bool on = false;
        double since = 0, start = 0, longest = 0, first = -1;
        int frames = 0, presented = 0, slow = 0;
    } stats_;

    /// Makes the renderer for the drawing chosen; false with error_ set when none can be made.
    bool MakeRenderer();
    /// Where the backend fills pictures itself: the window's surface, when drawing in software.
    SDL_Surface* SoftwareTarget() const;

    /// Present waits for the display.
    bool vsync_ = false;
    Drawing drawing_ = Drawing::Gpu;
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
