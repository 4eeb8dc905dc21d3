#include "engine/render/sdl/GlyphCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/Text.hpp"
#include "engine/render/sdl/FontFile.hpp"

namespace engine {

namespace {
constexpr int kPageSize = 1024;
constexpr int kMinPixels = 6;
constexpr int kMaxPixels = 256;
constexpr int kPadding = 1;

// Eighth-octave steps: text that grows smoothly reuses a handful of sizes.
int StepFor(float px) {
    if (!(px > kMinPixels)) return kMinPixels;
    int step = static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(px) * 8.0f - 1e-4f) / 8.0f)));
    return std::clamp(step, kMinPixels, kMaxPixels);
}
}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {}

GlyphCache::~GlyphCache() {
    for (Face& f : faces_) {
        if (f.font) TTF_CloseFont(f.font);
    }
    for (auto& p : pages_) SDL_DestroyTexture(p->texture);
    if (ttfStarted_) TTF_Quit();
}

bool GlyphCache::ok() { return FontAt(32, 0) != nullptr; }

TTF_Font* GlyphCache::FontAt(int pixelSize, int outline, bool bold) {
    // Without a Bold face the regular one serves.
    if (bold && Text::FontPath(true).empty()) bold = false;
    Face& face = faces_[bold ? 1 : 0];
    if (!face.font) {
        if (failed_) return nullptr;
        if (!ttfStarted_) {
            if (TTF_Init() != 0) {
                Log::Error("SDL_ttf: ", TTF_GetError());
                failed_ = true;
                return nullptr;
            }
            ttfStarted_ = true;
        }
        // One face per weight, sized for each use: opening the large CJK file per size cost
        // tens of milliseconds before the title.
        const std::string& path = Text::FontPath(bold);
        face.font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
        if (!face.font) {
            if (!path.empty()) Log::Error("cannot open font ", path, ": ", TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixelSize = pixelSize;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
    }
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSizeDPI(face.font, pixelSize, 0, 0) != 0) {
            Log::Error("cannot size the font at ", pixelSize, ": ", TTF_GetError());
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return face.font;
}

bool GlyphCache::HasGlyph(char32_t cp) {
    TTF_Font* f = FontAt(32, 0);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

bool GlyphCache::Place(int w, int h, Page*& page, SDL_Rect& at) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    auto fits = [&](Page& p) {
        if (p.shelfX + w + kPadding > kPageSize) {
            p.shelfY += p.shelfHeight + kPadding;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + h + kPadding > kPageSize) return false;
        at = {p.shelfX, p.shelfY, w, h};
        p.shelfX += w + kPadding;
        p.shelfHeight = std::max(p.shelfHeight, h);
        return true;
    };
    if (!pages_.empty() && fits(*pages_.back())) {
        page = pages_.back().get();
        return true;
    }
    auto p = std::make_unique<Page>();
    p->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!p->texture) return false;
    SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p->texture, SDL_ScaleModeLinear);
    pages_.push_back(std::move(p));
    page = pages_.back().get();
    return fits(*page);
}

const GlyphCache::Glyph* GlyphCache::GlyphFor(char32_t cp, int pixelSize, int outline, bool bold) {
    uint64_t key = static_cast<uint64_t>(bold) << 56 | static_cast<uint64_t>(cp) << 24 |
                   static_cast<uint64_t>(pixelSize) << 8 | static_cast<uint64_t>(outline);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    TTF_Font* f = FontAt(pixelSize, outline, bold);
    if (!f) return nullptr;
    Glyph g;
    int minx = 0, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) minx = 0;
    // The rendered picture starts at the ink's left edge when that lies left of the pen; an
    // outlined one also starts outline pixels further left (its metrics count from there).
    g.left = std::min(minx, 0) - outline;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (s) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        Page* page = nullptr;
        SDL_Rect at{};
        if (argb && argb->w > 0 && argb->h > 0 && Place(argb->w, argb->h, page, at)) {
            SDL_UpdateTexture(page->texture, &at, argb->pixels, argb->pitch);
            g.page = page->texture;
            g.rect = at;
        }
        if (argb) SDL_FreeSurface(argb);
    }
    return &glyphs_.emplace(key, g).first->second;
}

// Hinting rounds every advance to whole pixels, which at small sizes takes up to half a pixel
// from each letter and the space after it, and words ran together ("meeta man"). The pen moves
// by the font's own advances instead, read once at the largest size.
const std::vector<float>& GlyphCache::AdvancesEm(std::u32string_view text, bool bold) {
    if (bold && Text::FontPath(true).empty()) bold = false;
    advanceScratch_.clear();
    TTF_Font* big = nullptr;
    for (char32_t c : text) {
        const uint64_t key = static_cast<uint64_t>(bold) << 32 | static_cast<uint64_t>(c);
        auto it = advancesEm_.find(key);
        if (it == advancesEm_.end()) {
            if (!big && !(big = FontAt(kMaxPixels, 0, bold))) {
                advanceScratch_.push_back(0.0f);
                continue;
            }
            int minx, maxx, miny, maxy, advance = 0;
            if (TTF_GlyphMetrics32(big, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
            it = advancesEm_.emplace(key, static_cast<float>(advance) / kMaxPixels).first;
        }
        advanceScratch_.push_back(it->second);
    }
    return advanceScratch_;
}

float GlyphCache::MeasurePixels(std::u32string_view text, float pixels, bool bold) {
    if (text.empty() || !(pixels > 0.0f)) return 0.0f;
    float em = 0.0f;
    for (float a : AdvancesEm(text, bold)) em += a;
    return em * pixels;
}

void GlyphCache::Layout(const TextRun& run, float pixelsPerUnit, const Emit& emit) {
    if (run.text.empty() || run.size <= 0.0f) return;
    const float wanted = run.size * pixelsPerUnit;
    const int px = StepFor(wanted);
    const std::u32string text = Text::DecodeUtf8(run.text);
    // Before the font is sized for drawing: reading an advance for the first time resizes it.
    const std::vector<float> advances = AdvancesEm(text, run.bold);
    TTF_Font* font = FontAt(px, 0, run.bold);
    if (!font) return;
    // Glyphs are drawn at the step size and scaled to the exact one: world units per glyph pixel.
    const float k = run.size / static_cast<float>(px);
    float width = 0.0f;
    for (float a : advances) width += a * run.size;
    float x0 = run.alignment == TextAlignment::Left     ? 0.0f
               : run.alignment == TextAlignment::Center ? -width * 0.5f
                                                        : -width;
    // Centre the line box vertically on the anchor.
    const float top = TTF_FontHeight(font) * k * 0.5f;
    const int ring =
        run.outlineEm > 0.0f ? static_cast<int>(std::lround(run.outlineEm * static_cast<float>(px))) : px / 12;
    const int outline = run.outline.a > 0.0f ? std::max(1, ring) : 0;

    auto pass = [&](int ol, const Color& c) {
        SDL_Color col{DrawList::ToByte(c.r), DrawList::ToByte(c.g), DrawList::ToByte(c.b), DrawList::ToByte(c.a)};
        float pen = x0;
        for (size_t i = 0; i < text.size(); ++i) {
            const Glyph* g = GlyphFor(text[i], px, ol, run.bold);
            const float advance = advances[i] * run.size;
            if (!g) {
                pen += advance;
                continue;
            }
            if (g->page && g->rect.w > 0) {
                // An outlined glyph is ol pixels taller above and below.
                float gx0 = pen + g->left * k, gy1 = top + ol * k;
                float gx1 = gx0 + g->rect.w * k, gy0 = gy1 - g->rect.h * k;
                float u0 = static_cast<float>(g->rect.x) / kPageSize,
                      u1 = static_cast<float>(g->rect.x + g->rect.w) / kPageSize;
                float v0 = static_cast<float>(g->rect.y) / kPageSize,
                      v1 = static_cast<float>(g->rect.y + g->rect.h) / kPageSize;
                const Vec2 corners[4] = {{gx0, gy0}, {gx1, gy0}, {gx1, gy1}, {gx0, gy1}};
                const SDL_FPoint uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
                SDL_Vertex quad[4];
                for (int i = 0; i < 4; ++i) {
                    Vec2 p = run.matrix.Apply(corners[i]);
                    quad[i].position = {p.x, p.y};
                    quad[i].color = col;
                    quad[i].tex_coord = uvs[i];
                }
                emit(g->page, quad);
            }
            pen += advance;
        }
    };
    if (outline > 0) pass(outline, run.outline);
    pass(0, run.color);
}

}  // namespace engine
