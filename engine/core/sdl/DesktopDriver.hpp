#pragma once
#include <string>

#include "engine/core/MainLoop.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// The desktop window and its frame pump: an SDL window (1280 x 720, resizable), a renderer with
/// vsync (hardware where present, software otherwise), events fed to engine::Input, and frames
/// timed by the display.
class DesktopDriver final {
public:
    DesktopDriver() = default;
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    /// False, with error() telling why, when no window can be opened (no display, say).
    bool Open(const std::string& title, int width = 1280, int height = 720);
    const std::string& error() const { return error_; }

    /// Runs frames until the window closes or the loop asks to quit.
    void Run(MainLoop& loop);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void Pump(MainLoop& loop);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    long long finger_ = -1;
    bool sdlStarted_ = false;
    std::string error_;
};

}  // namespace engine
