#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"

class Generator;
class Pool;
namespace engine {
class GameObject;
class HeadlessDriver;
class MainLoop;
class Scene;
class ScriptedInput;
class Transform;
}  // namespace engine
namespace game {
class GameWorld;
}

/// The real main scene, headless and seeded, with an in-memory store. Every static of the engine
/// and the game is reset when a harness is made, so tests never see each other's state. The
/// store holds only "polShowed" (the terms accepted); a test of the first start deletes it.
class GameHarness {
public:
    /// Tests of one class on objects of their own ask for an empty scene.
    enum class SceneKind { Main, Empty };
    explicit GameHarness(uint64_t seed = 1, SceneKind kind = SceneKind::Main);
    ~GameHarness();

    // Declared only: the world's headers cost a test file more to compile than most tests need.
    // A test that calls into these includes their headers (root/GameWorld.hpp for world()).
    engine::Scene& scene();
    engine::MainLoop& loop();
    engine::ScriptedInput& input();
    game::GameWorld& world();

    /// The data folder of this harness (a fresh temporary one; removed with the harness).
    const std::string& dataDir() const { return dataDir_; }

    /// Frames of exactly 0.02 s real time.
    void StepFrames(long long frames);
    void StepSeconds(double realSeconds);
    /// Frames until this many more physics steps have run; false if time stands still too long.
    bool StepPhysics(int steps);

    /// Steps frames until the main scene's start-up has reached the title demo; false when it
    /// does not within 10 s.
    bool RunUntilStartupDone();

    /// The main scene's spawner and pool (null in an empty scene or before the scene loads).
    Generator* generator();
    Pool* pool();
    /// The pool, built: runs the start-up to the title demo first.
    Pool& BuildPool();
    /// Spawns through the real spawner; returns what SpawnObj returns.
    int Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data = {});
    /// Copy c of kind.
    engine::GameObject* Copy(int kind, int c);
    /// The copy of kind that a spawn through the real spawner put into play (its set-up may
    /// spawn objects of its own), or null.
    engine::GameObject* SpawnCopy(int kind, engine::Vec2 pos, std::initializer_list<float> data = {},
                                  engine::Transform* target = nullptr);
    /// Active copies of kind.
    int ActiveCopies(int kind);
    /// The copies of kind now in play, in copy order.
    std::vector<engine::GameObject*> ActiveCopyObjects(int kind);
    /// Every copy of kind back out of play.
    void PutAwayCopies(int kind);

private:
    std::string dataDir_;
    std::string oldDataDir_;
    bool hadDataDir_ = false;
    std::unique_ptr<game::GameWorld> world_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};
