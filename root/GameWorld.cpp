#include "root/GameWorld.hpp"

#include <thread>

#include "characters/FighterContent.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/platform/headless/HeadlessOsBackend.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "frontend/text/TextTable.hpp"
#include "root/MainScene.hpp"

namespace game {

namespace {
struct Sounds {
    engine::SoundLibrary library;
    engine::ContentErrors errors;
};

// Loaded (and the sounds synthesised) once a process: tests make many worlds. The sounds need
// no other content, so CheckContent loads them on a thread of their own; the animations are
// the fighters' library (rigs, clips and controllers exist once), which reads the sprites.
const Sounds& LoadedSounds() {
    static const Sounds sounds = [] {
        Sounds s;
        s.library.LoadDirectory(engine::Paths::ContentDir() + "/sounds", s.errors);
        if (!s.errors.empty()) engine::Log::Error("sound content:\n", s.errors.Summary());
        return s;
    }();
    return sounds;
}
}  // namespace

const engine::SoundLibrary& SharedSounds() { return LoadedSounds().library; }

engine::ContentErrors CheckContent() {
    engine::ContentErrors all;
    auto add = [&all](const engine::ContentErrors& errors) {
        for (const std::string& m : errors.messages()) all.Add(m);
        all.AddUnkept(errors.size() - errors.messages().size());
    };
    std::thread sounds([] { LoadedSounds(); });
    // First: the animations load with the sprite table beside them. The messages keep their order.
    FighterContent::Library();
    add(engine::SpriteLibrary::loadErrors());
    add(engine::SortingLayers::loadErrors());
    add(FighterContent::LoadErrors());
    add(TextTable::LoadErrors());
    sounds.join();
    add(LoadedSounds().errors);
    const engine::PlatformSettings settings = engine::PlatformSettings::LoadFromContent();
    if (!settings.loadError.empty()) all.Add(settings.loadError);
    return all;
}

engine::ContentErrors CheckContentQuietly() {
    // The program prints the problems itself, once.
    engine::Log::SetStderr(false);
    engine::ContentErrors errors = CheckContent();
    engine::Log::SetStderr(true);
    return errors;
}

GameWorld::GameWorld(const Options& options) {
    engine::Time::Reset();
    engine::Random::Instance().Seed(options.seed);
    animations_ = &FighterContent::Library();
    sounds_ = &LoadedSounds().library;
    animators_ = std::make_unique<engine::AnimatorSystem>();
    audio_ = std::make_unique<engine::AudioSystem>(options.headless ? engine::AudioSystem::Output::Headless
                                                                    : engine::AudioSystem::Output::Device);
    scene_ = std::make_unique<engine::Scene>();
    engine::Input::Reset();
    loop_ = std::make_unique<engine::MainLoop>(*scene_);
    loop_->AddSystem(&script_);
    loop_->AddSystem(&input_);
    physics_ = std::make_unique<engine::Physics2D>(*scene_);
    loop_->AddSystem(physics_.get());
    loop_->AddSystem(animators_.get());
    loop_->AddSystem(audio_.get());
    render_ = std::make_unique<engine::RenderSystem>(*scene_);
    if (!options.headless || options.recordDrawing) {
        if (options.headless) render_->SetBackend(&headlessBackend_);
        loop_->AddSystem(render_.get());
    }
    // After drawing, so that the kits' on-screen stand-ins come on top.
    platform_ = options.headless ? engine::Platform::CreateHeadless() : engine::Platform::CreateDesktop();
    if (auto* os = dynamic_cast<engine::HeadlessOsBackend*>(&platform_->backend());
        os && options.screenWidth > 0 && options.screenHeight > 0)
        os->screen = {options.screenWidth, options.screenHeight};
    platform_->Attach(*loop_);
    overlays_ = std::make_unique<engine::ui::OverlayPainter>(*render_);
    platform_->SetOverlayView(overlays_.get());
    // The main scene is built with the world; the intro reports it loaded a frame later.
    if (options.mainScene) {
        BuildIntroScene(*scene_);
        BuildMainScene(*scene_);
    }
}

GameWorld::~GameWorld() {
    // Objects go before the loop that refers to the scene.
    platform_.reset();
    loop_.reset();
    render_.reset();
    scene_.reset();
    physics_.reset();
    audio_.reset();
    animators_.reset();
}

}  // namespace game
