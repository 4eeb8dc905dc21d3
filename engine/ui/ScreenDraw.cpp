/*
 * Turns boxes, crosses and text into items of a draw list, each started from proto_ so that it
 * carries the owner given at construction. Shapes open an item, add vertices and indices, and
 * close it. Text is laid out by Lay, then Emit adds one text item for each visible run; Line and
 * Paragraph share layout_ for this and return the width or height it holds. Measuring and
 * shortening add nothing to the list.
 */
#include "engine/ui/ScreenDraw.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Text.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::ui {

namespace {
constexpr int kCornerSegments = 8;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

TextAnchor AnchorOf(TextAlignment align) {
    switch (align) {
        case TextAlignment::Left: return TextAnchor::MiddleLeft;
        case TextAlignment::Right: return TextAnchor::MiddleRight;
        default: return TextAnchor::MiddleCenter;
    }
}

void Lay(std::string_view text, const Rect& r, float size, TextAnchor anchor, bool wrap, const Color& c,
         TextLayout& out) {
    TextLayoutSettings st;
    st.rect = r;
    st.alignment = anchor;
    st.wrap = wrap;
    // The final false turns tags off, so angle brackets show as written and only newlines are
    // acted on.
    TextLayout::Build(RichText::Parse(text, c, size, false), st, out);
}
}  // namespace

ScreenDraw::ScreenDraw(DrawList& list, const void* owner) : list_(list) { proto_.owner = owner; }

void ScreenDraw::Box(const Rect& r, const Color& c, float radius) {
    if (r.width <= 0.0f || r.height <= 0.0f || c.a <= 0.0f) return;
    // Half the shorter side is the limit at which the corner arcs meet: a box of 100 by 40 asked
    // for 50 gets 20.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    list_.BeginItem(proto_);
    if (radius < 0.5f) {
        DrawVertex* v = list_.AddVertices(4);
        const float xs[4] = {r.xMin(), r.xMax(), r.xMax(), r.xMin()};
        const float ys[4] = {r.yMin(), r.yMin(), r.yMax(), r.yMax()};
        for (int i = 0; i < 4; ++i) {
            v[i].x = xs[i];
            v[i].y = ys[i];
            DrawList::SetColor(v[i], c);
        }
        list_.AddQuad(0);
    } else {
        // A fan from the centre over the outline, each corner a quarter circle.
        constexpr int kPerCorner = kCornerSegments + 1;
        // One centre and nine points for each corner, 37 in all; both ends of an arc are included
        // because the next arc has its own centre.
        DrawVertex* v = list_.AddVertices(1 + 4 * kPerCorner);
        Vec2 mid = r.center();
        v[0].x = mid.x;
        v[0].y = mid.y;
        DrawList::SetColor(v[0], c);
        const Vec2 centres[4] = {{r.xMax() - radius, r.yMin() + radius},
                                 {r.xMax() - radius, r.yMax() - radius},
                                 {r.xMin() + radius, r.yMax() - radius},
                                 {r.xMin() + radius, r.yMin() + radius}};
        int n = 1;
        for (int corner = 0; corner < 4; ++corner) {
            for (int s = 0; s < kPerCorner; ++s) {
                // Corner 0 sweeps from -90 to 0 degrees and each next one starts a quarter turn
                // on, so centres must stay in the order bottom right, top right, top left, bottom
                // left.
                float angle = (static_cast<float>(corner) - 1.0f + static_cast<float>(s) / kCornerSegments) * 0.5f *
                              std::numbers::pi_v<float>;
                v[n].x = centres[corner].x + radius * std::cos(angle);
                v[n].y = centres[corner].y + radius * std::sin(angle);
                DrawList::SetColor(v[n], c);
                ++n;
            }
        }
        const uint32_t outline = 4 * kPerCorner;
        // The modulo closes the outline: the last triangle joins point 36 back to point 1.
        for (uint32_t i = 0; i < outline; ++i) list_.AddTriangle(0, 1 + i, 1 + (i + 1) % outline);
    }
    list_.EndItem();
}

void ScreenDraw::Cross(const Rect& r, float thickness, const Color& c) {
    if (r.width <= 0.0f || r.height <= 0.0f || thickness <= 0.0f || c.a <= 0.0f) return;
    list_.BeginItem(proto_);
    const Vec2 corners[2][2] = {{{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}},
                                {{r.xMin(), r.yMax()}, {r.xMax(), r.yMin()}}};
    for (const auto& bar : corners) {
        Vec2 along = bar[1] - bar[0];
        float len = along.magnitude();
        if (len <= 0.0f) continue;
        // This is along turned a quarter and scaled to half the thickness: for a 30 by 40 box and
        // thickness 10, len is 50 and side is (-4, 3), which is 5 long.
        Vec2 side = Vec2(-along.y, along.x) * (0.5f * thickness / len);
        // Pull the ends in so that the bar's square caps stay inside r.
        Vec2 inset = along * (0.5f * thickness / len);
        Vec2 a = bar[0] + inset, b = bar[1] - inset;
        const uint32_t base = list_.localVertexCount();
        DrawVertex* v = list_.AddVertices(4);
        const Vec2 pts[4] = {a - side, b - side, b + side, a + side};
        for (int i = 0; i < 4; ++i) {
            v[i].x = pts[i].x;
            v[i].y = pts[i].y;
            DrawList::SetColor(v[i], c);
        }
        list_.AddQuad(base);
    }
    list_.EndItem();
}

float ScreenDraw::Line(std::string_view text, float x, float y, float size, const Color& c, TextAlignment align) {
    Lay(text, Rect(x, y, 0.0f, 0.0f), size, AnchorOf(align), false, c, layout_);
    Emit(layout_);
    return layout_.width;
}

float ScreenDraw::Paragraph(std::string_view text, const Rect& r, float size, const Color& c, TextAnchor anchor) {
    // Only the column of the anchor counts: the lines start at the top.
    const TextAnchor top = static_cast<TextAnchor>(static_cast<int>(anchor) % 3);
    Lay(text, r, size, top, true, c, layout_);
    Emit(layout_);
    return layout_.height;
}

float ScreenDraw::ParagraphHeight(std::string_view text, float width, float size) {
    TextLayout l;
    Lay(text, Rect(0.0f, 0.0f, width, 0.0f), size, TextAnchor::UpperLeft, true, Color::white(), l);
    return l.height;
}

std::string ScreenDraw::Fit(std::string_view text, float size, float width) {
    auto widthOf = [&](std::string_view s) { return TextLayout::MeasureWidth(engine::Text::DecodeUtf8(s), size); };
    if (text.empty() || widthOf(text) <= width) return std::string(text);
    // Cut at character starts only, so that the UTF-8 stays whole.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    auto cut = [&](size_t n) { return std::string(text.substr(0, starts[n])) + std::string(kEllipsis); };
    // The starting hi is never passed to cut, where it would index past starts. With five
    // characters of which two fit, m is 2 and then 3, leaving lo at 2. If not even one fits, lo
    // stays 0 and the ellipsis stands alone, its own width unchecked.
    size_t lo = 0, hi = starts.size();  // cut(lo) is the best known to fit; cut(hi) is too wide
    while (hi - lo > 1) {
        size_t m = (lo + hi) / 2;
        if (widthOf(cut(m)) <= width) {
            lo = m;
        } else {
            hi = m;
        }
    }
    return cut(lo);
}

void ScreenDraw::Emit(const TextLayout& layout) {
    for (const TextLayout::Run& run : layout.runs) {
        if (run.color.a <= 0.0f || run.text.empty()) continue;
        DrawItem item = proto_;
        item.kind = DrawKind::Text;
        item.texture = DrawTexture::Text;
        // run.y is the middle of the line, so the bounds reach half a line height above and below
        // it.
        const float half = run.size * 0.5f * TextLayout::kLineHeightEm;
        item.bounds = Rect(run.x, run.y - half, run.width, 2.0f * half);
        TextRun tr;
        tr.text = run.text;
        tr.size = run.size;
        tr.matrix = {1.0f, 0.0f, 0.0f, 1.0f, run.x, run.y};
        tr.color = run.color;
        // The layout has already put run.x at the run's left edge for whatever anchor was asked.
        tr.alignment = TextAlignment::Left;
        list_.AddText(item, std::move(tr));
    }
}

}  // namespace engine::ui
