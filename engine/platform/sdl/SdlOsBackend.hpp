#pragma once
#include <SDL.h>

#include "engine/platform/OsBackend.hpp"

namespace engine {

/// The desktop system through SDL2 (events, focus included, come through engine::Input). The video subsystem must be initialised for the clipboard,
/// the display facts and the screen saver; window (not owned, may be null) gives the screen size,
/// else engine::Input's screen size (which the desktop driver keeps to the window's) does.
class SdlOsBackend final : public OsBackend {
public:
    explicit SdlOsBackend(SDL_Window* window = nullptr) : window_(window) {}
    void SetWindow(SDL_Window* window) { window_ = window; }

    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    void SetScreenSaverEnabled(bool enabled) override;
    void RequestQuit() override;
    int RefreshRate() override;
    ScreenSize Screen() override;
    /// Reachable through the local network when a non-loopback interface is up.
    Reachability ProbeReachability() override;
    bool ProbeIsCostly() const override { return true; }

private:
    SDL_Window* window_;
};

}  // namespace engine
