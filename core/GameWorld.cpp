/*
 * Builds the world in dependency order: clock and random seed first, so that scene building
 * already runs on them, then the scene, the loop with its systems, and last the scene's content.
 */
#include "core/GameWorld.hpp"

#include "core/MainScene.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace game {

GameWorld::GameWorld(const Options& options) {
    engine::Time::Reset();
    engine::Random::Instance().Seed(options.seed);
    scene_ = std::make_unique<engine::Scene>();
    engine::Input::Reset();
    loop_ = std::make_unique<engine::MainLoop>(*scene_);
    loop_->AddSystem(&script_);
    loop_->AddSystem(&input_);
    render_ = std::make_unique<engine::RenderSystem>(*scene_);
    // With the default options render_ exists but never joins the loop, so frames run without
    // drawing.
    if (!options.headless || options.recordDrawing) {
        if (options.headless) render_->SetBackend(&headlessBackend_);
        loop_->AddSystem(render_.get());
    }
    BuildMainScene(*scene_);
}

GameWorld::~GameWorld() {
    // Objects go before the loop that refers to the scene.
    loop_.reset();
    render_.reset();
    scene_.reset();
}

}  // namespace game
