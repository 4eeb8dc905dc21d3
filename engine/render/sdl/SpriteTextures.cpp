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
constexpr int kMaxExactPixels = 4096;
// Exact sizes kept per file: the usual one and the latest zoom's.
constexpr size_t kExactPerFile = 2;
// Whether every pixel of a 32-bit surface with alpha is fully opaque.
bool Opaque(SDL_Surface* s) {
    if (!s->format->Amask || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & amask) != amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [key, tex] : textures_) Destroy(tex);
    for (auto& [file, held] : exact_) {
        for (Exact& e : held.sizes) Destroy(e.texture);
    }
    Destroy(disc_);
}

SDL_Texture* SpriteTextures::Make(SDL_Surface* surface) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!tex) return nullptr;
    if (Opaque(surface)) opaque_.insert(tex);
    if (keepPixels_) {
        if (SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) pixels_[tex] = copy;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

void SpriteTextures::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    opaque_.erase(texture);
    if (auto it = pixels_.find(texture); it != pixels_.end()) {
        SDL_FreeSurface(it->second);
        pixels_.erase(it);
    }
    SDL_DestroyTexture(texture);
}

size_t SpriteTextures::exactSize() const {
    size_t n = 0;
    for (const auto& [file, held] : exact_) n += held.sizes.size();
    return n;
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
    // A failure is remembered too, so a broken file is not retried every frame.
    SDL_Texture* tex = Rasterise(sprite, w, h);
    textures_.emplace(key, tex);
    return tex;
}

SDL_Texture* SpriteTextures::Rasterise(const Sprite& sprite, int w, int h) {
    SDL_Texture* tex = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(sprite.path.c_str(), "rb")) {
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        if (surface) {
            tex = Make(surface);
            SDL_FreeSurface(surface);
        }
    }
    if (!tex) {
        Log::Error("cannot rasterise ", sprite.path, " at ", w, "x", h, ": ", SDL_GetError());
    }
    return tex;
}

SDL_Texture* SpriteTextures::GetExact(const Sprite& sprite, int width, int height) {
    width = std::clamp(width, 1, kMaxExactPixels);
    height = std::clamp(height, 1, kMaxExactPixels);
    ExactFile& held = exact_[sprite.fileId];
    Exact* nearest = nullptr;
    for (Exact& e : held.sizes) {
        if (e.width == width && e.height == height) {
            e.lastUsed = frame_;
            return e.texture;
        }
        if (!nearest || std::abs(e.height - height) < std::abs(nearest->height - height)) nearest = &e;
    }
    if (nearest) {
        // Counted once a frame, however many items ask.
        if (held.wantedWidth != width || held.wantedHeight != height || held.wantedFrame + 1 < frame_) {
            held.wantedWidth = width;
            held.wantedHeight = height;
            held.wantedFrames = 0;
        }
        if (held.wantedFrame != frame_) {
            held.wantedFrame = frame_;
            ++held.wantedFrames;
        }
        if (held.wantedFrames < kSteadyFrames || !nearest->texture) {
            nearest->lastUsed = frame_;
            return nearest->texture;
        }
        // Room for the new size: the one used longest ago goes, unless this frame drew it.
        if (held.sizes.size() >= kExactPerFile) {
            auto oldest = std::min_element(held.sizes.begin(), held.sizes.end(),
                                           [](const Exact& a, const Exact& b) { return a.lastUsed < b.lastUsed; });
            if (oldest->lastUsed == frame_) {
                oldest->lastUsed = frame_;
                return oldest->texture;
            }
            Destroy(oldest->texture);
            held.sizes.erase(oldest);
        }
    }
    SDL_Texture* tex = Rasterise(sprite, width, height);
    held.sizes.push_back({width, height, tex, frame_});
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
    disc_ = Make(s);
    SDL_FreeSurface(s);
    return disc_;
}

}  // namespace engine
