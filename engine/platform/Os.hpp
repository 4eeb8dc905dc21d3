#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/CallbackQueue.hpp"
#include "engine/platform/Overlays.hpp"

namespace engine {

class OsBackend;
struct PlatformSettings;

/// Actions of the operating system: web pages, the store page, sharing, quitting, keeping the
/// display awake, and the app's focus. Main thread only; owned by the Platform.
class Os final {
public:
    Os(OsBackend& backend, CallbackQueue& queue, const PlatformSettings& settings);

    /// True for an absolute http or https URL with a plain host name and no control, space,
    /// non-ASCII or shell-special character; nothing else is ever handed to the system.
    static bool IsSafeWebUrl(std::string_view url);

    /// Opens a web page in the system's browser. False when the URL is refused or the system
    /// could not open it.
    bool OpenUrl(std::string_view url);
    /// Opens a web page; when the system cannot (no browser), copies the address to the clipboard
    /// and shows the share notice titled noticeTitle with it, so that the player is told and can
    /// open it by hand. True when the page opened.
    bool OpenUrlOrShowAddress(std::string_view url, std::string noticeTitle);
    /// The game's page in the store (a setting).
    bool OpenStorePage();

    /// Shares text: copies it to the clipboard and shows a notice titled chooserTitle for
    /// shareNoticeSeconds real seconds. False when the clipboard refused it (the notice says so).
    bool Share(std::string chooserTitle, std::string subject, std::string text);
    const ShareNotice& shareNotice() const { return notice_; }
    void DismissShareNotice() { notice_.visible = false; }

    /// Ends the program after the current frame.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    /// Called with Quit, besides the system's own quit (the Platform stops its main loop here).
    void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

    /// Keeps the display from dimming and sleeping while on.
    void SetNeverSleep(bool on);
    bool neverSleep() const { return neverSleep_; }

    /// listener(false) when the app loses focus or goes to the background, listener(true) when it
    /// comes back; heard during a frame's platform turn, only on a change. Returns an id.
    int AddFocusListener(std::function<void(bool focused)> listener);
    void RemoveFocusListener(int id);
    /// Reported by the event pump (or a test); listeners hear it at the next platform turn.
    void NotifyFocus(bool focused);
    /// Focus as the listeners last heard it.
    bool focused() const { return focused_; }

    /// Counts the notice down; called by the Platform each frame with real seconds.
    void Advance(float realDt);

private:
    void DeliverFocus(bool focused);

    OsBackend& backend_;
    CallbackQueue& queue_;
    const PlatformSettings& settings_;
    ShareNotice notice_;
    bool quitRequested_ = false;
    bool neverSleep_ = false;
    bool focused_ = true;
    std::function<void()> quitHandler_;
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
