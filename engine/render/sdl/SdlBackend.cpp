/*
 * Draws a sorted DrawList through an SDL renderer, joining neighbouring items of equal state into
 * one batch. Draw and DrawScreen set the view and scale; DrawItems then has FindCovered work out
 * what is hidden, picks a State per item and appends vertices in screen pixels, while Switch
 * flushes the batch when the state changes. A flushed batch is issued at once or, while frames are
 * held, stored until EndFrame compares the frame with the one shown. Given a software target, some
 * quads are written straight into its pixels.
 */
#include "engine/render/sdl/SdlBackend.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/Camera.hpp"
#include "engine/render/sdl/GlyphCache.hpp"
#include "engine/render/sdl/SoftwareQuads.hpp"
#include "engine/render/sdl/SpriteTextures.hpp"

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// The same tolerance serves positions and texture coordinates; in the latter 0.001 is about one
// pixel of a picture 1000 pixels wide.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// A rectangle on the screen's axes whose picture is turned a quarter: along an edge the picture's
// u runs up the screen, or its v across it.
bool QuarterTurnedQuad(const SDL_Vertex* v) {
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& a = v[i];
        const SDL_Vertex& b = v[(i + 1) % 4];
        const bool upright = Near(a.position.x, b.position.x), level = Near(a.position.y, b.position.y);
        if (!upright && !level) return false;
        // On an unturned picture u stays the same along an upright edge and v along a level one. A
        // level edge whose coordinates go from (0, 0) to (0, 1) changes v, so that picture is
        // turned.
        if ((upright && !Near(a.tex_coord.x, b.tex_coord.x)) || (level && !Near(a.tex_coord.y, b.tex_coord.y)))
            return true;
    }
    return false;
}

// SDL's software renderer blits two triangles that make a rectangle on the screen's axes, far
// faster than it fills triangles (which also misplace the picture of a large one that runs off
// the screen), but only when the quad starts at its top-left corner on the screen; one that
// starts at its top-right has crashed it. Turns the corners of v, in place, to start at the
// top-left and go on to the top-right, and puts them on whole pixels, as the blit would cut
// them, so that quads sharing an edge still meet. False (v untouched) when v is not such a
// rectangle, is less than a pixel across, or has its picture turned a quarter.
bool StartAtTopLeft(SDL_Vertex* v) {
    const SDL_FPoint& a = v[0].position;
    const SDL_FPoint& b = v[1].position;
    const SDL_FPoint& c = v[2].position;
    const SDL_FPoint& d = v[3].position;
    const bool abLevel = Near(a.y, b.y) && Near(b.x, c.x) && Near(c.y, d.y) && Near(d.x, a.x);
    const bool abUpright = Near(a.x, b.x) && Near(b.y, c.y) && Near(c.x, d.x) && Near(d.y, a.y);
    // Both are false for a slanted quad and both true for one collapsed to a point; neither can be
    // blitted.
    if (abLevel == abUpright || QuarterTurnedQuad(v)) return false;
    const float x0 = std::round(std::min(a.x, c.x)), x1 = std::round(std::max(a.x, c.x));
    const float y0 = std::round(std::min(a.y, c.y)), y1 = std::round(std::max(a.y, c.y));
    // Rounding decides, not the width: x from 10.2 to 10.4 collapses to nothing and is refused,
    // while 10.4 to 10.6 becomes one whole pixel.
    if (x1 <= x0 || y1 <= y0) return false;
    int first = 0;
    for (int i = 1; i < 4; ++i) {
        // With y growing downwards, the top-left corner is the one with the smallest x + y.
        if (v[i].position.x + v[i].position.y < v[first].position.x + v[first].position.y) first = i;
    }
    // Along the top edge: the next corner is the one level with the first.
    const bool forward = Near(v[(first + 1) % 4].position.y, v[first].position.y);
    SDL_Vertex out[4];
    // Corners given as bottom-left, bottom-right, top-right, top-left have first = 3. The corner
    // after it is not level with it, so the walk goes backwards through 3, 2, 1, 0, which is
    // clockwise from the top-left on the screen.
    for (int i = 0; i < 4; ++i) out[i] = v[forward ? (first + i) % 4 : (first + 4 - i) % 4];
    out[0].position = {x0, y0};
    out[1].position = {x1, y0};
    out[2].position = {x1, y1};
    out[3].position = {x0, y1};
    std::copy(out, out + 4, v);
    return true;
}

// Cuts a quad that starts at its top-left (see StartAtTopLeft) down to keep, its picture with it.
void Trim(SDL_Vertex* v, const SDL_FRect& keep) {
    const float x0 = v[0].position.x, y0 = v[0].position.y, w = v[2].position.x - x0, h = v[2].position.y - y0;
    // Guards the divisions by w and h below.
    if (w <= 0 || h <= 0) return;
    const SDL_FPoint uv0 = v[0].tex_coord, across = {v[1].tex_coord.x - uv0.x, v[1].tex_coord.y - uv0.y},
                     down = {v[3].tex_coord.x - uv0.x, v[3].tex_coord.y - uv0.y};
    const float nx[4] = {keep.x, keep.x + keep.w, keep.x + keep.w, keep.x};
    const float ny[4] = {keep.y, keep.y, keep.y + keep.h, keep.y + keep.h};
    for (int i = 0; i < 4; ++i) {
        // a and b are the new corner's place in the old quad as fractions. Cutting x 0..100 down
        // to 25..100 gives a = 0.25 on the left, so a picture with u from 0 to 1 now starts at
        // 0.25. Using the across and down vectors keeps flipped pictures right.
        const float a = (nx[i] - x0) / w, b = (ny[i] - y0) / h;
        v[i].position = {nx[i], ny[i]};
        v[i].tex_coord = {uv0.x + a * across.x + b * down.x, uv0.y + a * across.y + b * down.y};
    }
}

// Whether SDL's software renderer blits a quad that starts at its top-left (see StartAtTopLeft)
// with one of its fast copies: untinted, blended, at the picture's own size. Scaled, tinted or
// added, it goes through a generic blitter that took 12 ms for one full-screen dim.
bool FastBlit(const SDL_Vertex* v, int textureWidth, int textureHeight, BlendMode blend) {
    if (blend != BlendMode::Alpha) return false;
    for (int i = 0; i < 4; ++i) {
        const SDL_Color& c = v[i].color;
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    }
    const float w = v[2].position.x - v[0].position.x, h = v[2].position.y - v[0].position.y;
    // The part of the picture shown, in its own pixels: u from 0 to 0.5 of a texture 128 wide is
    // 64, which matches a quad 64 pixels wide. The absolute value lets flipped pictures pass.
    const float du = std::fabs(v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(textureWidth);
    const float dv = std::fabs(v[3].tex_coord.y - v[0].tex_coord.y) * static_cast<float>(textureHeight);
    return std::fabs(w - du) < 0.5f && std::fabs(h - dv) < 0.5f;
}

// Only alpha counts, so a tinted item can be opaque; a single vertex below 255 would let what lies
// beneath show through.
bool OpaqueColours(const DrawList& list, const DrawItem& item) {
    const DrawVertex* v = list.vertices().data() + item.firstVertex;
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        if (v[i].a != 255) return false;
    }
    return true;
}

// Screen area from which a picture drawn on the screen's axes gets a texture of its own size.
constexpr float kLargePixels = 128.0f * 128.0f;

}  // namespace

// The renderer is borrowed and must outlive the backend, whose glyph pages are textures of it.
// DrawInto uses textures_, so it runs in the body, once the members exist.
SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      textures_(std::make_unique<SpriteTextures>(renderer)),
      glyphs_(std::make_unique<GlyphCache>(renderer)) {
    DrawInto(softwareTarget);
}

void SdlBackend::DrawInto(SDL_Surface* softwareTarget) {
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel. Any other surface
    // leaves target_ null, which makes DirectQuads refuse and sends everything through SDL.
    const bool usable = softwareTarget && softwareTarget->format->BytesPerPixel == 4 &&
                        (softwareTarget->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                         softwareTarget->format->format == SDL_PIXELFORMAT_RGB888);
    target_ = usable ? softwareTarget : nullptr;
    if (usable) textures_->KeepPixels(true);
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::OutputSize(int& width, int& height) const {
    // A failed query reads as size 0: Draw then falls back to a scale of 1, and DrawScreen draws
    // nothing.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

SDL_Rect SdlBackend::ToScreen(const Rect& w) const {
    // Edges are rounded outwards so that a partly touched pixel is included: at 10 pixels per unit
    // and view_.x = 0, x from 0.25 to 0.51 becomes 2 to 6. The vertical edges swap because world y
    // grows upwards and screen y downwards.
    int x0 = static_cast<int>(std::floor((w.xMin() - view_.x) * ppu_));
    int x1 = static_cast<int>(std::ceil((w.xMax() - view_.x) * ppu_));
    int y0 = static_cast<int>(std::floor((view_.yMax() - w.yMax()) * ppu_));
    int y1 = static_cast<int>(std::ceil((view_.yMax() - w.yMin()) * ppu_));
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlBackend::Switch(const State& s) {
    if (s == state_) return;
    // Flush stamps the batch with state_, so it has to run before the new state is stored.
    Flush();
    state_ = s;
}

void SdlBackend::FillDirect(const Step& step, const SDL_Vertex* vertices) {
    const SDL_Surface* pixels = textures_->PixelsOf(step.state.texture);
    if (!pixels) return;
    // What the renderer holds must be drawn first, under these.
    SDL_RenderFlush(renderer_);
    // The picture's row length is given in 32-bit pixels, hence pitch / 4.
    const QuadPicture picture{static_cast<const uint32_t*>(pixels->pixels), pixels->w, pixels->h, pixels->pitch / 4};
    const SDL_Rect clip = step.state.clipped ? step.state.clip : SDL_Rect{0, 0, target_->w, target_->h};
    const QuadBlend blend = step.state.blend == BlendMode::Additive ? QuadBlend::Add
                            : step.state.opaque                     ? QuadBlend::Copy
                                                                    : QuadBlend::Blend;
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return;
    // The indices are not read: DirectQuads lets through only items whose indices walk groups of
    // four consecutive vertices in one fixed order.
    for (uint32_t q = 0; q + 4 <= step.vertexCount; q += 4) {
        FillQuad(target_, clip, picture, vertices + step.firstVertex + q, blend);
        ++filledQuads_;
    }
    if (lock) SDL_UnlockSurface(target_);
}

void SdlBackend::Issue(const Step& step, const SDL_Vertex* vertices, const int* indices) {
    if (step.state.direct && !step.clear) {
        FillDirect(step, vertices);
        return;
    }
    if (step.clear) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, step.color.r, step.color.g, step.color.b, step.color.a);
        SDL_RenderClear(renderer_);
        return;
    }
    if (step.state.clipped) {
        SDL_RenderSetClipRect(renderer_, &step.state.clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_BlendMode mode = step.state.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                         : step.state.opaque                     ? SDL_BLENDMODE_NONE
                                                                 : SDL_BLENDMODE_BLEND;
    if (step.state.texture) {
        // A texture carries its own blend mode, and the renderer's draw mode counts only for
        // untextured geometry. It is set for each step because one texture may be drawn with
        // different modes.
        SDL_SetTextureBlendMode(step.state.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, step.state.texture, vertices + step.firstVertex, static_cast<int>(step.vertexCount),
                       indices + step.firstIndex, static_cast<int>(step.indexCount));
}

void SdlBackend::Flush() {
    // A batch is judged by its indices, so vertices appended without indices would not be drawn.
    if (indices_.empty()) return;
    Step step;
    step.state = state_;
    step.vertexCount = static_cast<uint32_t>(vertices_.size());
    step.indexCount = static_cast<uint32_t>(indices_.size());
    if (hold_) {
        // The offsets point into the frame's shared arrays, but the indices stay relative to the
        // batch: one starting at vertex 40 still uses 0, 1, 2, because Issue passes the address of
        // vertex 40 as the start.
        step.firstVertex = static_cast<uint32_t>(frame_.vertices.size());
        step.firstIndex = static_cast<uint32_t>(frame_.indices.size());
        frame_.vertices.insert(frame_.vertices.end(), vertices_.begin(), vertices_.end());
        frame_.indices.insert(frame_.indices.end(), indices_.begin(), indices_.end());
        frame_.steps.push_back(step);
    } else {
        Issue(step, vertices_.data(), indices_.data());
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

// Waiting vertices are not flushed first, so this belongs at the start of a frame, where Draw
// calls it; a waiting batch would come out over the clear instead of under it.
void SdlBackend::Clear(const Color& c) {
    Step step;
    step.clear = true;
    step.color = {DrawList::ToByte(c.r), DrawList::ToByte(c.g), DrawList::ToByte(c.b), 255};
    if (hold_)
        frame_.steps.push_back(step);
    else
        Issue(step, nullptr, nullptr);
}

// Forgets both frames, so that the next EndFrame draws in full instead of comparing with a picture
// from before the change.
void SdlBackend::HoldFrames(bool hold) {
    hold_ = hold;
    frame_.Clear();
    shown_.Clear();
    drewOnce_ = false;
}

bool SdlBackend::HeldFrame::SameAs(const HeldFrame& o) const {
    // Vertices hold positions, colours and texture coordinates: equal bytes draw equal pixels.
    return steps == o.steps && vertices.size() == o.vertices.size() && indices == o.indices &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
}

// True means that there is something new to present. Without holding, the batches have gone out
// already, so the answer is true.
bool SdlBackend::EndFrame(bool redraw, SDL_Color background) {
    if (!hold_) return true;
    // A picture that took its stand-in's place may have the stand-in's address: draw again.
    if (textures_->TakeReplaced()) redraw = true;
    if (!redraw && drewOnce_ && frame_.SameAs(shown_)) {
        ++unchangedFrames_;
        // The repeated steps are dropped, while shown_ stays as the frame to compare the next one
        // with.
        frame_.Clear();
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    for (const Step& step : frame_.steps) Issue(step, frame_.vertices.data(), frame_.indices.data());
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The frame just issued becomes the one to compare with; the older one is discarded.
    std::swap(frame_, shown_);
    frame_.Clear();
    drewOnce_ = true;
    return true;
}

// Finds the size a whole picture needs so that the part shown by this quad has one texel per
// screen pixel. Where the item has more vertices, the answer still comes from its first quad
// alone.
bool SdlBackend::ExactTextureSize(const DrawList& list, const DrawItem& item, int& width, int& height) const {
    if (item.vertexCount < 4 || item.indexCount < 6) return false;
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const int* idx = list.indices().data() + item.firstIndex;
    if (!std::equal(idx, idx + 6, kQuad)) return false;
    const DrawVertex* v = list.vertices().data() + item.firstVertex;
    // Edge 0-1 level and 1-2 upright on the screen, the picture unturned along them.
    if (!Near(v[0].y, v[1].y) || !Near(v[1].x, v[2].x) || !Near(v[2].y, v[3].y) || !Near(v[3].x, v[0].x) ||
        !Near(v[0].v, v[1].v) || !Near(v[1].u, v[2].u))
        return false;
    const float du = std::fabs(v[1].u - v[0].u), dv = std::fabs(v[2].v - v[1].v);
    // Keeps the divisions below away from zero, as for a quad that shows a single point of its
    // picture.
    if (du < 1e-4f || dv < 1e-4f) return false;
    // On whole pixels, as the blit cuts it.
    auto px = [&](float world, float origin, float sign) { return std::round((world - origin) * sign * ppu_); };
    const float w = std::fabs(px(v[1].x, view_.x, 1) - px(v[0].x, view_.x, 1));
    const float h = std::fabs(px(v[2].y, view_.yMax(), -1) - px(v[1].y, view_.yMax(), -1));
    if (w * h < kLargePixels) return false;
    // A quad 300 pixels wide showing u from 0.25 to 0.75 needs a texture of 300 / 0.5 = 600
    // pixels.
    width = static_cast<int>(std::lround(w / du));
    height = static_cast<int>(std::lround(h / dv));
    return true;
}

// Converts an item that is exactly one quad in the usual index order to screen pixels, corners in
// their given order. On false, v is left unset.
bool SdlBackend::ScreenQuad(const DrawList& list, const DrawItem& item, SDL_Vertex (&v)[4]) const {
    if (item.kind == DrawKind::Text || item.vertexCount != 4 || item.indexCount != 6) return false;
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const int* idx = list.indices().data() + item.firstIndex;
    if (!std::equal(idx, idx + 6, kQuad)) return false;
    const DrawVertex* src = list.vertices().data() + item.firstVertex;
    for (int i = 0; i < 4; ++i) {
        v[i].position = {(src[i].x - view_.x) * ppu_, (view_.yMax() - src[i].y) * ppu_};
        v[i].color = {src[i].r, src[i].g, src[i].b, src[i].a};
        v[i].tex_coord = {src[i].u, src[i].v};
    }
    return true;
}

// True when the item can be filled by FillDirect and at least one of its quads would miss SDL's
// fast copy. The item goes one way as a whole, so a single quad that cannot be filled refuses it.
bool SdlBackend::DirectQuads(const DrawList& list, const DrawItem& item, SDL_Texture* texture) const {
    if (!target_ || item.kind == DrawKind::Text) return false;
    const SDL_Surface* pixels = textures_->PixelsOf(texture);
    if (!pixels || item.vertexCount == 0 || item.vertexCount % 4 != 0 || item.indexCount != item.vertexCount / 4 * 6)
        return false;
    const int* idx = list.indices().data() + item.firstIndex;
    const DrawVertex* src = list.vertices().data() + item.firstVertex;
    bool slowBlit = false;
    for (int q = 0; q < static_cast<int>(item.vertexCount); q += 4) {
        // The second quad has q = 4: it must use 4, 5, 6, 4, 6, 7, found from index 4 / 4 * 6 = 6
        // on.
        const int want[6] = {q, q + 1, q + 2, q, q + 2, q + 3};
        if (!std::equal(want, want + 6, idx + q / 4 * 6)) return false;
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = {(src[q + i].x - view_.x) * ppu_, (view_.yMax() - src[q + i].y) * ppu_};
            v[i].color = {src[q + i].r, src[q + i].g, src[q + i].b, src[q + i].a};
            v[i].tex_coord = {src[q + i].u, src[q + i].v};
        }
        // Asked before StartAtTopLeft, which moves the corners of v onto whole pixels.
        if (!FillableQuad(v)) return false;
        if (!StartAtTopLeft(v) || !FastBlit(v, pixels->w, pixels->h, item.blend)) slowBlit = true;
    }
    return slowBlit;
}

void SdlBackend::Append(const DrawList& list, const DrawItem& item) {
    // Item indices count from the item's own first vertex, so they are shifted by what the batch
    // already holds: with 8 vertices waiting, index 0 becomes 8.
    const int base = static_cast<int>(vertices_.size());
    const DrawVertex* src = list.vertices().data() + item.firstVertex;
    vertices_.resize(vertices_.size() + item.vertexCount);
    SDL_Vertex* dst = vertices_.data() + base;
    const float vx = view_.x, vy = view_.yMax(), k = ppu_;
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        dst[i].position = {(src[i].x - vx) * k, (vy - src[i].y) * k};
        dst[i].color = {src[i].r, src[i].g, src[i].b, src[i].a};
        dst[i].tex_coord = {src[i].u, src[i].v};
    }
    const int* idx = list.indices().data() + item.firstIndex;
    if (state_.direct) {
        // FillDirect does not read these, but Flush would take a batch without indices for an
        // empty one.
        for (uint32_t i = 0; i < item.indexCount; ++i) indices_.push_back(base + idx[i]);
        // Those on the screen's axes go on whole pixels as blits would: they meet blitted neighbours.
        for (uint32_t q = 0; q + 4 <= item.vertexCount; q += 4) {
            // Trim relies on the corner order that StartAtTopLeft sets up, so the order of these
            // tests matters. The cut is one rectangle for the whole item, hence the single quad.
            if (StartAtTopLeft(dst + q) && trim_ && item.vertexCount == 4) Trim(dst + q, *trim_);
        }
        return;
    }
    // SDL's software renderer draws two triangles that make a rectangle on the screen's axes as a
    // blit, which knows flips but not turns: a picture turned a quarter came out unturned and
    // squeezed. Four triangles around the centre are drawn as triangles.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (item.vertexCount == 4 && item.indexCount == 6 && std::equal(idx, idx + 6, kQuad) && QuarterTurnedQuad(dst)) {
        SDL_Vertex c{};
        // Summed as int, since four bytes can add up to 1020.
        int rgba[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            c.position.x += dst[i].position.x * 0.25f;
            c.position.y += dst[i].position.y * 0.25f;
            c.tex_coord.x += dst[i].tex_coord.x * 0.25f;
            c.tex_coord.y += dst[i].tex_coord.y * 0.25f;
            rgba[0] += dst[i].color.r, rgba[1] += dst[i].color.g, rgba[2] += dst[i].color.b, rgba[3] += dst[i].color.a;
        }
        c.color = {static_cast<Uint8>(rgba[0] / 4), static_cast<Uint8>(rgba[1] / 4), static_cast<Uint8>(rgba[2] / 4),
                   static_cast<Uint8>(rgba[3] / 4)};
        // This may move the vertex storage and leave dst dangling, so the centre is worked out
        // before it. It lands at base + 4, right after the item's four corners.
        vertices_.push_back(c);
        const int centre = base + 4;
        for (int i = 0; i < 4; ++i) indices_.insert(indices_.end(), {base + i, base + (i + 1) % 4, centre});
        return;
    }
    for (uint32_t i = 0; i < item.indexCount; ++i) indices_.push_back(base + idx[i]);
    // Whole quads (two triangles over four consecutive vertices) start at their top-left.
    for (uint32_t i = 0; i + 6 <= item.indexCount; i += 6) {
        const int q = idx[i];
        // A group of six whose first index leaves no room for four vertices is not a whole quad;
        // it stays as it was appended.
        if (q < 0 || static_cast<uint32_t>(q) + 4 > item.vertexCount) continue;
        const int want[6] = {q, q + 1, q + 2, q, q + 2, q + 3};
        if (std::equal(idx + i, idx + i + 6, want) && StartAtTopLeft(dst + q) && trim_ && item.vertexCount == 4)
            Trim(dst + q, *trim_);
    }
}

void SdlBackend::AppendText(const DrawList& list, const DrawItem& item) {
    const TextRun& run = list.texts()[item.text];
    glyphs_->Layout(run, ppu_, [&](SDL_Texture* page, const SDL_Vertex* quad) {
        // Only the texture changes, so the blend and clip chosen by DrawItems hold for the glyphs
        // too, and glyphs on one page share a batch.
        State s = state_;
        s.texture = page;
        Switch(s);
        // Read after Switch, which may flush and empty vertices_.
        int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            SDL_Vertex v = quad[i];
            v.position = {(v.position.x - view_.x) * ppu_, (view_.yMax() - v.position.y) * ppu_};
            vertices_.push_back(v);
        }
        // The result does not matter: slanted text is refused, keeps its corners and is drawn as
        // triangles.
        StartAtTopLeft(vertices_.data() + base);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    });
}

void SdlBackend::Draw(const DrawList& list, const Camera* camera) {
    drawCalls_ = culled_ = covered_ = 0;
    state_ = State{};
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without a camera nothing is drawn, not even the background.
    if (!camera) return;
    textures_->BeginFrame();
    view_ = camera->viewRect();
    int w = 0, h = 0;
    OutputSize(w, h);
    outW_ = w, outH_ = h;
    // The height sets the scale for both directions: 720 pixels over a view 10 units high give 72
    // pixels per unit.
    ppu_ = h > 0 ? h / view_.height : 1.0f;
    if (camera->clearBackground) Clear(camera->backgroundColor);

    DrawItems(list);
}

void SdlBackend::DrawScreen(const DrawList& list) {
    drawCalls_ = culled_ = covered_ = 0;
    state_ = State{};
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    OutputSize(w, h);
    outW_ = w, outH_ = h;
    if (w <= 0 || h <= 0) return;
    // Here one unit is one pixel and the origin is the bottom-left corner, since y is still
    // flipped: y = 0 lands on the bottom edge, at h.
    view_ = Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    ppu_ = 1.0f;
    DrawItems(list);
}

// Null means either that no texture is wanted or that a sprite's picture could not be had;
// DrawItems tells the two apart by item.texture.
SDL_Texture* SdlBackend::TextureOf(const DrawList& list, const DrawItem& item) {
    switch (item.texture) {
        case DrawTexture::Sprite: {
            if (!item.sprite) return nullptr;
            int w = 0, h = 0;
            return ExactTextureSize(list, item, w, h) ? textures_->GetExact(*item.sprite, w, h)
                                                      : textures_->Get(*item.sprite, item.texturePixels);
        }
        case DrawTexture::Disc: return textures_->Disc();
        default: return nullptr;
    }
}

// Gives the visible part of a single upright quad in whole pixels: x from -50 to 200 counts as 0
// to 200. False when nothing of it is on the screen.
bool SdlBackend::AxisRect(const DrawList& list, const DrawItem& item, SDL_FRect& r) const {
    SDL_Vertex v[4];
    if (!ScreenQuad(list, item, v)) return false;
    if (!StartAtTopLeft(v)) return false;
    // Only what is on the screen counts.
    const float x0 = std::max(v[0].position.x, 0.0f), y0 = std::max(v[0].position.y, 0.0f);
    const float x1 = std::min(v[2].position.x, static_cast<float>(outW_));
    const float y1 = std::min(v[2].position.y, static_cast<float>(outH_));
    r = {x0, y0, x1 - x0, y1 - y0};
    return r.w > 0 && r.h > 0;
}

void SdlBackend::FindCovered(const DrawList& list) {
    // Walked from the last drawn: an opaque rectangle on the screen's axes hides what was drawn
    // under it before. Only large ones are kept as covers.
    const std::vector<uint32_t>& order = list.order();
    // Both arrays are indexed by position in the draw order, not by item number, and DrawItems
    // reads them with the same k.
    cuts_.assign(order.size(), Cut{});
    textures_of_.assign(order.size(), nullptr);
    covers_.clear();
    for (size_t k = order.size(); k-- > 0;) {
        const DrawItem& item = list.items()[order[k]];
        if (item.kind != DrawKind::Text && !item.bounds.Overlaps(view_)) continue;
        SDL_Texture* texture = textures_of_[k] = TextureOf(list, item);
        // Text is neither skipped nor trimmed, as its bounds can be an estimate; with no covers
        // yet there is nothing to test against.
        if (item.kind == DrawKind::Text || covers_.empty()) {
        } else if (SDL_FRect r; AxisRect(list, item, r)) {
            Cut& cut = cuts_[k];
            const SDL_FRect whole = r;
            for (const SDL_FRect& c : covers_) {
                const float cx1 = c.x + c.w, cy1 = c.y + c.h;
                float x1 = r.x + r.w, y1 = r.y + r.h;
                // A cover as wide as what is left of r can cut a strip off its top or bottom. With
                // r at 0..100 both ways, a cover over y 60..100 leaves y 0..60. One that hides
                // just a corner or a band in the middle takes nothing, since the rest would not be
                // a rectangle.
                if (c.x <= r.x && cx1 >= x1) {
                    if (c.y <= r.y && cy1 > r.y)
                        r.y = std::min(cy1, y1);
                    else if (c.y < y1 && cy1 >= y1)
                        y1 = std::max(c.y, r.y);
                    r.h = y1 - r.y;
                }
                // The same for a cover as high as r, cutting from the left or right. It works on
                // the height already shortened above.
                if (c.y <= r.y && cy1 >= y1) {
                    if (c.x <= r.x && cx1 > r.x)
                        r.x = std::min(cx1, x1);
                    else if (c.x < x1 && cx1 >= x1)
                        x1 = std::max(c.x, r.x);
                    r.w = x1 - r.x;
                }
                if (r.w <= 0 || r.h <= 0) break;
            }
            cut.skip = r.w <= 0 || r.h <= 0;
            // The edges are whole pixels, so the exact comparison does not take rounding noise for
            // a cut.
            cut.trimmed = !cut.skip && (r.x != whole.x || r.y != whole.y || r.w != whole.w || r.h != whole.h);
            cut.keep = r;
        } else {
            // An item that is not one upright quad is skipped when a single cover holds its whole
            // box; covers are not added together. ToScreen rounds outwards, so a doubtful item is
            // still drawn.
            const SDL_Rect b = ToScreen(item.bounds);
            for (const SDL_FRect& c : covers_) {
                if (c.x <= b.x && c.y <= b.y && c.x + c.w >= b.x + b.w && c.y + c.h >= b.y + b.h) {
                    cuts_[k].skip = true;
                    break;
                }
            }
        }
        SDL_FRect r;
        // A cover must replace every pixel under it: added light, a mask, a translucent picture or
        // faded vertices would leave something visible. It joins the list after its own test, so
        // it hides only items drawn before it.
        if (texture && item.blend == BlendMode::Alpha && item.mask == MaskInteraction::None &&
            textures_->IsOpaque(texture) && OpaqueColours(list, item) && AxisRect(list, item, r) &&
            r.w * r.h >= kLargePixels)
            covers_.push_back(r);
    }
}

void SdlBackend::DrawItems(const DrawList& list) {
    FindCovered(list);
    const std::vector<uint32_t>& order = list.order();
    for (size_t k = 0; k < order.size(); ++k) {
        const DrawItem& item = list.items()[order[k]];
        // The same test as in FindCovered, which fetched no texture for these items. Text is let
        // through whatever its bounds say.
        if (item.kind != DrawKind::Text && !item.bounds.Overlaps(view_)) {
            ++culled_;
            continue;
        }
        if (cuts_[k].skip) {
            ++covered_;
            continue;
        }
        // Append reads this for the current item; it points into cuts_, so it is reset after the
        // loop.
        trim_ = cuts_[k].trimmed ? &cuts_[k].keep : nullptr;
        State s;
        s.blend = item.blend;
        s.texture = textures_of_[k];
        if (item.texture == DrawTexture::Sprite && !s.texture) continue;  // unreadable picture
        s.opaque =
            s.blend == BlendMode::Alpha && s.texture && textures_->IsOpaque(s.texture) && OpaqueColours(list, item);
        s.direct = DirectQuads(list, item, s.texture);
        if (item.mask == MaskInteraction::VisibleInsideMask) {
            s.clipped = true;
            s.clip = ToScreen(item.maskRect);
        }
        if (item.mask == MaskInteraction::VisibleOutsideMask) {
            // Outside one rectangle is up to four rectangles: above, below, left and right of it.
            SDL_Rect m = ToScreen(item.maskRect);
            const int big = 1 << 20;
            // For a mask at (100, 50) of 200 by 80, these are the rows above 50, the rows from 130
            // on, and between them the columns before 100 and from 300 on. They do not overlap, so
            // a translucent item is not blended twice on a pixel.
            SDL_Rect parts[4] = {{-big, -big, 2 * big, m.y + big},
                                 {-big, m.y + m.h, 2 * big, big},
                                 {-big, m.y, m.x + big, m.h},
                                 {m.x + m.w, m.y, big, m.h}};
            for (const SDL_Rect& part : parts) {
                if (part.w <= 0 || part.h <= 0) continue;
                s.clipped = true;
                s.clip = part;
                // The clip differs from part to part, so the item is appended again for each of
                // them, in a batch of its own.
                Switch(s);
                if (item.kind == DrawKind::Text) {
                    AppendText(list, item);
                } else {
                    Append(list, item);
                }
            }
            continue;
        }
        Switch(s);
        if (item.kind == DrawKind::Text) {
            AppendText(list, item);
        } else {
            Append(list, item);
        }
    }
    trim_ = nullptr;
    // The last batch has no later state change to send it out.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
