#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Sprite;

/// Sprite pictures rasterised from their SVG at the pixel size they are drawn, one texture per
/// file and size step (steps of a quarter octave, so a pulsing sprite reuses a few textures).
/// Textures belong to the renderer given at construction and are freed with this cache.
class SpriteTextures final {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of the sprite's whole file for a drawn height in pixels; null when the file
    /// cannot be rasterised (logged once).
    SDL_Texture* Get(const Sprite& sprite, float pixelHeight);
    /// A soft white disc for particles without a sprite.
    SDL_Texture* Disc();

    /// The height a texture is rasterised at for a drawn height in pixels.
    static int StepFor(float pixelHeight);
    size_t size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    SDL_Texture* disc_ = nullptr;
};

}  // namespace engine
