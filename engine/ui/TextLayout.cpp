/*
 * Breaks styled spans into lines and places them in a rectangle. Build flattens the spans into
 * atoms (a character, a sprite or a line break), groups the atoms into lines, adds up the line
 * heights, and only then emits runs and sprites, since middle and lower alignment need the total
 * height first. Widths come from MeasureWidth, which uses one measure shared by the whole program.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>

#include "engine/render/Text.hpp"

namespace engine::ui {

namespace {

// Layouts that are already built keep their old widths when the measure changes; only a new Build
// sees it.
TextLayout::Measure& CustomMeasure() {
    static TextLayout::Measure m;
    return m;
}

// Writes one to four bytes by the size of the code point: U+00E9 becomes C3 A9, with the top bits
// in the lead byte and six bits in each byte after it.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// advance includes spacing, and spacing is also kept apart so that it can be taken off at a line's
// end and from a drawn width. A line break carries a size to give an empty line its height.
struct Atom {
    char32_t ch = 0;  // 0 for a sprite
    int sprite = -1;
    bool lineBreak = false;
    float advance = 0.0f;  // including the spacing after it
    float spacing = 0.0f;
    float size = 0.0f;
    Color color;
    // Index of the source span; neighbours from the same span share colour and size, so they can
    // share a run.
    int span = 0;
};

}  // namespace

void TextLayout::SetMeasure(Measure m) { CustomMeasure() = std::move(m); }

float TextLayout::MeasureWidth(std::u32string_view text, float fontSize) {
    if (const Measure& m = CustomMeasure()) return m(text, fontSize);
    return engine::Text::EstimateWidthEm(text) * fontSize;
}

void TextLayout::Build(const std::vector<RichSpan>& spans, const TextLayoutSettings& st, TextLayout& out) {
    // The caller may pass a layout it used before, so the old content has to go first.
    out.runs.clear();
    out.sprites.clear();
    out.lineWidths.clear();
    out.width = out.height = 0.0f;

    std::vector<Atom> atoms;
    float baseSize = spans.empty() ? 0.0f : spans.front().size;
    for (size_t s = 0; s < spans.size(); ++s) {
        const RichSpan& sp = spans[s];
        // A setting of 5 at size 20 adds 1 unit.
        const float spacing = st.characterSpacing * 0.01f * sp.size;
        if (sp.kind == RichSpan::Kind::LineBreak) {
            Atom a;
            a.lineBreak = true;
            a.size = sp.size;
            atoms.push_back(a);
        } else if (sp.kind == RichSpan::Kind::Sprite) {
            Atom a;
            a.sprite = sp.sprite;
            a.size = sp.size;
            float aspect = sp.sprite < static_cast<int>(st.spriteAspects.size()) ? st.spriteAspects[sp.sprite] : 1.0f;
            a.spacing = spacing;
            a.advance = sp.size * aspect + spacing;
            a.color = sp.color;
            a.span = static_cast<int>(s);
            atoms.push_back(a);
        } else {
            for (char32_t c : engine::Text::DecodeUtf8(sp.text)) {
                Atom a;
                a.ch = c;
                a.size = sp.size;
                a.spacing = spacing;
                // Each character is measured alone, so a line's width is a plain sum without
                // kerning.
                a.advance = MeasureWidth(std::u32string_view(&c, 1), sp.size) + spacing;
                a.color = sp.color;
                a.span = static_cast<int>(s);
                atoms.push_back(a);
            }
        }
    }

    // Lines as [begin, end) of atoms, greedy at the last break chance.
    struct Line {
        size_t begin, end;
        float width, size;
    };
    std::vector<Line> lines;
    const float maxWidth = st.rect.width;
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0.0f;
        for (size_t i = b; i < e; ++i) w += atoms[i].advance;
        // No spacing after the last character of a line.
        if (e > b) w -= atoms[e - 1].spacing;
        return w;
    };
    // chance is the index of the atom that would start the next line, not of the one before the
    // break.
    size_t begin = 0, chance = 0;
    bool hasChance = false;
    // Runs one step past the last atom to close the final line. Text without atoms therefore still
    // yields one empty line.
    for (size_t i = 0; i <= atoms.size(); ++i) {
        if (i == atoms.size() || atoms[i].lineBreak) {
            lines.push_back({begin, i, 0.0f, 0.0f});
            begin = i + 1;
            hasChance = false;
            continue;
        }
        const Atom& a = atoms[i];
        // i > begin leaves at least one atom on each wrapped line, however narrow the rectangle.
        // The small tolerance keeps text from wrapping in a rectangle of exactly its own width
        // through rounding.
        if (st.wrap && i > begin && widthOf(begin, i + 1) > maxWidth + 1e-3f) {
            // With widths of 1 and a limit of 4, "aa bbb" overflows at i = 4 with chance = 3: the
            // line is trimmed to [0, 2) and the next begins at 3. A chance at or before begin
            // would give an empty line, so the cut is then made at i.
            size_t end = hasChance && chance > begin ? chance : i;
            size_t next = end;
            while (end > begin && atoms[end - 1].ch == U' ') --end;
            while (next < atoms.size() && atoms[next].ch == U' ') ++next;
            lines.push_back({begin, end, 0.0f, 0.0f});
            begin = next;
            hasChance = false;
        }
        if (a.ch == U' ') {
            chance = i + 1;
            hasChance = true;
        } else if (BreaksAnywhere(a.ch) || (i > begin && BreaksAnywhere(atoms[i - 1].ch))) {
            chance = i;
            hasChance = true;
        }
    }

    float total = 0.0f;
    for (Line& l : lines) {
        l.width = widthOf(l.begin, l.end);
        l.size = 0.0f;
        for (size_t i = l.begin; i < l.end; ++i) l.size = std::max(l.size, atoms[i].size);
        // An empty line takes the size of the break that ends it; an empty last line has none and
        // takes the first span's size.
        if (l.size <= 0.0f) l.size = l.end < atoms.size() && atoms[l.end].lineBreak ? atoms[l.end].size : baseSize;
        total += l.size * kLineHeightEm * st.lineSpacing;
        out.width = std::max(out.width, l.width);
        out.lineWidths.push_back(l.width);
    }
    out.height = total;

    // Relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
    const int col = static_cast<int>(st.alignment) % 3, row = static_cast<int>(st.alignment) / 3;
    const Rect& r = st.rect;
    // Text taller than the rectangle runs out below for the upper row, above for the lower row and
    // on both sides for the middle one.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.yMin() + total;
    const bool perCharacter = st.characterSpacing != 0.0f;
    for (const Line& l : lines) {
        const float h = l.size * kLineHeightEm * st.lineSpacing;
        const float mid = top - h * 0.5f;
        top -= h;
        float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - l.width * 0.5f : r.xMax() - l.width;
        for (size_t i = l.begin; i < l.end; ++i) {
            const Atom& a = atoms[i];
            const float w = a.advance - a.spacing;
            if (a.sprite >= 0) {
                out.sprites.push_back({a.sprite, Rect(x, mid - a.size * 0.5f, w, a.size), a.color});
            } else {
                // A run never crosses a line, a sprite or a span, as its one position, size and
                // colour have to hold for all its characters.
                bool join = !perCharacter && !out.runs.empty() && i > l.begin && atoms[i - 1].sprite < 0 &&
                            atoms[i - 1].span == a.span;
                if (!join) out.runs.push_back({{}, x, mid, 0.0f, a.size, a.color});
                AppendUtf8(out.runs.back().text, a.ch);
                out.runs.back().width = x + w - out.runs.back().x;
            }
            x += a.advance;
        }
    }
}

}  // namespace engine::ui
