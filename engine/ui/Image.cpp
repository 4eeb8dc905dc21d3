/*
 * Builds the triangles of a picture: a plain quad, a bordered grid of nine parts or a partial
 * fill. Populate leaves early when nothing would show, adjusts the rectangle, opens one draw item
 * and adds the geometry to it. Apart from the bordered grid, shapes are given to Emitter in
 * fractions from 0 to 1, which it turns into both position and texture coordinates, so a partial
 * fill cuts the picture instead of squeezing it. Radial fills go through RadialFan, which finds
 * its outline with RayToSquare.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

namespace {

// Emits vertices for points given as fractions of the rectangle (and of the sprite's cell).
struct Emitter {
    DrawList& list;
    Transform::Affine m;
    Rect r;
    const Sprite* s;
    Color c;

    uint32_t Vertex(float fx, float fy) {
        // Read before the vertex is added, so it is the index of the new vertex.
        uint32_t at = list.localVertexCount();
        DrawVertex* v = list.AddVertices(1);
        Vec2 p = m.Apply({r.x + fx * r.width, r.y + fy * r.height});
        v->x = p.x;
        v->y = p.y;
        if (s) {
            v->u = s->uv.x + fx * s->uv.width;
            // v grows downward in the picture.
            v->v = s->uv.y + (1.0f - fy) * s->uv.height;
        }
        DrawList::SetColor(*v, c);
        return at;
    }
    void Quad(float fx0, float fy0, float fx1, float fy1) {
        // The corners go round from the lower left, and AddQuad needs only the index of the first
        // because the four are consecutive.
        uint32_t base = Vertex(fx0, fy0);
        Vertex(fx1, fy0);
        Vertex(fx1, fy1);
        Vertex(fx0, fy1);
        list.AddQuad(base);
    }
};

// Where a ray from c at the angle (degrees) leaves the unit square.
Vec2 RayToSquare(Vec2 c, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    // Starts beyond reach; each side the ray heads for can only shorten it, so the nearest side
    // wins.
    float t = 1e9f;
    // A component within 1e-6 of zero counts as parallel to that pair of sides. Otherwise rounding
    // at a right angle, where sine or cosine is not quite zero, could stop a ray at once when c
    // lies on that side.
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0.0f;
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

// A fan from c over the square from start through start + sweep degrees, corners included.
void RadialFan(Emitter& e, Vec2 c, float start, float sweep) {
    if (std::fabs(sweep) < 1e-4f) return;
    // Holds offsets from the start angle: both ends of the sweep and up to four corners, so at
    // most six are used.
    float angles[8];
    int n = 0;
    angles[n++] = 0.0f;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& k : corners) {
        Vec2 d = k - c;
        // A centre lying on this corner has no direction to it, and the fan covers it already.
        if (d.sqrMagnitude() < 1e-10f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Offset along the sweep, measured in its direction.
        float off = sweep > 0 ? Mathf::Repeat(a - start, 360.0f) : Mathf::Repeat(start - a, 360.0f);
        // Corners at either end of the sweep are left out because the end points stand there
        // already. For c in the middle, start 90 and sweep -90, only the upper right corner at
        // offset 45 is kept. The offsets 0, 45 and 90 then give two triangles.
        if (off > 1e-3f && off < std::fabs(sweep) - 1e-3f) angles[n++] = off;
    }
    angles[n++] = std::fabs(sweep);
    // Insertion sort: at most six entries.
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && angles[j - 1] > angles[j]; --j) std::swap(angles[j - 1], angles[j]);
    }
    uint32_t centre = e.Vertex(c.x, c.y);
    uint32_t prev = 0;
    for (int i = 0; i < n; ++i) {
        // Offsets are never negative, so the direction of the sweep is put back here.
        float a = sweep > 0 ? start + angles[i] : start - angles[i];
        Vec2 p = RayToSquare(c, a);
        uint32_t v = e.Vertex(p.x, p.y);
        if (i > 0) e.list.AddTriangle(centre, prev, v);
        prev = v;
    }
}

}  // namespace

// NaN is caught first because comparisons with it are false, so a clamp could let it through.
void Image::SetFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : Mathf::Clamp01(f); }

void Image::Populate(const UIDrawContext& ctx) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = drawColor();
    if (c.a <= 0.0f) return;
    Rect r = rt->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    if (type == ImageType::Filled && fillAmount_ <= 0.0f) return;
    // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so the height becomes 50 and
    // the picture stays centred. Filled images take this path too.
    if (sprite && preserveAspect && type != ImageType::Sliced && sprite->size.x > 0 && sprite->size.y > 0) {
        float aspect = sprite->size.x / sprite->size.y;
        Vec2 ctr = r.center();
        if (r.width / r.height > aspect)
            r.width = r.height * aspect;
        else
            r.height = r.width / aspect;
        r.x = ctr.x - r.width * 0.5f;
        r.y = ctr.y - r.height * 0.5f;
    }

    DrawItem item = ctx.proto;
    item.kind = DrawKind::Sprite;
    if (sprite) {
        item.sprite = sprite;
        item.texture = DrawTexture::Sprite;
        float screenHeight = r.height * std::fabs(transform()->lossyScale().y) * ctx.pixelsPerUnit;
        // The height in pixels the whole texture would have at this scale: a sprite covering a
        // quarter of it and 50 pixels tall on screen gives 200.
        item.texturePixels = screenHeight / std::max(sprite->uv.height, 1e-4f);
    }
    // Opened only after the early returns above, so it is always matched by EndItem at the bottom.
    ctx.list->BeginItem(item);
    Emitter e{*ctx.list, DrawMatrix(ctx), r, sprite, c};

    if (type == ImageType::Sliced && sprite && sprite->border.any() && sprite->unitsPerPixel > 0.0f) {
        // Borders in canvas units: one canvas unit shows one SVG pixel.
        const SpriteBorder& b = sprite->border;
        const float k = 1.0f / sprite->unitsPerPixel;
        float bl = b.left * k, br = b.right * k, bb = b.bottom * k, bt = b.top * k;
        // Borders wider than the rectangle shrink together: 20 and 40 in a width of 30 become 10
        // and 20, with nothing left for the middle.
        if (bl + br > r.width) {
            float f = r.width / (bl + br);
            bl *= f;
            br *= f;
        }
        if (bb + bt > r.height) {
            float f = r.height / (bb + bt);
            bb *= f;
            bt *= f;
        }
        // Cut lines as fractions of the rectangle: borders of 20 and 40 in a width of 200 give 0,
        // 0.1, 0.8 and 1.
        const float xs[4] = {0.0f, bl / r.width, 1.0f - br / r.width, 1.0f};
        const float ys[4] = {0.0f, bb / r.height, 1.0f - bt / r.height, 1.0f};
        const Vec2 ss = sprite->size;
        // Texture cuts come from the border before any shrinking, so a narrowed border still shows
        // its whole picture.
        const float us[4] = {0.0f, b.left / ss.x, 1.0f - b.right / ss.x, 1.0f};
        const float vs[4] = {0.0f, b.bottom / ss.y, 1.0f - b.top / ss.y, 1.0f};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Parts without area are skipped, such as the middle when the borders use up the
                // space or the side of a missing border.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                // Position and texture fractions differ in the borders; emit by hand.
                uint32_t base = e.list.localVertexCount();
                const float px[4] = {xs[i], xs[i + 1], xs[i + 1], xs[i]}, py[4] = {ys[j], ys[j], ys[j + 1], ys[j + 1]};
                const float pu[4] = {us[i], us[i + 1], us[i + 1], us[i]}, pv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
                for (int q = 0; q < 4; ++q) {
                    DrawVertex* v = e.list.AddVertices(1);
                    Vec2 p = e.m.Apply({r.x + px[q] * r.width, r.y + py[q] * r.height});
                    v->x = p.x;
                    v->y = p.y;
                    v->u = sprite->uv.x + pu[q] * sprite->uv.width;
                    v->v = sprite->uv.y + (1.0f - pv[q]) * sprite->uv.height;
                    DrawList::SetColor(*v, c);
                }
                e.list.AddQuad(base);
            }
        }
    } else if (type != ImageType::Filled || fillAmount_ >= 1.0f) {
        e.Quad(0, 0, 1, 1);
    } else {
        const float f = fillAmount_;
        // Angles grow counterclockwise, so a clockwise fill sweeps through negative degrees.
        const float dir = fillClockwise ? -1.0f : 1.0f;
        switch (fillMethod) {
            case FillMethod::Horizontal:
                if (fillOrigin == 1)
                    e.Quad(1.0f - f, 0, 1, 1);
                else
                    e.Quad(0, 0, f, 1);
                break;
            case FillMethod::Vertical:
                if (fillOrigin == 1)
                    e.Quad(0, 1.0f - f, 1, 1);
                else
                    e.Quad(0, 0, 1, f);
                break;
            case FillMethod::Radial360: {
                static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};
                // The mask keeps the index within the table for any integer: 4 acts as 0 and -1 as
                // 3.
                RadialFan(e, {0.5f, 0.5f}, kStart[fillOrigin & 3], dir * f * 360.0f);
                break;
            }
            case FillMethod::Radial180: {
                static constexpr Vec2 kCentre[4] = {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
                // The lowest angle of the half circle that faces into the rectangle from each
                // edge. A clockwise fill starts at the other end, so from the bottom edge it runs
                // from 180 down to 0.
                static constexpr float kLow[4] = {0.0f, 90.0f, 180.0f, 270.0f};
                const int o = fillOrigin & 3;
                RadialFan(e, kCentre[o], fillClockwise ? kLow[o] + 180.0f : kLow[o], dir * f * 180.0f);
                break;
            }
            case FillMethod::Radial90: {
                static constexpr Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                // The same scheme for the quarter circle at a corner: at the upper left it spans
                // 270 to 360, and a clockwise fill starts at 360.
                static constexpr float kLow[4] = {0.0f, 270.0f, 180.0f, 90.0f};
                const int o = fillOrigin & 3;
                RadialFan(e, kCorner[o], fillClockwise ? kLow[o] + 90.0f : kLow[o], dir * f * 90.0f);
                break;
            }
        }
    }
    ctx.list->EndItem();
}

}  // namespace engine::ui
