#include "engine/render/sdl/SpriteTextures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 2048;
constexpr int kDiscPixels = 64;
}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [key, tex] : textures_) {
        if (tex) SDL_DestroyTexture(tex);
    }
    if (disc_) SDL_DestroyTexture(disc_);
}

int SpriteTextures::StepFor(float pixelHeight) {
    if (!(pixelHeight > kMinPixels)) return kMinPixels;
    double steps = std::ceil(std::log2(static_cast<double>(pixelHeight)) * 4.0 - 1e-9);
    int px = static_cast<int>(std::lround(std::exp2(steps / 4.0)));
    return std::clamp(px, kMinPixels, kMaxPixels);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float pixelHeight) {
    int h = StepFor(pixelHeight);
    uint64_t key = static_cast<uint64_t>(sprite.fileId) << 32 | static_cast<uint32_t>(h);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;

    int w = std::clamp(static_cast<int>(std::lround(h * sprite.filePixels.x / sprite.filePixels.y)), 1, kMaxPixels);
    SDL_Texture* tex = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(sprite.path.c_str(), "rb")) {
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        if (surface) {
            tex = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
    }
    if (tex) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    } else {
        Log::Error("cannot rasterise ", sprite.path, " at ", w, "x", h, ": ", SDL_GetError());
    }
    // A failure is remembered too, so a broken file is not retried every frame.
    textures_.emplace(key, tex);
    return tex;
}

SDL_Texture* SpriteTextures::Disc() {
    if (disc_) return disc_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiscPixels, kDiscPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<uint8_t*>(s->pixels);
    const float c = (kDiscPixels - 1) * 0.5f;
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
            // Solid core with a soft rim, like a dot of light.
            float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    }
    disc_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (disc_) SDL_SetTextureScaleMode(disc_, SDL_ScaleModeLinear);
    return disc_;
}

}  // namespace engine
