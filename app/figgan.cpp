// The desktop game.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "core/GameWorld.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/sdl/DesktopDriver.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/sdl/GlyphCache.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/ui/TextLayout.hpp"

int main(int argc, char** argv) {
    if (argc > 1) {
        std::fprintf(stderr, "figgan: takes no arguments (got '%s'); the game keeps its settings itself\n", argv[1]);
        return 2;
    }
    if (std::string missing = engine::Paths::CheckContentDir(); !missing.empty()) {
        std::fprintf(stderr, "figgan: %s\n", missing.c_str());
        return 1;
    }
    if (const engine::ContentErrors errors = game::CheckContentQuietly(); !errors.empty()) {
        std::fprintf(stderr, "figgan: the content has %zu error(s):\n%s\n", errors.size(), errors.Joined().c_str());
        return 1;
    }
    engine::Log::OpenFile(engine::Paths::DataDir() + "/figgan.log");

    engine::DesktopDriver driver;
    if (!driver.Open("Figgan Quendril")) {
        std::fprintf(stderr,
                     "figgan: %s.\nThe desktop game needs a display. Without one, run the headless game instead:\n"
                     "  build/default/figgan-sim --seconds 30 --seed 1\n",
                     driver.error().c_str());
        return 1;
    }
    engine::PlayerPrefs::OpenDefault();
    engine::SdlBackend backend(driver.renderer());
    // UI text measures with the font it is drawn in, so that inline colour runs line up; set
    // before the scene lays out any text. Headless runs keep the estimate, which is deterministic.
    if (backend.glyphs().ok()) {
        engine::ui::TextLayout::SetMeasure([&backend](std::u32string_view text, float fontSize) {
            return backend.glyphs().MeasureAt(text, fontSize);
        });
    }
    // The desktop game is not a replay: seed from the clock.
    game::GameWorld world({.seed = static_cast<uint64_t>(std::time(nullptr)), .headless = false});
    world.render().SetBackend(&backend);
    driver.Run(world.loop());
    world.render().SetBackend(nullptr);
    engine::ui::TextLayout::SetMeasure(nullptr);
    return 0;
}
