#pragma once
#include <string>

namespace engine {

/// Internet reachability as a phone reports it.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// Screen size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

/// What the platform asks of the system it runs on: SDL on the desktop (platform/sdl/), a
/// recorder headless (platform/headless/). Main thread only.
class OsBackend {
public:
    virtual ~OsBackend() = default;
    /// Hands an already checked http(s) URL to the system's opener; false when it refused.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool SetClipboardText(const std::string& text) = 0;
    /// Whether the display may dim and sleep while the game runs.
    virtual void SetScreenSaverEnabled(bool enabled) = 0;
    /// Asks the program to end after the current frame.
    virtual void RequestQuit() = 0;
    /// Display refresh rate in Hz (60 when the system does not say).
    virtual int RefreshRate() = 0;
    /// The game's drawable area in pixels.
    virtual ScreenSize Screen() = 0;
    /// The current reachability, looked up afresh (may cost a system call).
    virtual Reachability ProbeReachability() = 0;
    /// True when ProbeReachability asks the system, so that callers should not ask every frame.
    virtual bool ProbeIsCostly() const { return false; }
};

}  // namespace engine
