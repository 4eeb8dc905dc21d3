#pragma once
#include <string>
#include <vector>

#include "engine/platform/OsBackend.hpp"

namespace engine {

/// The system without a system: records what was asked and answers with settable facts.
class HeadlessOsBackend final : public OsBackend {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    void SetScreenSaverEnabled(bool enabled) override { screenSaverEnabled = enabled; }
    void RequestQuit() override { quitRequested = true; }
    int RefreshRate() override { return refreshRate; }
    ScreenSize Screen() override { return screen; }
    Reachability ProbeReachability() override { return reachability; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool screenSaverEnabled = true;
    bool quitRequested = false;
    int refreshRate = 60;
    ScreenSize screen{1280, 720};
    Reachability reachability = Reachability::ViaLocalNetwork;
    /// False makes the opener and the clipboard refuse, as a system without them would.
    bool systemAvailable = true;
};

}  // namespace engine
