#pragma once
#include <SDL.h>

#include "engine/platform/OsBackend.hpp"

namespace engine {

class Os;

/// The desktop system through SDL2. The video subsystem must be initialised for the clipboard,
/// the display facts and the screen saver; window (not owned, may be null) gives the screen size.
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

    /// Passes window focus and app background events of the event pump to os; true when the
    /// event was one of them.
    static bool ForwardEvent(Os& os, const SDL_Event& event);

private:
    SDL_Window* window_;
};

}  // namespace engine
