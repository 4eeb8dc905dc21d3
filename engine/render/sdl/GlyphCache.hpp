#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.hpp"

namespace engine {

/// Glyphs of the text font (Noto Sans CJK, Regular and Bold) rasterised by SDL2_ttf into atlas pages, one glyph per
/// code point, pixel size step and outline, kept for the life of the cache. Owns its fonts and
/// pages; the renderer must outlive it.
class GlyphCache final {
public:
    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// One quad: four vertices in world units (bottom-left, bottom-right, top-right, top-left).
    using Emit = std::function<void(SDL_Texture* page, const SDL_Vertex* quad)>;
    /// Lays out a text run at pixelsPerUnit and emits a quad per visible glyph (the outline
    /// pass first). Nothing when no font could be opened.
    void Layout(const TextRun& run, float pixelsPerUnit, const Emit& emit);

    /// Whether the font has a real glyph for the code point (not the missing-glyph box).
    bool HasGlyph(char32_t codePoint);
    /// False when no font file was found or it could not be opened.
    bool ok();
    /// Width of the text in pixels at a font size in pixels, as Layout draws it.
    float MeasurePixels(std::u32string_view text, float pixels, bool bold = false);
    /// The same, for UI layouts (regular weight): a layout made with it lines up with the drawing.
    float MeasureAt(std::u32string_view text, float pixels) { return MeasurePixels(text, pixels); }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Glyph {
        SDL_Texture* page = nullptr;
        SDL_Rect rect{};  // in the page; w == 0 for an empty glyph (space)
        // Where the picture starts, in pixels from the pen (negative for ink left of it).
        int left = 0;
        int pageWidth = 0, pageHeight = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    TTF_Font* FontAt(int pixelSize, int outline, bool bold = false);
    const Glyph* GlyphFor(char32_t cp, int pixelSize, int outline, bool bold = false);
    /// Advances in ems, unrounded, for every character of text.
    const std::vector<float>& AdvancesEm(std::u32string_view text, bool bold);
    bool Place(int w, int h, Page*& page, SDL_Rect& at);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    bool failed_ = false;
    // Regular and Bold, each at the size and outline it was last set to.
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0, outline = 0;
    };
    Face faces_[2];
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> advancesEm_;  // by weight and code point
    std::vector<float> advanceScratch_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine
