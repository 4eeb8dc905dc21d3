/*
 * Passes system requests to SDL2 and turns its status codes into plain answers, with fallbacks for
 * the refresh rate and the screen size. InstallSdlSystemLayer only stores function pointers in the
 * shared SystemLayer; the backend and its Platform are built, and the settings read, when
 * createPlatform is called.
 */
#include "engine/platform/sdl/SdlOsBackend.hpp"

#include "engine/audio/sdl/SdlAudioBackend.hpp"
#include "engine/core/SystemLayer.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/InterfaceProbe.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/PlatformSettings.hpp"

namespace engine {

bool SdlOsBackend::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool SdlOsBackend::SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

void SdlOsBackend::SetScreenSaverEnabled(bool enabled) {
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

// Only queues the quit event; the program ends when its event loop handles it.
void SdlOsBackend::RequestQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

int SdlOsBackend::RefreshRate() {
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_DisplayMode mode{};
    // SDL gives a negative index on failure and a rate of 0 when the display's is unspecified;
    // either way the answer is 60.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

ScreenSize SdlOsBackend::Screen() {
    if (window_) {
        int w = 0, h = 0;
        // Pixels can outnumber window units on a high-density display: a window 1280 units wide
        // may be 2560 pixels wide.
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        return {w, h};
    }
    // Without a window the frame pump's size is the drawable area: the display's would put the
    // stand-ins' close buttons outside a smaller window, where no press can reach them.
    return {Input::screenWidth(), Input::screenHeight()};
}

Reachability SdlOsBackend::ProbeReachability() {
    return HasNonLoopbackInterfaceUp() ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

namespace {
std::unique_ptr<Platform> CreateSdlPlatform(SDL_Window* window) {
    return std::make_unique<Platform>(std::make_unique<SdlOsBackend>(window), PlatformSettings::LoadFromContent());
}
}  // namespace

void InstallSdlSystemLayer() {
    SystemLayer& layer = SystemLayer::Installed();
    layer.createPlatform = &CreateSdlPlatform;
    layer.openAudio = &OpenSdlAudio;
}

}  // namespace engine
