#pragma once
#include <string>

#include <SDL.h>

#include "engine/core/Color.hpp"

namespace engine {

/// A frame buffer in memory with a software SDL_Renderer on it: draws with no display at all
/// (SDL_VIDEODRIVER=dummy is enough) and saves PNG files.
class OffscreenTarget final {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// False, with error() saying why, when the surface or renderer cannot be made.
    bool Create(int width, int height);
    const std::string& error() const { return error_; }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    /// Pixel at x, y from the top-left corner, channels 0..1; clear outside the frame.
    Color PixelAt(int x, int y) const;
    /// Writes the frame as a PNG; false with error() set on failure.
    bool SavePNG(const std::string& path);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace engine
