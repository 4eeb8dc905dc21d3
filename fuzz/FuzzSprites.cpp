// The sprite table, beside one small SVG it may name.
#include "engine/render/SpriteLibrary.hpp"
#include "fuzz/FuzzInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const auto& dir = fuzz::ScratchDir();
    // The picture has fixed contents, so it is written once per process, while sprites.json is
    // rewritten for each input.
    static const bool svg = [&dir] {
        fuzz::WriteFile(dir / "a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)");
        return true;
    }();
    (void)svg;
    fuzz::WriteFile(dir / "sprites.json", fuzz::Text(data, size));
    engine::ContentErrors errors;
    engine::SpriteLibrary::Load(dir.string(), errors);
    // Load fills static state, so it is cleared before the next input.
    engine::SpriteLibrary::Clear();
    return 0;
}
