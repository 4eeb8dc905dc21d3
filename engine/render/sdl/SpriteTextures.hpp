#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Sprite;

/// Sprite pictures rasterised from their SVG at the pixel size they are drawn, one texture per
/// file and size step (steps of a quarter octave, so a pulsing sprite reuses a few textures).
/// Textures belong to the renderer given at construction and are freed with this cache.
class SpriteTextures final {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of the sprite's whole file for a drawn height in pixels; null when the file
    /// cannot be rasterised (logged once).
    SDL_Texture* Get(const Sprite& sprite, float pixelHeight);
    /// The texture of the sprite's whole file at exactly width x height pixels, for a large
    /// picture drawn on the screen's axes: drawn at its own size, a blit needs no scaling. A file
    /// seen for the first time is rasterised at once; a new size of a file already held is made
    /// only once it has been asked for steadily (a zoom asks for a new size every frame), and
    /// meanwhile the held size nearest to it is returned. The picture keeps its aspect (a size of
    /// another aspect gets the largest that fits). Null when the file cannot be rasterised.
    SDL_Texture* GetExact(const Sprite& sprite, int width, int height);
    /// Whether every pixel of a picture's texture is opaque, so that it may be drawn unblended.
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    /// Starts a frame: sizes not used for a while may then be freed, and pictures finished in
    /// the background take the place of their stand-ins.
    void BeginFrame();
    /// Large pictures are rasterised on a thread of their own (the desktop, where a frame must not
    /// wait for them): until one is done, a stand-in a quarter its size, made at once, serves.
    /// Off (the default), every picture is made in full when first asked for.
    void RasteriseInBackground(bool on);
    /// Whether pictures took the place of their stand-ins since the last call.
    bool TakeReplaced() {
        const bool r = replaced_;
        replaced_ = false;
        return r;
    }
    /// Pictures still being made in the background.
    size_t pending() const { return pending_.size(); }
    /// A soft white disc for particles without a sprite.
    SDL_Texture* Disc();
    /// Keeps a copy of the pixels of each picture made from now on (32-bit ARGB), for drawing
    /// them without the renderer.
    void KeepPixels(bool keep) { keepPixels_ = keep; }
    /// The kept pixels of a texture of this cache; null when none are kept.
    const SDL_Surface* PixelsOf(SDL_Texture* texture) const {
        auto it = pixels_.find(texture);
        return it == pixels_.end() ? nullptr : it->second;
    }

    /// The height a texture is rasterised at for a drawn height in pixels.
    static int StepFor(float pixelHeight);
    size_t size() const { return textures_.size(); }
    /// Textures held at exact sizes.
    size_t exactSize() const;
    /// Frames a new exact size must be asked for before it is rasterised.
    static constexpr int kSteadyFrames = 6;

private:
    SDL_Texture* Rasterise(const Sprite& sprite, int width, int height);
    SDL_Texture* HeldExact(const Sprite& sprite, int width, int height);
    SDL_Texture* Make(SDL_Surface* surface);
    void Destroy(SDL_Texture* texture);
    void Replace(SDL_Texture* standIn, SDL_Texture* full);
    class Worker;
    std::unique_ptr<Worker> worker_;
    /// Stand-ins whose full picture is being made.
    std::unordered_set<SDL_Texture*> pending_;
    bool replaced_ = false;
    /// Exact-size textures and whether they sample nearest (drawn at their own size).
    std::unordered_map<SDL_Texture*, bool> nearest_;
    struct Exact {
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    struct ExactFile {
        std::vector<Exact> sizes;
        int wantedWidth = 0, wantedHeight = 0, wantedFrames = 0;
        uint64_t wantedFrame = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<int, ExactFile> exact_;
    std::unordered_set<SDL_Texture*> opaque_;
    uint64_t frame_ = 0;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    SDL_Texture* disc_ = nullptr;
    bool keepPixels_ = false;
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;
};

}  // namespace engine
