#pragma once
#include <string>
#include <string_view>

namespace engine::Text {

/// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Width of a line in em (font sizes) as a layout without a font estimates it: the Regular face's
/// own advances for ASCII, Hangul and CJK at their fixed widths, 0.56 for anything else. For
/// layouts and bounds known headless, which the drawn glyphs must match.
float EstimateWidthEm(std::u32string_view text);

}  // namespace engine::Text
