#include "engine/core/sdl/DesktopDriver.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.hpp"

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
    backPressed_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: loop.RequestQuit(); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) backPressed_ = true;
                if (e.key.keysym.sym == SDLK_F11 && window_) {
                    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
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
