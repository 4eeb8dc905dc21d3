// Headless runner: simulates the game for a given time and seed and prints one summary line.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/SimBot.hpp"
#include "app/SimOptions.hpp"
#include "app/SimWatch.hpp"
#include "app/SimWav.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "enemies/Enemy500.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/core/HeadlessDriver.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/StartupHeap.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Camera.hpp"
#include "root/GameWorld.hpp"
#include "root/SimStats.hpp"
#ifdef FIGGAN_SIM_DRAWS_FRAMES
#include "engine/render/sdl/FrameCapture.hpp"
#endif
#include "engine/scene/GameObject.hpp"
#include "modes/Mod_BattleShipAttack.hpp"

namespace {
double PeakMegabytes() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

constexpr long long kStartupFrameLimit = 500;

#ifndef FIGGAN_SIM_DRAWS_FRAMES
int RunWithFrames(char** argv) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = argv[0];
    const std::string frames = self.replace_filename("figgan-sim-frames").string();
    std::fflush(nullptr);
    execv(frames.c_str(), argv);
    std::fprintf(stderr, "figgan-sim: drawing frames needs %s: %s\n", frames.c_str(), std::strerror(errno));
    return 1;
}
#endif

// Empty when path can be written: its folder exists and takes new files, and it is not a folder.
std::string UnwritableReason(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (fs::is_directory(p, ec)) return "it is a folder";
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    if (!fs::is_directory(dir, ec)) return "no folder " + dir.string();
    if (fs::exists(p, ec)) return access(p.c_str(), W_OK) == 0 ? "" : "the file is not writable";
    return access(dir.c_str(), W_OK | X_OK) == 0 ? "" : "the folder " + dir.string() + " is not writable";
}
}  // namespace

// The spawns the pool refused, and of which kinds: a pool too small for the fight.
static std::string FailedSpawns(const game::SimStats& stats) {
    int total = 0;
    std::string kinds;
    for (auto [kind, n] : stats.failedSpawns) {
        total += n;
        kinds += (kinds.empty() ? " (kind " : ", kind ") + std::to_string(kind) + ": " + std::to_string(n);
    }
    return "failed spawns " + std::to_string(total) + (kinds.empty() ? "" : kinds + ")");
}

static std::string Outcome(const game::SimStats& stats) {
    if (stats.diedAt < 0.0) return "alive";
    char buf[48];
    std::snprintf(buf, sizeof buf, "died at %.2f", stats.diedAt);
    return buf;
}

int main(int argc, char** argv) {
    engine::PrepareStartupHeap();
    std::string error;
    auto options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "figgan-sim: %s\n%s", error.c_str(), SimUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(SimUsage(), stdout);
        return 0;
    }
    // Found before the run, not after minutes of it.
    if (!options->png.empty()) {
        if (std::string why = UnwritableReason(options->png); !why.empty()) {
            std::fprintf(stderr, "figgan-sim: cannot write %s: %s\n", options->png.c_str(), why.c_str());
            return 1;
        }
#ifndef FIGGAN_SIM_DRAWS_FRAMES
        // Drawing needs the display libraries, which the runner does not load: the same run,
        // with the same arguments, goes on in the drawing build beside it.
        return RunWithFrames(argv);
#endif
    }
    if (!options->wav.empty()) {
        if (std::string why = UnwritableReason(options->wav); !why.empty()) {
            std::fprintf(stderr, "figgan-sim: cannot write %s: %s\n", options->wav.c_str(), why.c_str());
            return 1;
        }
    }
    if (std::string missing = engine::Paths::CheckContentDir(); !missing.empty()) {
        std::fprintf(stderr, "figgan-sim: %s\n", missing.c_str());
        return 1;
    }
    if (const engine::ContentErrors errors = game::CheckContentQuietly(); !errors.empty()) {
        std::fprintf(stderr, "figgan-sim: the content has %zu error(s):\n%s", errors.size(), errors.Summary().c_str());
        return 1;
    }
    engine::Log::SetLevel(engine::LogLevel::Warning);
    // A run is a pure function of its seed and options: it starts from empty stores, keeps
    // nothing, and never reads or writes the player's data folder, whatever FIGGAN_DATA_DIR says.
    engine::Paths::KeepDataInMemory();
    engine::PlayerPrefs::UseMemoryStore();

    auto wallStart = std::chrono::steady_clock::now();
    game::GameWorld world({.seed = options->seed,
                           .headless = true,
                           .screenWidth = options->screenWidth,
                           .screenHeight = options->screenHeight});
    engine::HeadlessDriver driver(world.loop());
    engine::Input::Push({engine::InputEvent::Kind::Resize, {}, options->screenWidth, options->screenHeight});
    // The sound is mixed frame by frame, as a device would take it; the start-up's is mixed and
    // left out, so that the file holds the run's --seconds.
    engine::HeadlessAudioBackend* mixer = options->wav.empty() ? nullptr : world.audio().headless();
    SimWav wav;
    std::vector<float> mixed;
    const int mixRate = mixer ? mixer->sampleRate() : 0;
    const int mixFrames = static_cast<int>(std::lround(engine::HeadlessDriver::kFrameSeconds * mixRate));
    auto mix = [&](bool keep) {
        if (!mixer) return;
        mixed.resize(static_cast<size_t>(2 * mixFrames));
        mixer->Render(mixed.data(), mixFrames);
        if (keep) wav.Write(mixed.data(), mixFrames);
    };
    if (mixer) {
        std::string wavError;
        if (!wav.Open(options->wav, mixRate, wavError)) {
            std::fprintf(stderr, "figgan-sim: %s\n", wavError.c_str());
            return 1;
        }
    }
    for (long long f = 0; !GM::Get().isStartupDone; ++f) {
        if (f == kStartupFrameLimit) {
            std::fprintf(stderr, "figgan-sim: the start-up did not reach the title demo\n");
            return 1;
        }
        driver.RunFrames(1);
        mix(false);
    }
    // The camera takes the screen's size when a frame is drawn; the run draws only at --at.
    if (engine::Camera* cam = engine::Camera::main()) cam->SetPixelSize(options->screenWidth, options->screenHeight);
    const double runStart = engine::Time::unscaledTime;
    if (options->capes >= 0) FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, options->capes);
    if (!options->stageSpec.Start()) {
        std::fprintf(stderr, "figgan-sim: could not start the stage '%s'\n", options->stage.c_str());
        return 1;
    }
    for (const SimSpawn& s : options->spawns) {
        const float at = Player::Get().transform()->position().x;
        const engine::Vec2 pos{at + static_cast<float>(s.dx), static_cast<float>(s.y)};
        Generator::Get().SpawnObj(s.kind, pos, std::span<const float>(s.data));
        if (!Generator::Get().lastSpawned) {
            std::fprintf(stderr, "figgan-sim: --spawn %d put nothing into play (see the log)\n", s.kind);
        }
    }
    std::optional<SimBot> bot;
    if (options->bot) bot.emplace(world.script(), options->seed);
    std::optional<SimWatch> watch;
    if (options->watch) watch.emplace();
    auto unlocks = [] {
        using File = Consts::File;
        return std::array<int, 4>{FileManager::GetInt(File::CurrentUnlockedCloakNumber),
                                  FileManager::GetInt(File::CurrentUnlockedBracersNumber),
                                  FileManager::GetInt(File::CurrentUnlockedBootsNumber),
                                  FileManager::GetInt(File::CurrentUnlockedHelmNumber)};
    };
    const std::array<int, 4> unlocksAtStart = unlocks();
    std::optional<std::array<int, 4>> won;
    double wonAt = 0.0;
    const bool watchUnlocks = options->stageSpec.kind == game::SimStage::Kind::Hidden;
    // A gem boss's win unlocks nothing: its death and the gems it paid tell how the stage ended.
    double bossDownAt = -1.0;
    const int gemsAtStart = FileManager::GetInt(Consts::File::PlayerGem);
    auto run = [&](long long n) {
        if (!bot && !watchUnlocks && !watch && !mixer) {
            driver.RunFrames(n);
            return;
        }
        for (long long f = 0; f < n; ++f) {
            if (bot) bot->BeforeFrame();
            driver.RunFrames(1);
            mix(true);
            if (watch) watch->AfterFrame();
            if (watchUnlocks && !won && unlocks() != unlocksAtStart) {
                won = unlocks();
                wonAt = engine::Time::unscaledTime - runStart;
            }
            if (watchUnlocks && bossDownAt < 0.0 && HiddenLevelController::hiddenBossDie)
                bossDownAt = engine::Time::unscaledTime - runStart;
        }
    };
    long long frames = std::llround(options->seconds / engine::HeadlessDriver::kFrameSeconds);
    if (!options->png.empty()) {
        // The frame drawn at that moment; the run then goes on to its end.
        long long at = std::llround(options->pngAt / engine::HeadlessDriver::kFrameSeconds);
        run(at);
#ifdef FIGGAN_SIM_DRAWS_FRAMES
        std::string pngError;
        if (!engine::SaveFramePNG(world.render(), options->screenWidth, options->screenHeight, options->png,
                                  pngError)) {
            std::fprintf(stderr, "figgan-sim: %s\n", pngError.c_str());
            return 1;
        }
#endif
        run(frames - at);
    } else {
        run(frames);
    }
    if (mixer) {
        std::string wavError;
        if (!wav.Close(wavError)) {
            std::fprintf(stderr, "figgan-sim: %s\n", wavError.c_str());
            return 1;
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    double simulated = static_cast<double>(frames) * engine::HeadlessDriver::kFrameSeconds;
    game::SimStats stats = game::CollectSimStats(world.scene(), runStart);
    std::printf(
        "simulated %.2f s, wall %.3f s, ratio %.0fx, frames %lld, peak %.1f MB, score %d, kills %d, "
        "level %d, hash %016llx, %s, %s\n",
        simulated, wall, wall > 0 ? simulated / wall : 0.0, frames, PeakMegabytes(), stats.score, stats.kills,
        stats.level, static_cast<unsigned long long>(stats.hash), FailedSpawns(stats).c_str(), Outcome(stats).c_str());
    if (bot) {
        std::printf(
            "bot: taps %d, swipes %d (charged %d), slams %d, dodges %d (danger map %d), weapon taps %d, "
            "how-to panels closed %d, turn-backs %d\n",
            bot->taps(), bot->swipes(), bot->chargedSwipes(), bot->slams(), bot->dodges(), bot->dangerDodges(),
            bot->weaponTaps(), bot->panelsClosed(), bot->turnBacks());
        for (const std::string& name : bot->stuckPanels()) {
            std::fprintf(stderr, "figgan-sim: the how-to panel '%s' was open without a close control\n", name.c_str());
        }
    }
    if (watch) std::printf("%s\n", watch->Report().c_str());
    if (options->stageSpec.kind == game::SimStage::Kind::BattleShip) {
        int fighters = 0;
        for (const EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList) {
            const Enemy500* f = s ? s->gameObject()->GetComponent<Enemy500>() : nullptr;
            fighters += f && f->hp > 0.0f;
        }
        std::printf("battleship: survivors %d, AI fighters alive %d of %d\n", Mod_BattleShipAttack::Get().survivorCount,
                    fighters, Mod_BattleShipAttack::Get().rnd);
    }
    if ((options->stageSpec.kind == game::SimStage::Kind::Hidden ||
         options->stageSpec.kind == game::SimStage::Kind::Boss) &&
        Player::instance) {
        // How close a boss came, when the player lives.
        std::printf("player: hp %.0f of %.0f\n", std::max(0.0f, Player::Get().hp), Player::Get().maxHP);
        // A blow over 90 opens the beginner's dodge hint, which stops the game until it is closed:
        // a run without input then ends with the player alive for that reason alone.
        if (GM::IsTimeHeld(GM::TimeHold::HowToPanel)) std::printf("how-to panel: open, time held\n");
    }
    if (options->stageSpec.kind == game::SimStage::Kind::Hidden) {
        // A hidden stage scores nothing: what its win pays is the next piece of equipment. Shown as
        // paid, since back on the title a fresh store may take a cape back (the area list's rematch).
        if (won) {
            std::printf("unlocked at %.2f s: capes %d, bracers %d, boots %d, helms %d\n", wonAt, (*won)[0], (*won)[1],
                        (*won)[2], (*won)[3]);
        } else {
            std::printf("unlocked: nothing\n");
        }
        const int gems = FileManager::GetInt(Consts::File::PlayerGem) - gemsAtStart;
        if (bossDownAt >= 0.0)
            std::printf("hidden boss: down at %.2f s, gems %+d\n", bossDownAt, gems);
        else
            std::printf("hidden boss: standing, gems %+d\n", gems);
    }
    // Everything the run keeps is written: the world's files as they go, the summary here. Taking
    // the world and the content apart object by object was a tenth of a short run's time, and the
    // system takes the memory back at once.
    std::fflush(stdout);
    std::_Exit(0);
}
