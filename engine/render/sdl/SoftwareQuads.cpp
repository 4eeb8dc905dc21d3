/*
 * Draws textured quads straight into the memory of a 32-bit SDL surface, one pixel at a time.
 * FillableQuad tells whether a quad is a parallelogram of one colour; FillQuad relies on that
 * without checking it, so the test comes first. FillQuad turns the corners into a linear map from
 * screen to texel, finds the run of pixels covered in each row and hands it to FillSpan, which
 * reads one unfiltered texel per pixel and has Put tint and blend it. Nothing is kept between
 * calls.
 */
#include "engine/render/sdl/SoftwareQuads.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Close(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// a * b / 255, rounded.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    // Exact rounding without a division, for factors up to 255: 128 * 128 gives t = 16512, then
    // (16512 + 64) >> 8 = 64, and 255 * x gives back x.
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

struct Tint {
    uint32_t r, g, b, a;
};

// The texel tinted: each channel times the tint's.
inline uint32_t Tinted(uint32_t s, const Tint& t) {
    return Mul255(s >> 24, t.a) << 24 | Mul255((s >> 16) & 0xFF, t.r) << 16 | Mul255((s >> 8) & 0xFF, t.g) << 8 |
           Mul255(s & 0xFF, t.b);
}

// Two channels at a time (bits 0-7 and 16-23): (s * sa + d * (255 - sa)) / 255 each.
inline uint32_t MixLanes(uint32_t s, uint32_t d, uint32_t sa) {
    // A lane's sum is at most 255 * 255 + 128 = 65153, which fits its 16 bits, so the low lane
    // never carries into the high one. With s = 200, d = 100 and sa = 128 a lane becomes 150.
    uint32_t t = s * sa + d * (255 - sa) + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// The tinted texel, remembered for the run of equal texels that fills a panel or a stretched picture.
struct TintCache {
    uint32_t texel = 0, tinted = 0;
    bool Holds(uint32_t s) const { return s == texel; }
};

// Pixels are handled with alpha in the top byte, then red, green and blue. Blending uses the alpha
// left after tinting, so a faded tint also fades the picture.
template <QuadBlend kBlend, bool kTinted>
inline void Put(uint32_t& d, uint32_t s, const Tint& tint, TintCache& cache) {
    if constexpr (kTinted) {
        if (!cache.Holds(s)) cache = {s, Tinted(s, tint)};
        s = cache.tinted;
    }
    const uint32_t sa = s >> 24;
    if constexpr (kBlend == QuadBlend::Copy) {
        d = s;
    } else if constexpr (kBlend == QuadBlend::Blend) {
        if (sa == 0) return;
        if (sa == 255) {
            d = s;
            return;
        }
        // Alpha as SDL blends it: sa + da * (255 - sa) / 255, the source's lane taken as 255.
        const uint32_t rb = MixLanes(s & 0x00FF00FFu, d & 0x00FF00FFu, sa);
        const uint32_t ag = MixLanes(((s >> 8) & 0xFFu) | 0x00FF0000u, (d >> 8) & 0x00FF00FFu, sa);
        d = rb | ag << 8;
    } else {
        if (sa == 0) return;
        // Adding saturates at 255 rather than wrapping into the next channel, and the target's own
        // alpha is kept.
        const uint32_t r = std::min(255u, ((d >> 16) & 0xFF) + Mul255((s >> 16) & 0xFF, sa));
        const uint32_t g = std::min(255u, ((d >> 8) & 0xFF) + Mul255((s >> 8) & 0xFF, sa));
        const uint32_t b = std::min(255u, (d & 0xFF) + Mul255(s & 0xFF, sa));
        d = (d & 0xFF000000u) | r << 16 | g << 8 | b;
    }
}

struct Span {
    uint32_t* out;
    int count;
    int32_t u, v, du, dv;  // texel coordinates, 16.16
    int u0, u1, v0, v1;    // texels the quad's picture covers, inclusive
};

template <QuadBlend kBlend, bool kTinted>
void FillSpan(const Span& s, const QuadPicture& pic, const Tint& tint) {
    int32_t u = s.u, v = s.v;
    // Seeded with a real pair, so the cache is valid before the first texel is read.
    TintCache cache{pic.pixels[0], Tinted(pic.pixels[0], tint)};
    // Coordinates move in a straight line: when both ends of the span are inside the picture's
    // part, every texel between is too and needs no clamping (the usual case).
    const int32_t lastU = s.u + s.du * (s.count - 1), lastV = s.v + s.dv * (s.count - 1);
    const auto inside = [&](int32_t a, int lo, int hi) { return (a >> 16) >= lo && (a >> 16) <= hi; };
    // The last coordinate is reached with the same rounded steps as the loop takes, so this test
    // covers their accumulated rounding too. A negative coordinate shifts to a negative texel and
    // falls through to the clamped loop.
    if (inside(u, s.u0, s.u1) && inside(lastU, s.u0, s.u1) && inside(v, s.v0, s.v1) && inside(lastV, s.v0, s.v1)) {
        for (int i = 0; i < s.count; ++i, u += s.du, v += s.dv)
            Put<kBlend, kTinted>(s.out[i], pic.pixels[(v >> 16) * pic.stride + (u >> 16)], tint, cache);
        return;
    }
    for (int i = 0; i < s.count; ++i, u += s.du, v += s.dv) {
        const int tu = std::clamp(u >> 16, s.u0, s.u1);
        const int tv = std::clamp(v >> 16, s.v0, s.v1);
        Put<kBlend, kTinted>(s.out[i], pic.pixels[tv * pic.stride + tu], tint, cache);
    }
}

template <QuadBlend kBlend>
void FillSpan(const Span& s, const QuadPicture& pic, const Tint& tint, bool tinted) {
    if (tinted) {
        FillSpan<kBlend, true>(s, pic, tint);
    } else {
        FillSpan<kBlend, false>(s, pic, tint);
    }
}

// To 16.16 fixed point, rounded to nearest: 1.5 becomes 98304. The clamp comes before the cast
// because converting an out-of-range double to an integer is undefined.
int32_t Fixed(double x) {
    return static_cast<int32_t>(std::clamp(std::floor(x * 65536.0 + 0.5), -2147483647.0, 2147483647.0));
}

}  // namespace

bool FillableQuad(const SDL_Vertex* v) {
    const float span =
        std::max({std::fabs(v[0].position.x - v[2].position.x), std::fabs(v[0].position.y - v[2].position.y),
                  std::fabs(v[1].position.x - v[3].position.x), std::fabs(v[1].position.y - v[3].position.y), 1.0f});
    const float at = span * 1e-3f, uvAt = 1e-4f;
    return Close(v[0].position.x + v[2].position.x, v[1].position.x + v[3].position.x, at) &&
           Close(v[0].position.y + v[2].position.y, v[1].position.y + v[3].position.y, at) &&
           Close(v[0].tex_coord.x + v[2].tex_coord.x, v[1].tex_coord.x + v[3].tex_coord.x, uvAt) &&
           Close(v[0].tex_coord.y + v[2].tex_coord.y, v[1].tex_coord.y + v[3].tex_coord.y, uvAt) &&
           SameColour(v[0].color, v[1].color) && SameColour(v[0].color, v[2].color) &&
           SameColour(v[0].color, v[3].color);
}

void FillQuad(SDL_Surface* target, const SDL_Rect& clip, const QuadPicture& pic, const SDL_Vertex* v, QuadBlend blend) {
    if (!target || !pic.pixels || pic.width <= 0 || pic.height <= 0 || target->format->BytesPerPixel != 4) return;
    // Limiting the clip to the surface here is what keeps the row loop's writes within its pixels.
    const int cx0 = std::max(clip.x, 0), cy0 = std::max(clip.y, 0);
    const int cx1 = std::min(clip.x + clip.w, target->w), cy1 = std::min(clip.y + clip.h, target->h);
    if (cx0 >= cx1 || cy0 >= cy1) return;

    // Screen to texel, affine: texel = t0 + a * (texel along 0-1) + b * (texel along 0-3), where
    // the screen point is p0 + a * (p1 - p0) + b * (p3 - p0).
    const double px = v[0].position.x, py = v[0].position.y;
    const double e1x = v[1].position.x - px, e1y = v[1].position.y - py;
    const double e2x = v[3].position.x - px, e2y = v[3].position.y - py;
    const double det = e1x * e2y - e1y * e2x;
    // det is the quad's signed area: near zero there is nothing to fill and the divisions below
    // would blow up. A mirrored quad has a negative det and maps just as well.
    if (std::fabs(det) < 1e-6) return;
    const double w = pic.width, h = pic.height;
    const double t0u = v[0].tex_coord.x * w, t0v = v[0].tex_coord.y * h;
    const double t1u = (v[1].tex_coord.x - v[0].tex_coord.x) * w, t1v = (v[1].tex_coord.y - v[0].tex_coord.y) * h;
    const double t2u = (v[3].tex_coord.x - v[0].tex_coord.x) * w, t2v = (v[3].tex_coord.y - v[0].tex_coord.y) * h;
    // da/dx, da/dy, db/dx, db/dy.
    const double adx = e2y / det, ady = -e2x / det, bdx = -e1y / det, bdy = e1x / det;
    // Texels moved per screen pixel. A 32-texel picture drawn upright 64 pixels wide has t1u = 32
    // and adx = 1/64, so dudx = 0.5 and each texel fills two pixels.
    const double dudx = t1u * adx + t2u * bdx, dudy = t1u * ady + t2u * bdy;
    const double dvdx = t1v * adx + t2v * bdx, dvdy = t1v * ady + t2v * bdy;
    const double uAt0 = t0u - dudx * px - dudy * py, vAt0 = t0v - dvdx * px - dvdy * py;

    // The texels the quad's own picture covers: a sprite sheet's neighbours never bleed in.
    float umin = v[0].tex_coord.x, umax = umin, vmin = v[0].tex_coord.y, vmax = vmin;
    float ymin = v[0].position.y, ymax = ymin;
    for (int i = 1; i < 4; ++i) {
        umin = std::min(umin, v[i].tex_coord.x), umax = std::max(umax, v[i].tex_coord.x);
        vmin = std::min(vmin, v[i].tex_coord.y), vmax = std::max(vmax, v[i].tex_coord.y);
        ymin = std::min(ymin, v[i].position.y), ymax = std::max(ymax, v[i].position.y);
    }
    Span span{};
    // The 1e-3 nudges absorb rounding in the texture coordinates: 0.25 to 0.5 of a 64-texel sheet
    // gives texels 16 to 31, even if the end comes out as 32.0001. The lower bound of u1 keeps at
    // least one texel in range.
    span.u0 = std::clamp(static_cast<int>(std::floor(umin * w + 1e-3)), 0, pic.width - 1);
    span.u1 = std::clamp(static_cast<int>(std::ceil(umax * w - 1e-3)) - 1, span.u0, pic.width - 1);
    span.v0 = std::clamp(static_cast<int>(std::floor(vmin * h + 1e-3)), 0, pic.height - 1);
    span.v1 = std::clamp(static_cast<int>(std::ceil(vmax * h - 1e-3)) - 1, span.v0, pic.height - 1);
    span.du = Fixed(dudx);
    span.dv = Fixed(dvdx);

    const SDL_Color c = v[0].color;
    const Tint tint{c.r, c.g, c.b, c.a};
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    // With zero alpha, blending and adding leave the target as it is; copying still has to write
    // its pixels.
    if (blend != QuadBlend::Copy && c.a == 0) return;

    // Rows whose pixel centres the quad covers; in each, the pixels whose centres lie in it.
    const int y0 = std::max(cy0, static_cast<int>(std::ceil(ymin - 0.5f)));
    const int y1 = std::min(cy1, static_cast<int>(std::ceil(ymax - 0.5f)));
    auto* rows = static_cast<uint8_t*>(target->pixels);
    for (int y = y0; y < y1; ++y) {
        const double yc = y + 0.5;
        double xl = 1e30, xr = -1e30;
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint& a = v[i].position;
            const SDL_FPoint& b = v[(i + 1) % 4].position;
            // Each edge includes its upper end and excludes its lower one, so a corner exactly on
            // the row's centre is not missed. Level edges never cross, which keeps the division
            // below from being by zero.
            const bool crosses = (a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y);
            if (!crosses) continue;
            const double x = a.x + (yc - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (xl > xr) continue;
        const int x0 = std::max(cx0, static_cast<int>(std::ceil(xl - 0.5)));
        const int x1 = std::min(cx1, static_cast<int>(std::ceil(xr - 0.5)));
        if (x0 >= x1) continue;
        // pitch counts bytes, so the row offset is applied before the cast to pixels.
        span.out = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * target->pitch) + x0;
        span.count = x1 - x0;
        // Computed afresh from the doubles at the first pixel's centre, so the rounding of the
        // fixed-point steps does not build up from row to row.
        span.u = Fixed(uAt0 + dudx * (x0 + 0.5) + dudy * yc);
        span.v = Fixed(vAt0 + dvdx * (x0 + 0.5) + dvdy * yc);
        switch (blend) {
            case QuadBlend::Copy: FillSpan<QuadBlend::Copy>(span, pic, tint, tinted); break;
            case QuadBlend::Blend: FillSpan<QuadBlend::Blend>(span, pic, tint, tinted); break;
            case QuadBlend::Add: FillSpan<QuadBlend::Add>(span, pic, tint, tinted); break;
        }
    }
}

}  // namespace engine
