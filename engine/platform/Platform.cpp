/*
 * Runs the platform's share of each frame and owns the parts it is made of. PollEvents ages the
 * timers, reports focus edges, takes input for an open screen and then drains the callback queue;
 * Render passes whatever is showing to the view. Living platforms are kept in one shared list
 * whose last entry is the current one.
 */
#include "engine/platform/Platform.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SystemLayer.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/headless/HeadlessOsBackend.hpp"

namespace engine {

namespace {
// Being a local static, the list is built on first use, so a Platform made during static
// initialization finds it ready.
std::vector<Platform*>& Live() {
    static std::vector<Platform*> live;
    return live;
}
}  // namespace

// Members are initialized in the order the class declares them. settings_, backend_ and queue_
// must stay ahead of the parts that take references to them, and backend must not be null, as it
// is dereferenced here.
Platform::Platform(std::unique_ptr<OsBackend> backend, PlatformSettings settings)
    : settings_(std::move(settings)),
      backend_(std::move(backend)),
      queue_([] { return Time::unscaledTime; }),
      script_(queue_),
      device_(*backend_, settings_),
      os_(*backend_, queue_, settings_),
      analytics_(script_),
      games_(script_, device_, *backend_, settings_),
      ads_(script_, *backend_, settings_),
      consent_(script_, device_, settings_),
      inputFocus_(Input::hasFocus()) {
    // loop_ is read when the quit happens, so a loop attached later is stopped too; before Attach
    // only the backend hears the request.
    os_.SetQuitHandler([this] {
        if (loop_) loop_->RequestQuit();
    });
    Live().push_back(this);
}

Platform::~Platform() {
    // Leaves the loop while the members still exist, so the loop holds no pointer to a dead
    // system.
    if (loop_) loop_->RemoveSystem(this);
    std::erase(Live(), this);
}

std::unique_ptr<Platform> Platform::CreateHeadless() {
    return std::make_unique<Platform>(std::make_unique<HeadlessOsBackend>(), PlatformSettings::LoadFromContent());
}

std::unique_ptr<Platform> Platform::CreateDesktop(SDL_Window* window) {
    if (auto create = SystemLayer::Installed().createPlatform) return create(window);
    Log::Warning("platform: this program has no desktop layer; the platform is headless");
    return CreateHeadless();
}

Platform* Platform::Current() { return Live().empty() ? nullptr : Live().back(); }

void Platform::Attach(MainLoop& loop) {
    if (loop_) loop_->RemoveSystem(this);
    loop_ = &loop;
    loop.AddSystem(this);
}

void Platform::PollEvents() {
    double now = Time::unscaledTime;
    // lastRealSeconds_ starts at -1, so the first frame counts 0 seconds rather than all the time
    // since the program began. Timers are aged before the queue drains, so a notice opened by a
    // callback keeps its full time.
    float realDt = lastRealSeconds_ < 0.0 ? 0.0f : static_cast<float>(now - lastRealSeconds_);
    lastRealSeconds_ = now;
    os_.Advance(realDt);
    ads_.Advance(realDt);
    // The event pump feeds engine::Input; its focus edges become the Os focus events.
    if (Input::hasFocus() != inputFocus_) {
        inputFocus_ = Input::hasFocus();
        os_.NotifyFocus(inputFocus_);
    }
    // Runs before the drain, so a screen opened by a callback in this frame takes input only from
    // the next one.
    if (overlayOpen()) TakeInput();
    queue_.Drain(Time::frameCount, now);
}

void Platform::Render() {
    if (!view_) return;
    if (games_.leaderboardView().open) view_->DrawLeaderboardView(games_.leaderboardView());
    if (ads_.panel().open) view_->DrawRewardedPanel(ads_.panel());
    if (os_.shareNotice().visible) view_->DrawShareNotice(os_.shareNotice());
}

bool Platform::HandlePointerDown(Vec2 screenPx) {
    // The video covers the leaderboard, so it takes the press first.
    if (ads_.HandlePointerDown(screenPx)) return true;
    const LeaderboardView& board = games_.leaderboardView();
    if (!board.open) return false;
    // A press beside the button is swallowed as well, and leaves the board open.
    if (board.closeButton.Contains(screenPx)) games_.CloseLeaderboard();
    return true;
}

void Platform::TakeInput() {
    // Modal: the game sees neither the press nor its release, even when the press closed the screen.
    bool pressed = Input::GetMouseButtonDown();
    // A held button and a release are captured too, so a drag begun before the screen opened does
    // not reach the game while it is open.
    if (Input::GetMouseButton() || Input::GetMouseButtonUp()) Input::CapturePointer();
    if (pressed) HandlePointerDown(Input::mousePosition());
    if (Input::backKeyDown()) {
        Input::ConsumeBackKey();
        HandleBackKey();
    }
}

bool Platform::HandleBackKey() {
    // The top screen closes first: the video covers the leaderboard.
    if (ads_.panel().open) {
        ads_.ClosePanel();
        return true;
    }
    if (!games_.leaderboardView().open) return false;
    games_.CloseLeaderboard();
    return true;
}

// The share notice is not counted, so the game keeps its input while the notice shows.
bool Platform::overlayOpen() const { return ads_.panel().open || games_.leaderboardView().open; }

bool Platform::IsTestDevice() { return settings_.IsTestDeviceHash(device_.hashedIdentifier()); }

}  // namespace engine
