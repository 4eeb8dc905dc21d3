// The desktop game.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "core/GM.hpp"
#include "engine/core/DataFolderLock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/StartupHeap.hpp"
#include "engine/core/SystemLayer.hpp"
#include "engine/core/sdl/DesktopDriver.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/sdl/GlyphCache.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/ui/TextLayout.hpp"
#include "root/GameWorld.hpp"
#include "root/SimStage.hpp"

namespace {

// Developer tooling: plays a stage straight from the title demo, as the headless runner does.
class StageStarter final : public engine::FrameSystem {
public:
    explicit StageStarter(game::SimStage stage) : stage_(stage) {}
    void PollEvents() override {
        if (started_ || !GM::Get().isStartupDone) return;
        started_ = true;
        stage_.Start();
    }

private:
    game::SimStage stage_;
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    engine::PrepareStartupHeap();
    engine::InstallSdlSystemLayer();
    // The game keeps its settings itself; the one option is a developer's shortcut into a stage.
    std::optional<game::SimStage> stage;
    if (argc == 3 && std::string(argv[1]) == "--stage") {
        std::string error;
        stage = game::SimStage::Parse(argv[2], error);
        if (!stage) {
            std::fprintf(stderr, "figgan: %s\n", error.c_str());
            return 2;
        }
    } else if (argc > 1) {
        std::fprintf(stderr,
                     "figgan: takes no arguments but the developer's --stage NAME (got '%s'); the game keeps its "
                     "settings itself\n",
                     argv[1]);
        return 2;
    }
    if (std::string missing = engine::Paths::CheckContentDir(); !missing.empty()) {
        std::fprintf(stderr, "figgan: %s\n", missing.c_str());
        return 1;
    }
    if (const engine::ContentErrors errors = game::CheckContentQuietly(); !errors.empty()) {
        std::fprintf(stderr, "figgan: the content has %zu error(s):\n%s", errors.size(), errors.Summary().c_str());
        return 1;
    }
    // One game per data folder: a second would keep its own progress and overwrite the first's.
    const std::string dataDir = engine::Paths::DataDir();
    engine::DataFolderLock lock;
    std::string lockProblem;
    const engine::DataFolderLock::Result locked = lock.Acquire(dataDir, lockProblem);
    if (locked == engine::DataFolderLock::Result::Busy) {
        std::fprintf(stderr, "figgan: %s; close that game first (one game per data folder)\n", lockProblem.c_str());
        return 1;
    }
    engine::Log::OpenFile(dataDir + "/figgan.log");
    if (locked != engine::DataFolderLock::Result::Held) engine::Log::Warning("data folder: ", lockProblem);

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
    driver.DrawWith(&backend);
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
    // Sounds are made on their first play; make the rest meanwhile, so that no first play in a
    // fight waits for a synthesis.
    std::jthread warmUp([&sounds = world.sounds()] { sounds.MakeAll(); });
    std::optional<StageStarter> starter;
    if (stage) {
        starter.emplace(*stage);
        world.loop().AddSystem(&*starter);
    }
    driver.Run(world.loop());
    if (starter) world.loop().RemoveSystem(&*starter);
    world.render().SetBackend(nullptr);
    engine::ui::TextLayout::SetMeasure(nullptr);
    return 0;
}
