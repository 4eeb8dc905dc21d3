#pragma once
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/RenderBackend.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class GlyphCache;
class SpriteTextures;

/// Draws a DrawList with an SDL_Renderer (hardware or software) through SDL_RenderGeometry,
/// batching consecutive items of one texture, blend and clip into one call. Does not present.
class SdlBackend final : public RenderBackend {
public:
    /// renderer is not owned and must outlive this backend (its textures are freed with it).
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void OutputSize(int& width, int& height) const override;
    void Draw(const DrawList& list, const Camera* camera) override;
    void DrawScreen(const DrawList& list) override;

    /// SDL_RenderGeometry calls of the latest Draw or DrawScreen.
    int drawCalls() const { return drawCalls_; }
    /// Items skipped as out of view in the latest frame.
    int culled() const { return culled_; }
    SpriteTextures& textures() { return *textures_; }
    GlyphCache& glyphs() { return *glyphs_; }

private:
    struct State {
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        bool clipped = false;
        SDL_Rect clip{};
        bool operator==(const State& o) const {
            return texture == o.texture && blend == o.blend && clipped == o.clipped &&
                   (!clipped || (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h));
        }
    };
    SDL_Rect ToScreen(const Rect& world) const;
    void DrawItems(const DrawList& list);
    void Append(const DrawList& list, const DrawItem& item);
    void AppendText(const DrawList& list, const DrawItem& item);
    void Switch(const State& s);
    void Flush();

    SDL_Renderer* renderer_;
    std::unique_ptr<SpriteTextures> textures_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    State state_;
    Rect view_;
    float ppu_ = 1.0f;
    int drawCalls_ = 0;
    int culled_ = 0;
};

}  // namespace engine
