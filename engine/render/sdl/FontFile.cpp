#include "engine/render/sdl/FontFile.hpp"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/ContentFile.hpp"
#include "engine/core/Log.hpp"

namespace engine::Text {

namespace {

bool Readable(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The file fontconfig picks for a fixed pattern, when it is a Noto CJK one: fontconfig falls back
// to any font, and only that family has every glyph the game's text needs.
std::string Match(FcConfig* config, const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) return {};
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, wanted, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return path.find("NotoSansCJK") != std::string::npos ? path : std::string();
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

std::string Find(bool bold, FcConfig* config) {
    if (const char* env = std::getenv("FIGGAN_FONT"); env && *env) {
        const std::string problem = FontFileProblem(env);
        if (problem.empty()) return env;
        static std::once_flag said;
        std::call_once(said, [&] {
            Log::Warning("FIGGAN_FONT (", env, ") is no usable font: ", problem, "; using the system font instead");
        });
    }
    if (config) {
        std::string fc = Match(config, bold ? "Noto Sans CJK JP:style=Bold" : "Noto Sans CJK JP:style=Regular");
        if (Readable(fc)) return fc;
    }
    const char* known[] = {
        bold ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
             : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    };
    for (const char* k : known) {
        if (Readable(k)) return k;
    }
    if (!bold) Log::Error("no Noto Sans CJK font found; install fonts-noto-cjk or set FIGGAN_FONT");
    return {};
}

struct Paths {
    std::string regular, bold;
};

const Paths& Looked() {
    static const Paths paths = [] {
        // A configuration of its own, freed once both weights are found: the game asks nothing more.
        FcConfig* config = FcInitLoadConfigAndFonts();
        Paths p{Find(false, config), Find(true, config)};
        if (config) FcConfigDestroy(config);
        return p;
    }();
    return paths;
}

}  // namespace

const std::string& FontPath(bool bold) { return bold ? Looked().bold : Looked().regular; }

}  // namespace engine::Text
