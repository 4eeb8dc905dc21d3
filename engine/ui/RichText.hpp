#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"

namespace engine::ui {

/// One piece of styled text: characters, an inline sprite or a line break.
struct RichSpan {
    enum class Kind : uint8_t { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    /// UTF-8, Text spans only.
    std::string text;
    /// Index into the text's sprite sheet, Sprite spans only.
    int sprite = -1;
    Color color;
    /// Font size in canvas units.
    float size = 0.0f;
};

/// The rich-text tags of UI text: <color=name|#rgb|#rrggbb|#rrggbbaa> ... </color>,
/// <size=N|N%> ... </size>, <br> and <sprite=N>; colours and sizes nest. A tag it does not
/// know, or one with a value it cannot read, stays in the text as written; a closing tag with
/// nothing open is dropped. "\n" breaks the line as well.
class RichText final {
public:
    /// Spans of text with the styles in effect; without rich text only line breaks are read.
    static std::vector<RichSpan> Parse(std::string_view text, Color baseColor, float baseSize, bool richText = true);
    /// A colour name (black, blue, cyan, gray, grey, green, lime, magenta, orange, purple, red,
    /// white, yellow) or hex form, optionally quoted. False for anything else.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine::ui
