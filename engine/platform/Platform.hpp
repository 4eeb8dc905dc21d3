#pragma once
#include <memory>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/CallbackQueue.hpp"
#include "engine/platform/Consent.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/GamesServices.hpp"
#include "engine/platform/Os.hpp"
#include "engine/platform/OsBackend.hpp"
#include "engine/platform/Overlays.hpp"
#include "engine/platform/PlatformScript.hpp"
#include "engine/platform/PlatformSettings.hpp"

struct SDL_Window;

namespace engine {

/// The platform layer: device facts, OS actions, focus, and the local stand-ins of the kits.
/// As a FrameSystem it is the only place their answers arrive: during PollEvents, on the main
/// thread, in the order they fell due. Add it after the UI so that its screens draw on top.
class Platform final : public FrameSystem {
public:
    Platform(std::unique_ptr<OsBackend> backend, PlatformSettings settings);
    ~Platform() override;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// A headless platform with content/settings.json.
    static std::unique_ptr<Platform> CreateHeadless();
    /// The desktop platform through SDL with content/settings.json; window (not owned, may be null)
    /// gives the screen size. Headless (with a warning) in a program without the SDL layer.
    static std::unique_ptr<Platform> CreateDesktop(SDL_Window* window = nullptr);
    /// The platform built last that still lives; null when none does.
    static Platform* Current();

    /// Takes its turns in loop's frames; Os::Quit then also stops the loop. loop must outlive it
    /// or be detached by its own destruction order (the platform removes itself on destruction).
    void Attach(MainLoop& loop);

    void PollEvents() override;
    void Render() override;

    /// A press at a screen pixel (origin bottom left, as engine::Input). True when a stand-in
    /// screen took it. PollEvents passes engine::Input's presses here while a screen is open.
    bool HandlePointerDown(Vec2 screenPx);
    /// The back key: closes the top stand-in screen; true when one was open.
    bool HandleBackKey();
    /// True while a stand-in screen covers the game (rewarded video, leaderboard). The screens
    /// are modal: while one is open PollEvents takes every press (engine::Input::CapturePointer)
    /// and the back key, which closes it, so the game sees neither.
    bool overlayOpen() const;
    /// Who draws the stand-in screens; not owned, may be null.
    void SetOverlayView(OverlayView* view) { view_ = view; }

    /// This device is in the settings' test-device list.
    bool IsTestDevice();

    const PlatformSettings& settings() const { return settings_; }
    OsBackend& backend() { return *backend_; }
    CallbackQueue& queue() { return queue_; }
    PlatformScript& script() { return script_; }
    Device& device() { return device_; }
    Os& os() { return os_; }
    Analytics& analytics() { return analytics_; }
    GamesServices& games() { return games_; }
    Ads& ads() { return ads_; }
    Consent& consent() { return consent_; }

private:
    void TakeInput();

    PlatformSettings settings_;
    std::unique_ptr<OsBackend> backend_;
    CallbackQueue queue_;
    PlatformScript script_;
    Device device_;
    Os os_;
    Analytics analytics_;
    GamesServices games_;
    Ads ads_;
    Consent consent_;
    MainLoop* loop_ = nullptr;
    OverlayView* view_ = nullptr;
    double lastRealSeconds_ = -1.0;
    bool inputFocus_ = true;
};

}  // namespace engine
