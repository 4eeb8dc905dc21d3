#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::ui {

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// What a layout needs besides the spans. Lengths in canvas units.
struct TextLayoutSettings {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    /// Added after each character and inline sprite, in hundredths of the font size.
    float characterSpacing = 0.0f;
    /// Width over height of each sprite of the sheet; missing entries count as square.
    std::vector<float> spriteAspects;
};

/// Styled text placed in lines: runs of characters (left end on the line's middle) and sprites.
struct TextLayout {
    struct Run {
        std::string text;
        /// Left end, vertically the middle of its line, in the text's local space.
        float x = 0.0f, y = 0.0f;
        float width = 0.0f;
        float size = 0.0f;
        Color color;
    };
    struct SpriteQuad {
        int sprite = -1;
        Rect rect;
        Color color;
    };
    std::vector<Run> runs;
    std::vector<SpriteQuad> sprites;
    std::vector<float> lineWidths;
    /// Width of the widest line as laid out, and the height of all lines.
    float width = 0.0f;
    float height = 0.0f;

    /// Line height as a multiple of the font size (Noto Sans CJK).
    static constexpr float kLineHeightEm = 1.45f;

    /// Lays out spans; with characterSpacing not 0 every character becomes its own run, so that
    /// the spacing survives drawing.
    static void Build(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings, TextLayout& out);

    /// Width of a line of characters at a font size, in the units of the size. Headless it is the
    /// drawing estimate; a platform with a real font may set its own measure (null restores the
    /// estimate).
    using Measure = std::function<float(std::u32string_view text, float fontSize)>;
    static void SetMeasure(Measure m);
    static float MeasureWidth(std::u32string_view text, float fontSize);
};

}  // namespace engine::ui
