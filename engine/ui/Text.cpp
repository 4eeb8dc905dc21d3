/*
 * Turns a string into a cached TextLayout and draws it as text runs and sprite quads. MakeKey
 * collects the inputs and Layout parses and places them, but only when the key differs from the
 * one stored with the last result. Populate takes that layout and maps each run and quad through
 * the draw matrix into the context's list.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// Whatever Layout reads has to be reflected here, or a cached result outlives the change. The
// colour belongs in it because the runs store their colours; font does not, since only Populate
// reads it.
Text::Key Text::MakeKey(bool wrap) const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    return {text,      fontSize, lineSpacing, characterSpacing, r.width,           r.height,
            alignment, wrap,     richText,    drawColor(),      spriteSheet.size()};
}

void Text::Layout(const Key& key, TextLayout& out) const {
    TextLayoutSettings st;
    st.rect = rectTransform() ? rectTransform()->rect() : Rect{};
    st.alignment = key.alignment;
    st.wrap = key.wrap;
    st.lineSpacing = key.lineSpacing;
    st.characterSpacing = key.characterSpacing;
    // A null sprite or one without height counts as square, so its place in the line is kept.
    for (const Sprite* s : spriteSheet) st.spriteAspects.push_back(s && s->size.y > 0 ? s->size.x / s->size.y : 1.0f);
    TextLayout::Build(RichText::Parse(key.text, key.color, key.fontSize, key.rich), st, out);
}

const TextLayout& Text::layout() const {
    Key k = MakeKey(horizontalOverflow == HorizontalWrapMode::Wrap);
    if (!hasLayout_ || !(k == key_)) {
        key_ = k;
        Layout(k, layout_);
        hasLayout_ = true;
    }
    return layout_;
}

float Text::preferredWidth() const {
    Key k = MakeKey(false);
    if (!hasPreferred_ || !(k == preferredKey_)) {
        // Built into a temporary with a key of its own, because the unwrapped layout would
        // otherwise push out the wrapped one that layout() keeps.
        TextLayout l;
        Layout(k, l);
        preferredKey_ = k;
        preferredWidth_ = l.width;
        hasPreferred_ = true;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const { return layout().height; }

void Text::Populate(const UIDrawContext& ctx) {
    if (text.empty() || drawColor().a <= 0.0f) return;
    const TextLayout& l = layout();
    const Transform::Affine m = DrawMatrix(ctx);
    // The square root of the area factor: a uniform scale of 2 has determinant 4 and gives 2.
    // Rotation leaves it unchanged, and fabs covers mirroring.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    for (const TextLayout::Run& run : l.runs) {
        if (run.color.a <= 0.0f) continue;
        DrawItem item = ctx.proto;
        // Half a line height to either side of the middle: 14.5 units at size 20. A mirrored
        // matrix can swap the two corners, hence the min and max below.
        Vec2 a = m.Apply({run.x, run.y - run.size * 0.5f * TextLayout::kLineHeightEm});
        Vec2 b = m.Apply({run.x + run.width, run.y + run.size * 0.5f * TextLayout::kLineHeightEm});
        item.bounds = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        TextRun tr;
        tr.text = run.text;
        tr.size = run.size * scale;
        tr.bold = font.find("Bold") != std::string::npos;
        Transform::Affine at = m;
        Vec2 o = m.Apply({run.x, run.y});
        // The run's own scale is in size; the matrix keeps rotation and mirroring only.
        if (scale > 0.0f) {
            at.a /= scale;
            at.b /= scale;
            at.c /= scale;
            at.d /= scale;
        }
        at.tx = o.x;
        at.ty = o.y;
        tr.matrix = at;
        tr.color = run.color;
        // The layout has already applied the alignment, so each run simply starts at its own left
        // end.
        tr.alignment = TextAlignment::Left;
        ctx.list->AddText(item, std::move(tr));
    }
    for (const TextLayout::SpriteQuad& q : l.sprites) {
        if (q.sprite >= static_cast<int>(spriteSheet.size()) || !spriteSheet[q.sprite] || q.color.a <= 0.0f) continue;
        const Sprite* s = spriteSheet[q.sprite];
        DrawItem item = ctx.proto;
        item.kind = DrawKind::Sprite;
        item.sprite = s;
        // For texturePixels, the quad's height is divided by the sprite's share of the texture: 32
        // pixels showing a uv height of 0.25 means a whole texture 128 pixels high.
        item.texture = DrawTexture::Sprite;
        // The quad's height on screen: local units through the canvas (not the render world,
        // which `scale` includes) times screen pixels per canvas unit.
        item.texturePixels =
            q.rect.height * std::fabs(transform()->lossyScale().y) * ctx.pixelsPerUnit / std::max(s->uv.height, 1e-4f);
        ctx.list->BeginItem(item);
        // Read before the vertices are added, so that it is the index of the first of the four.
        uint32_t base = ctx.list->localVertexCount();
        DrawVertex* v = ctx.list->AddVertices(4);
        const float xs[4] = {q.rect.xMin(), q.rect.xMax(), q.rect.xMax(), q.rect.xMin()};
        const float ys[4] = {q.rect.yMin(), q.rect.yMin(), q.rect.yMax(), q.rect.yMax()};
        const float us[4] = {s->uv.x, s->uv.xMax(), s->uv.xMax(), s->uv.x};
        // The bottom corners take uv.yMax and the top ones uv.y, because v runs against the y
        // axis.
        const float vs[4] = {s->uv.yMax(), s->uv.yMax(), s->uv.y, s->uv.y};
        for (int i = 0; i < 4; ++i) {
            Vec2 p = m.Apply({xs[i], ys[i]});
            v[i].x = p.x;
            v[i].y = p.y;
            v[i].u = us[i];
            v[i].v = vs[i];
            DrawList::SetColor(v[i], q.color);
        }
        ctx.list->AddQuad(base);
        ctx.list->EndItem();
    }
}

}  // namespace engine::ui
