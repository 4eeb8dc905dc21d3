#include "engine/render/Text.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/ContentFile.hpp"
#include "engine/core/Log.hpp"

namespace engine::Text {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t extra;
        char32_t cp;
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
        bool ok = i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

bool Readable(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The command line is fixed text: nothing from outside reaches the shell.
std::string FcMatch(const char* pattern) {
    std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    // fc-match falls back to any font; only a Noto CJK file will do.
    return out.find("NotoSansCJK") != std::string::npos ? out : std::string();
}

// Empty when path looks like a font file: a regular one that starts as TrueType, OpenType or a
// collection of them starts. A loaded font that then turned out no font would draw no text at all.
std::string FontFileProblem(const std::string& path) {
    std::string head;
    if (std::string why = ReadContentHead(path, 4, head); !why.empty()) return why;
    if (head.size() < 4) return "is too short to be a font";
    static constexpr std::string_view kTags[] = {std::string_view("\x00\x01\x00\x00", 4), "OTTO", "true", "ttcf"};
    for (std::string_view tag : kTags) {
        if (head == tag) return {};
    }
    return "is not a TrueType or OpenType font";
}

std::string Find(bool bold) {
    if (const char* env = std::getenv("FIGGAN_FONT"); env && *env) {
        const std::string problem = FontFileProblem(env);
        if (problem.empty()) return env;
        static std::once_flag said;
        std::call_once(said, [&] { Log::Warning("FIGGAN_FONT (", env, ") is no usable font: ", problem, "; using the system font instead"); });
    }
    std::string fc = FcMatch(bold ? "Noto Sans CJK JP:style=Bold" : "Noto Sans CJK JP:style=Regular");
    if (Readable(fc)) return fc;
    const char* known[] = {
        bold ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc" : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    };
    for (const char* k : known) {
        if (Readable(k)) return k;
    }
    Log::Error("no Noto Sans CJK font found; install fonts-noto-cjk or set FIGGAN_FONT");
    return {};
}

}  // namespace

const std::string& FontPath(bool bold) {
    static const std::string regular = Find(false);
    static std::string boldPath;
    static bool boldLooked = false;
    if (!bold) return regular;
    if (!boldLooked) {
        boldLooked = true;
        boldPath = Find(true);
    }
    return boldPath;
}

namespace {

// Advances of Noto Sans CJK Regular for U+0020..U+007E, in thousandths of an em, so that a layout
// made without the font puts runs and inline sprites where the drawn glyphs end.
constexpr short kAsciiAdvance[95] = {
    224, 323, 474, 555, 555, 921, 680, 278, 338, 338, 467, 555, 278, 347, 278, 392,
    555, 555, 555, 555, 555, 555, 555, 555, 555, 555, 278, 278, 555, 555, 555, 474,
    946, 608, 657, 638, 688, 589, 552, 689, 728, 293, 535, 646, 543, 812, 723, 742,
    633, 742, 635, 596, 599, 721, 575, 878, 573, 531, 603, 338, 392, 338, 555, 559,
    606, 563, 618, 510, 620, 554, 325, 564, 607, 275, 275, 552, 284, 926, 610, 606,
    620, 620, 388, 468, 377, 607, 521, 802, 498, 521, 475, 338, 270, 338, 555,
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
