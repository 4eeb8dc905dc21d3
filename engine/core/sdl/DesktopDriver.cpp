#include "engine/core/sdl/DesktopDriver.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace engine {

DesktopDriver::~DesktopDriver() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopDriver::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no display could be opened (") + SDL_GetError() + ")";
        return false;
    }
    sdlStarted_ = true;
    // Touch and mouse both act as the finger; keep them from doubling each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Info("no hardware renderer (", SDL_GetError(), "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = std::string("no renderer could be created (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

void DesktopDriver::Pump(MainLoop& loop) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse coordinates are in window points; the game works in drawable pixels, y up.
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    auto fromPoints = [&](float x, float y) { return Vec2{x * sx, static_cast<float>(ph) - y * sy}; };
    auto fromFinger = [&](float nx, float ny) {
        return Vec2{nx * static_cast<float>(pw), static_cast<float>(ph) - ny * static_cast<float>(ph)};
    };
    if (pw != lastWidth_ || ph != lastHeight_) {
        lastWidth_ = pw;
        lastHeight_ = ph;
        Input::Push({InputEvent::Kind::Resize, {}, pw, ph});
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: loop.RequestQuit(); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    Input::Push({InputEvent::Kind::Back});
                }
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::Push({InputEvent::Kind::Text, {}, 0, 0, "\b"});
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    Input::Push({InputEvent::Kind::Text, {}, 0, 0, "\n"});
                }
                if (e.key.keysym.sym == SDLK_F11) {
                    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            case SDL_TEXTINPUT: Input::Push({InputEvent::Kind::Text, {}, 0, 0, e.text.text}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::Push({InputEvent::Kind::PointerDown, fromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::Push({InputEvent::Kind::PointerUp, fromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                }
                break;
            case SDL_MOUSEMOTION:
                Input::Push({InputEvent::Kind::PointerMove, fromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only the first finger is the pointer.
                if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = static_cast<long long>(e.tfinger.fingerId);
                if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
                InputEvent::Kind k = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                                     : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                              : InputEvent::Kind::PointerMove;
                Input::Push({k, fromFinger(e.tfinger.x, e.tfinger.y)});
                if (e.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND: Input::Push({InputEvent::Kind::FocusLost}); break;
            case SDL_APP_DIDENTERFOREGROUND: Input::Push({InputEvent::Kind::FocusGained}); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({InputEvent::Kind::FocusLost});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Push({InputEvent::Kind::FocusGained});
                break;
            default: break;
        }
    }
}

void DesktopDriver::Run(MainLoop& loop) {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!loop.quitRequested()) {
        Pump(loop);
        if (loop.quitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (dragging the window) must not become a burst of game time.
        float dt = std::min(0.1f, static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq)));
        last = now;
        SDL_SetRenderDrawColor(renderer_, 24, 26, 33, 255);
        SDL_RenderClear(renderer_);
        loop.Frame(dt);
        SDL_RenderPresent(renderer_);
    }
}

}  // namespace engine
