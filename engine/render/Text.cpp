/*
 * Decodes UTF-8 into code points and estimates the width of such text from a fixed table and
 * per-range widths, without a font. Neither function keeps state between calls.
 */
#include "engine/render/Text.hpp"

namespace engine::Text {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t extra;
        char32_t cp;
        // The lead byte's high bits give the number of bytes that follow, its low bits the start
        // of the value. For C3 A9, extra is 1 and cp starts at 3; the second byte adds 0x29,
        // giving U+00E9.
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text, or the loop would read past its
        // end.
        bool ok = i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character after it survives: E2 41 gives
            // U+FFFD, then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

// Advances of Noto Sans CJK Regular for U+0020..U+007E, in thousandths of an em, so that a layout
// made without the font puts runs and inline sprites where the drawn glyphs end.
constexpr short kAsciiAdvance[95] = {
    224, 323, 474, 555, 555, 921, 680, 278, 338, 338, 467, 555, 278, 347, 278, 392, 555, 555, 555,
    555, 555, 555, 555, 555, 555, 555, 278, 278, 555, 555, 555, 474, 946, 608, 657, 638, 688, 589,
    552, 689, 728, 293, 535, 646, 543, 812, 723, 742, 633, 742, 635, 596, 599, 721, 575, 878, 573,
    531, 603, 338, 392, 338, 555, 559, 606, 563, 618, 510, 620, 554, 325, 564, 607, 275, 275, 552,
    284, 926, 610, 606, 620, 620, 388, 468, 377, 607, 521, 802, 498, 521, 475, 338, 270, 338, 555,
};

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

}  // namespace

float EstimateWidthEm(std::u32string_view text) {
    float w = 0.0f;
    for (char32_t c : text) {
        if (c >= 0x20 && c <= 0x7E) {
            w += static_cast<float>(kAsciiAdvance[c - 0x20]) * 0.001f;
        } else if (IsHangul(c)) {
            w += 0.92f;
        } else if (c >= 0x1100) {
            w += 1.0f;
        } else {
            w += 0.56f;
        }
    }
    return w;
}

}  // namespace engine::Text
