/*
 * Turns one line of text into a single draw item. Submit leaves out text that would show nothing,
 * then pairs the sort item with a TextRun that still carries the string, so choosing glyphs is
 * left to the backend. The bounds rest on an estimated width, cached against the last measured
 * string.
 */
#include "engine/render/WorldText.hpp"

#include <algorithm>

#include "engine/render/Text.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

float WorldText::WidthEm() const {
    // text is a public field without a setter, so a change is noticed by comparing. The initial
    // empty copy matches empty text, whose width stays 0.
    if (measured_ != text) {
        measured_ = text;
        widthEm_ = Text::EstimateWidthEm(Text::DecodeUtf8(text));
    }
    return widthEm_;
}

Rect WorldText::bounds() const {
    const float w = WidthEm() * fontSize, h = kLineHeightEm * fontSize;
    // x0 is the left edge relative to the anchor: with w = 4, Left gives 0, Center -2 and Right
    // -4.
    const float x0 = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? -w * 0.5f : -w;
    const Transform::Affine& m = transform()->worldMatrix();
    Vec2 c[4] = {m.Apply({x0, -h * 0.5f}), m.Apply({x0 + w, -h * 0.5f}), m.Apply({x0 + w, h * 0.5f}),
                 m.Apply({x0, h * 0.5f})};
    float ax = c[0].x, bx = c[0].x, ay = c[0].y, by = c[0].y;
    for (const Vec2& p : c) {
        ax = std::min(ax, p.x);
        bx = std::max(bx, p.x);
        ay = std::min(ay, p.y);
        by = std::max(by, p.y);
    }
    return Rect::MinMax(ax, ay, bx, by);
}

void WorldText::Submit(DrawList& list, const RenderContext& /*ctx*/) {
    if (text.empty() || fontSize <= 0.0f || color.a <= 0.0f) return;
    DrawItem item = MakeItem(DrawKind::Text, transform()->position().z);
    item.bounds = bounds();
    TextRun run;
    run.text = text;
    run.size = fontSize;
    run.matrix = transform()->worldMatrix();
    run.color = color;
    run.outline = outlineColor;
    run.outline.a *= color.a;
    run.outlineEm = outlineEm;
    run.bold = bold;
    run.alignment = alignment;
    list.AddText(item, std::move(run));
}

}  // namespace engine
