/*
 * Opens web addresses, shares text, quits the program and passes focus changes to listeners, with
 * the backend doing the system work. An address reaches the backend only after IsSafeWebUrl
 * accepts it, and the store page takes the same path. Focus goes in two steps: NotifyFocus posts
 * to the callback queue, and DeliverFocus calls the listeners when the queue runs the entry. That
 * entry holds a bare this, so the queue must not run it after the Os is gone.
 */
#include "engine/platform/Os.hpp"

#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/platform/OsBackend.hpp"
#include "engine/platform/PlatformSettings.hpp"

namespace engine {

namespace {
constexpr size_t kMaxUrlLength = 2048;

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Characters a shell or an opener script could read as syntax. '&' goes too: our links need no
// second query parameter, and refusing it keeps a URL from ever chaining a command.
bool IsShellSpecial(char c) {
    switch (c) {
        case ';':
        case '|':
        case '&':
        case '$':
        case '`':
        case '\\':
        case '"':
        case '\'':
        case '<':
        case '>':
        case '(':
        case ')':
        case '{':
        case '}':
        case '[':
        case ']':
        case '*':
        case '!':
        case '^': return true;
        default: return false;
    }
}

bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }
}  // namespace

Os::Os(OsBackend& backend, CallbackQueue& queue, const PlatformSettings& settings)
    : backend_(backend), queue_(queue), settings_(settings) {}

bool Os::IsSafeWebUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Leaves 0x21 to 0x7e. Every byte of a multi-byte UTF-8 character is 0x80 or more, so a
        // non-ASCII address passes only when percent-encoded or in punycode.
        if (u <= 0x20 || u >= 0x7f || IsShellSpecial(c)) return false;
    }
    size_t rest;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = 7;
    else
        return false;
    // Host: labels of letters, digits and hyphens; then an optional port; then path, query or end.
    size_t i = rest;
    while (i < url.size() && IsHostChar(url[i])) ++i;
    std::string_view host = url.substr(rest, i - rest);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos)
        return false;
    if (i < url.size() && url[i] == ':') {
        size_t digits = ++i;
        while (i < url.size() && std::isdigit(static_cast<unsigned char>(url[i]))) ++i;
        // A colon must be followed by one to five digits, so "a.b:/x" is refused.
        if (i == digits || i - digits > 5) return false;
    }
    return i == url.size() || url[i] == '/' || url[i] == '?' || url[i] == '#';
}

bool Os::OpenUrl(std::string_view url) {
    if (!IsSafeWebUrl(url)) {
        Log::Warning("refused to open a link that is not a plain http or https address");
        return false;
    }
    if (!backend_.OpenUrl(std::string(url))) {
        Log::Warning("the system could not open a link");
        return false;
    }
    return true;
}

bool Os::OpenUrlOrShowAddress(std::string_view url, std::string noticeTitle) {
    if (OpenUrl(url)) return true;
    // OpenUrl returns false both for a refused address and for a failed opener; checking again
    // tells them apart, so a refused address is never copied or shown.
    if (IsSafeWebUrl(url)) Share(std::move(noticeTitle), "", std::string(url));
    return false;
}

bool Os::OpenStorePage() { return OpenUrl(settings_.storePageUrl); }

bool Os::Share(std::string chooserTitle, std::string subject, std::string text) {
    // The copy must come first, because the next statement moves text into the notice. A notice
    // still on screen is replaced and its countdown starts over.
    bool copied = backend_.SetClipboardText(text);
    notice_ = ShareNotice{true,   std::move(chooserTitle),     std::move(subject), std::move(text),
                          copied, settings_.shareNoticeSeconds};
    if (!copied) Log::Warning("the clipboard refused the shared text");
    return copied;
}

void Os::Quit() {
    // Set before the calls below, so that code they run already sees quitRequested() as true.
    quitRequested_ = true;
    backend_.RequestQuit();
    if (quitHandler_) quitHandler_();
}

void Os::SetNeverSleep(bool on) {
    neverSleep_ = on;
    backend_.SetScreenSaverEnabled(!on);
}

int Os::AddFocusListener(std::function<void(bool)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids count up from 1 and are not handed out again, so removing a stale id removes nothing.
    return nextListener_++;
}

void Os::RemoveFocusListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Os::NotifyFocus(bool focused) {
    queue_.Post([this, focused] { DeliverFocus(focused); }, Delay::Frames(1));
}

void Os::DeliverFocus(bool focused) {
    // Compared on delivery, not on report: a repeated state is dropped, while a loss and a return
    // reported together still reach the listeners as two calls. focused_ changes before the walk,
    // so a listener that asks focused() gets the new state.
    if (focused == focused_) return;
    focused_ = focused;
    // A listener may add or remove listeners; walk a copy.
    auto listeners = listeners_;
    // Because of the copy, a listener removed during the walk may still hear this change, and one
    // added now first hears the next.
    for (auto& [id, fn] : listeners) fn(focused);
}

void Os::Advance(float realDt) {
    if (!notice_.visible) return;
    notice_.secondsLeft -= realDt;
    if (notice_.secondsLeft <= 0.0f) {
        notice_.secondsLeft = 0.0f;
        notice_.visible = false;
    }
}

}  // namespace engine
