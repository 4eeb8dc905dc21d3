#include "engine/render/Text.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

std::string Find(bool bold) {
    if (const char* env = std::getenv("FIGGAN_FONT"); env && *env) {
        if (Readable(env)) return env;
        Log::Warning("FIGGAN_FONT names no readable file: ", env);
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

float EstimateWidthEm(std::u32string_view text) {
    float w = 0.0f;
    for (char32_t c : text) {
        if (c >= 0x1100) {
            w += 1.0f;
        } else if (c == ' ') {
            w += 0.25f;
        } else {
            w += 0.56f;
        }
    }
    return w;
}

}  // namespace engine::Text
