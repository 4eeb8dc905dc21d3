/*
 * Blends colours and converts them between RGB and HSV. Both conversions take hue as a fraction of
 * the turn, so the result of one feeds the other; alpha is not carried through HSV and comes back
 * as 1.
 */
#include "engine/core/Color.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.hpp"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // A grey has no hue; leaving here also avoids dividing by zero below.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hh;
    // Orange (1, 0.5, 0) has d 1 and hh 0.5, so h is about 0.083.
    if (mx == c.r)
        hh = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g)
        hh = (c.b - c.r) / d + 2.0f;
    else
        hh = (c.r - c.g) / d + 4.0f;
    h = hh / 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out{v, v, v, 1.0f};
    if (s > 0.0f) {
        // Hue wraps: 1.25 becomes 0.25, so hh is 1.5, sector 1 with f 0.5; at full s and v that
        // gives (0.5, 1, 0).
        float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
        int i = static_cast<int>(std::floor(hh)) % 6;
        float f = hh - std::floor(hh);
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (i) {
            case 0: out = {v, t, p}; break;
            case 1: out = {q, v, p}; break;
            case 2: out = {p, v, t}; break;
            case 3: out = {p, q, v}; break;
            case 4: out = {t, p, v}; break;
            default: out = {v, p, q}; break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

}  // namespace engine
