/*
 * Turns a sprite into one draw item made of textured quads. Submit first settles whether anything
 * shows, the raster height and the mask, then opens the item and has an Emitter write quads for
 * the simple, sliced or tiled mode. All three modes lay their quads out inside localRect. The
 * bounds method applies the same rectangle, flips and matrix, so the box tested against masks
 * encloses what is drawn.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

// More tiles than this are drawn as one stretched quad rather than flooding the list.
constexpr int kMaxTiles = 4096;

// Holds what the quads of one item share. List, matrix and sprite are references, so it must not
// outlive the Submit call that builds it.
struct Emitter {
    DrawList& list;
    const Transform::Affine& m;
    const Sprite& s;
    float sx, sy;  // flip signs
    uint8_t r, g, b, a;

    // A local rectangle (pivot-relative, before flip) showing the fraction (fx0..fx1, fy0..fy1)
    // of the sprite, fractions from its bottom-left.
    void Quad(float x0, float y0, float x1, float y1, float fx0, float fy0, float fx1, float fy1) {
        // Read before AddVertices, because the four new vertices start at the old count.
        uint32_t base = list.localVertexCount();
        DrawVertex* v = list.AddVertices(4);
        const float u0 = s.uv.x + fx0 * s.uv.width, u1 = s.uv.x + fx1 * s.uv.width;
        // v grows downward in the picture, y upward in the world.
        const float v0 = s.uv.y + (1.0f - fy0) * s.uv.height, v1 = s.uv.y + (1.0f - fy1) * s.uv.height;
        // Corners run bottom-left, bottom-right, top-right, top-left. With a uv rectangle of 0..1
        // and the whole sprite shown, the first two get v = 1 and the last two v = 0.
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) {
            // The flip touches only positions, before the matrix; each corner keeps its texture
            // coordinates, so the picture mirrors around the pivot.
            Vec2 p = m.Apply({xs[i] * sx, ys[i] * sy});
            v[i].x = p.x;
            v[i].y = p.y;
            v[i].u = us[i];
            v[i].v = vs[i];
            v[i].r = r;
            v[i].g = g;
            v[i].b = b;
            v[i].a = a;
        }
        list.AddQuad(base);
    }
};

// Splits a length into three spans keeping the borders, shrunk evenly when they do not fit.
void Spans(float length, float lo, float hi, float out[4]) {
    // With length 1, lo 1 and hi 3, k is 0.25 and the cuts fall at 0, 0.25, 0.25 and 1, leaving an
    // empty middle. The second test prevents a division by zero when length is negative and there
    // are no borders.
    if (lo + hi > length && lo + hi > 0.0f) {
        float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    out[0] = 0.0f;
    out[1] = lo;
    out[2] = length - hi;
    out[3] = length;
}

}  // namespace

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Simple) return sprite->bounds();
    // The pivot is a fraction of the size: size 4 by 2 with pivot (0.5, 0) spans x from -2 to 2
    // and y from 0 to 2.
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
    const Transform::Affine& m = transform()->worldMatrix();
    if (!sprite) {
        Vec2 p = m.Apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    Rect l = localRect();
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // A flip swaps the low and high edges and a rotation can make different corners extreme, so
    // the box is taken over all four.
    Vec2 c[4] = {m.Apply({l.xMin() * sx, l.yMin() * sy}), m.Apply({l.xMax() * sx, l.yMin() * sy}),
                 m.Apply({l.xMax() * sx, l.yMax() * sy}), m.Apply({l.xMin() * sx, l.yMax() * sy})};
    return Rect::Bounding(c, 4);
}

bool SpriteRenderer::flashingWhite() const { return Time::unscaledTime < whiteUntil; }

void SpriteRenderer::Submit(DrawList& list, const RenderContext& ctx) {
    // This exit and the mask exit below both come before BeginItem, so no item is left open.
    if (!sprite || color.a <= 0.0f) return;
    const Transform* t = transform();
    DrawItem item = MakeItem(DrawKind::Sprite, t->position().z);
    item.sprite = sprite;
    item.texture = DrawTexture::Sprite;
    item.blend = blend;
    Vec3 scale = t->lossyScale();
    // A sliced picture without borders stretches whole: rasterise it at the height it is drawn,
    // or a small picture drawn large comes out in coarse steps.
    const float drawnHeight = drawMode == SpriteDrawMode::Sliced && !sprite->border.any() ? size.y : sprite->size.y;
    // Dividing by uv.height scales a grid cell up to its whole picture. A cell 1 unit tall with
    // uv.height 0.25, scale 2 and 100 pixels per unit asks for 800 pixels. The absolute value
    // keeps a mirrored scale positive.
    item.texturePixels = drawnHeight / sprite->uv.height * std::fabs(scale.y) * ctx.pixelsPerUnit;
    if (maskInteraction != MaskInteraction::None) {
        // Only the first overlapping mask clips, even if several touch the sprite. With none, a
        // renderer set to show outside masks goes on to draw without a mask rectangle.
        const SpriteMask* m = SpriteMask::Overlapping(gameObject()->scene(), bounds());
        if (m) {
            item.mask = maskInteraction;
            item.maskRect = m->worldRect();
        } else if (maskInteraction == MaskInteraction::VisibleInsideMask) {
            return;  // inside no mask: nothing shows
        }
    }

    list.BeginItem(item);
    const Color drawn = flashingWhite() ? Color{1.0f, 1.0f, 1.0f, color.a} : color;
    Emitter e{list,
              t->worldMatrix(),
              *sprite,
              flipX ? -1.0f : 1.0f,
              flipY ? -1.0f : 1.0f,
              DrawList::ToByte(drawn.r),
              DrawList::ToByte(drawn.g),
              DrawList::ToByte(drawn.b),
              DrawList::ToByte(drawn.a)};
    Rect l = localRect();
    if (drawMode == SpriteDrawMode::Simple) {
        e.Quad(l.xMin(), l.yMin(), l.xMax(), l.yMax(), 0, 0, 1, 1);
    } else if (drawMode == SpriteDrawMode::Sliced) {
        const Vec2 ss = sprite->size;
        const SpriteBorder& b = sprite->border;
        float xs[4], ys[4];
        // Cuts come from the drawn size, texture fractions from the sprite's own. A sprite 2 wide
        // with side borders of 0.5, drawn 5 wide, is cut at 0, 0.5, 4.5, 5 and sampled at 0, 0.25,
        // 0.75, 1, so only the middle stretches.
        Spans(l.width, b.left, b.right, xs);
        Spans(l.height, b.bottom, b.top, ys);
        // Texture fractions of the border lines in the sprite itself.
        const float fx[4] = {0.0f, b.left / ss.x, 1.0f - b.right / ss.x, 1.0f};
        const float fy[4] = {0.0f, b.bottom / ss.y, 1.0f - b.top / ss.y, 1.0f};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Zero borders give empty cells; without borders only the centre cell is left and
                // shows the whole picture.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                e.Quad(l.x + xs[i], l.y + ys[j], l.x + xs[i + 1], l.y + ys[j + 1], fx[i], fy[j], fx[i + 1], fy[j + 1]);
            }
        }
    } else {
        const Vec2 ts = sprite->size;
        // The small subtraction stops rounding noise from adding a sliver: a ratio of 3.00001
        // still gives 3 tiles, while 2.5 gives 3 with the last one cut.
        int nx = std::max(1, static_cast<int>(std::ceil(l.width / ts.x - 1e-4f)));
        int ny = std::max(1, static_cast<int>(std::ceil(l.height / ts.y - 1e-4f)));
        // Widened before multiplying so that large counts cannot overflow int. A 64 by 64 layout
        // is still tiled.
        if (static_cast<long long>(nx) * ny > kMaxTiles) {
            e.Quad(l.xMin(), l.yMin(), l.xMax(), l.yMax(), 0, 0, 1, 1);
        } else {
            for (int j = 0; j < ny; ++j) {
                float y0 = l.y + j * ts.y, y1 = std::min(l.yMax(), y0 + ts.y);
                for (int i = 0; i < nx; ++i) {
                    float x0 = l.x + i * ts.x, x1 = std::min(l.xMax(), x0 + ts.x);
                    // Edge tiles are cropped, not squeezed: at width 2.5 with tiles 1 wide, the
                    // third shows only its left half.
                    e.Quad(x0, y0, x1, y1, 0, 0, (x1 - x0) / ts.x, (y1 - y0) / ts.y);
                }
            }
        }
    }
    list.EndItem();
}

}  // namespace engine
