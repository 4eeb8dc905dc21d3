#pragma once
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.hpp"
#include "engine/render/RenderBackend.hpp"

namespace engine {

class GlyphCache;
class SpriteTextures;

/// Draws a DrawList with an SDL_Renderer (hardware or software) through SDL_RenderGeometry,
/// batching consecutive items of one texture, blend and clip into one call. Does not present.
///
/// Holding frames (the desktop window), the draws of a frame are kept until EndFrame, which
/// draws them only when they differ from the frame on screen: a still screen costs no drawing.
class SdlBackend final : public RenderBackend {
public:
    /// renderer is not owned and must outlive this backend (its textures are freed with it).
    /// softwareTarget, when given, is the 32-bit surface that renderer (a software one) draws
    /// into: turned pictures are then filled into it directly, far faster than the renderer's
    /// triangles, and the pictures' pixels are kept in memory for that.
    explicit SdlBackend(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    ~SdlBackend() override;
    /// Gives the surface the software renderer now draws into (a window's surface is made anew
    /// when the window is resized); null, or one of another format, leaves all drawing to the
    /// renderer. Pictures made before the first usable target are drawn by the renderer.
    void DrawInto(SDL_Surface* softwareTarget);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void OutputSize(int& width, int& height) const override;
    void Draw(const DrawList& list, const Camera* camera) override;
    void DrawScreen(const DrawList& list) override;

    /// Keeps each frame's draws until EndFrame (off: every call draws at once).
    void HoldFrames(bool hold);
    /// Ends a held frame: clears to background and draws it, returning true, unless its draws are
    /// those of the last frame drawn and redraw is false (then nothing needs presenting).
    bool EndFrame(bool redraw, SDL_Color background);
    /// Frames EndFrame found unchanged since the last one drawn.
    long long unchangedFrames() const { return unchangedFrames_; }

    /// SDL_RenderGeometry calls of the latest Draw or DrawScreen.
    int drawCalls() const { return drawCalls_; }
    /// Quads filled into the software target by this backend since it was made.
    long long filledQuads() const { return filledQuads_; }
    /// Items skipped as out of view in the latest frame.
    int culled() const { return culled_; }
    /// Items skipped in the latest frame as hidden by opaque pictures drawn over them.
    int covered() const { return covered_; }
    SpriteTextures& textures() { return *textures_; }
    GlyphCache& glyphs() { return *glyphs_; }

private:
    struct State {
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        /// An opaque picture drawn fully opaque: copied without blending.
        bool opaque = false;
        /// Quads filled into the software target by this backend, not by the renderer.
        bool direct = false;
        bool clipped = false;
        SDL_Rect clip{};
        bool operator==(const State& o) const {
            return texture == o.texture && blend == o.blend && opaque == o.opaque && direct == o.direct &&
                   clipped == o.clipped &&
                   (!clipped || (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h));
        }
    };
    SDL_Rect ToScreen(const Rect& world) const;
    void DrawItems(const DrawList& list);
    /// The texture size at which a large picture drawn on the screen's axes needs no scaling.
    bool ExactTextureSize(const DrawList& list, const DrawItem& item, int& width, int& height) const;
    /// One quad item (not text) in screen pixels, its corners in drawing order.
    bool ScreenQuad(const DrawList& list, const DrawItem& item, SDL_Vertex (&v)[4]) const;
    /// Whether the item's quads are filled by this backend in the software target: all fillable,
    /// and not all such that the renderer blits them fast.
    bool DirectQuads(const DrawList& list, const DrawItem& item, SDL_Texture* texture) const;
    SDL_Texture* TextureOf(const DrawList& list, const DrawItem& item);
    /// The whole-pixel rectangle of an item that is one quad on the screen's axes.
    bool AxisRect(const DrawList& list, const DrawItem& item, SDL_FRect& rect) const;
    /// Finds, for each item, what later opaque pictures leave of it (cuts_).
    void FindCovered(const DrawList& list);
    void Append(const DrawList& list, const DrawItem& item);
    void AppendText(const DrawList& list, const DrawItem& item);
    void Switch(const State& s);
    void Flush();
    void Clear(const Color& c);

    // One step of a held frame: a clear to a colour, or a batch of geometry.
    struct Step {
        State state;
        bool clear = false;
        SDL_Color color{};
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
        bool operator==(const Step& o) const {
            return state == o.state && clear == o.clear && color.r == o.color.r && color.g == o.color.g &&
                   color.b == o.color.b && color.a == o.color.a && vertexCount == o.vertexCount &&
                   indexCount == o.indexCount;
        }
    };
    struct HeldFrame {
        std::vector<Step> steps;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void Clear() {
            steps.clear();
            vertices.clear();
            indices.clear();
        }
        bool SameAs(const HeldFrame& o) const;
    };
    void Issue(const Step& step, const SDL_Vertex* vertices, const int* indices);
    void FillDirect(const Step& step, const SDL_Vertex* vertices);
    bool hold_ = false;
    bool drewOnce_ = false;
    HeldFrame frame_, shown_;
    long long unchangedFrames_ = 0;

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    std::unique_ptr<SpriteTextures> textures_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    State state_;
    Rect view_;
    float ppu_ = 1.0f;
    int outW_ = 0, outH_ = 0;
    int drawCalls_ = 0;
    int culled_ = 0;
    int covered_ = 0;
    long long filledQuads_ = 0;
    // What is left to draw of each item, in draw order: nothing, or the rectangle of a quad on
    // the screen's axes that later opaque pictures do not hide.
    struct Cut {
        bool skip = false, trimmed = false;
        SDL_FRect keep{};
    };
    std::vector<Cut> cuts_;
    std::vector<SDL_Texture*> textures_of_;
    std::vector<SDL_FRect> covers_;
    const SDL_FRect* trim_ = nullptr;
};

}  // namespace engine
