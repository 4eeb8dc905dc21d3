// Costs of the engine kernel: building pools, resuming routines, walking the update lists.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Scene.hpp"

namespace {

// One benchmark builds this many objects per iteration, and another keeps this many spent ones
// beside its 100 active movers.
constexpr int kPooled = 10000;

// Stand-ins for a pooled enemy: a mover with updates, a plain component, a behaviour with hooks.
class BenchMover final : public engine::Behaviour {
public:
    float speed = 1.0f;
    // Counts the calls so that BM_FrameWithPooledObjects can check that no frame was missed.
    int updates = 0;
    void Update() override {
        ++updates;
        engine::Vec3 p = transform()->localPosition();
        p.x += speed * engine::Time::deltaTime;
        transform()->SetLocalPosition(p);
    }
};

class BenchShape final : public engine::Component {
public:
    float radius = 0.5f;
};

class BenchHealth final : public engine::Behaviour {
public:
    int hp = 0;
    void Awake() override { hp = 100; }
    void OnEnable() override { hp = 100; }
};

// The direct path and the prefab path both build through here, so the variants differ in how an
// object is made and not in what it carries.
void AddEnemyParts(engine::GameObject& go) {
    go.AddComponent<BenchMover>();
    go.AddComponent<BenchShape>();
    go.AddComponent<BenchHealth>();
}

// Arg 0: inactive roots; 1: children of an inactive pool; 2: through a prefab under the pool.
void BM_BuildInactiveObjects(benchmark::State& state) {
    const int how = static_cast<int>(state.range(0));
    engine::Prefabs::Register("BenchEnemy", [](engine::GameObject& root) { AddEnemyParts(root); });
    for (auto _ : state) {
        // Creating and destroying the scene stays outside the timing, so an iteration measures
        // just the 10,000 builds.
        state.PauseTiming();
        engine::Time::Reset();
        auto scene = std::make_unique<engine::Scene>();
        engine::GameObject* pool = scene->CreateGameObject("Pool", nullptr, false);
        state.ResumeTiming();
        for (int i = 0; i < kPooled; ++i) {
            if (how == 2) {
                benchmark::DoNotOptimize(engine::Instantiate(*scene, "BenchEnemy", pool->transform(), false));
                continue;
            }
            // The name is put together inside the timing, so this path also pays for one string
            // per object.
            engine::GameObject* go =
                scene->CreateGameObject("Enemy" + std::to_string(i), how == 1 ? pool->transform() : nullptr, false);
            AddEnemyParts(*go);
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    // The registration is not tied to a scene, so it is taken back here; the next run of this
    // function registers the same name again.
    engine::Prefabs::Clear();
    state.SetItemsProcessed(state.iterations() * kPooled);
}
BENCHMARK(BM_BuildInactiveObjects)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

class RoutineHost final : public engine::Behaviour {};

// Never finishes by itself: each turn waits once and then adds one to the shared counter, so the
// counter holds completed waits. The pointer must stay valid as long as the routine can be
// resumed.
engine::Routine IE_Loop(int kind, long long* resumes) {
    for (;;) {
        switch (kind) {
            case 0: co_await engine::NextFrame(); break;
            // The wait is as long as the 0.02 s frame the benchmark steps, which makes it due in
            // every frame.
            case 1: co_await engine::WaitForSeconds(0.02f); break;
            default: {
                // False where it is awaited, true in the next frame.
                long long begun = engine::Time::frameCount;
                // The start frame is captured by value and taken anew each turn. Begun in frame 7,
                // the test is 7 > 7, then 8 > 7 one frame later.
                co_await engine::WaitUntil([begun] { return engine::Time::frameCount > begun; });
                break;
            }
        }
        ++*resumes;
    }
}

// 10,000 routines that are all due in every frame. Arg: 0 NextFrame, 1 WaitForSeconds, 2 WaitUntil.
void BM_ResumeWaitingRoutines(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    engine::Time::Reset();
    engine::Scene scene;
    engine::MainLoop loop(scene);
    long long resumes = 0;
    // 100 hosts with 100 routines each give the 10,000 that the check below counts on.
    for (int o = 0; o < 100; ++o) {
        auto* host = scene.CreateGameObject("Host" + std::to_string(o))->AddComponent<RoutineHost>();
        for (int r = 0; r < 100; ++r) host->StartCoroutine(IE_Loop(kind, &resumes));
    }
    loop.Frame(0.02f);  // warm the lists
    // Drops what the warm-up frame counted, so that the total covers timed frames alone.
    resumes = 0;
    for (auto _ : state) loop.Frame(0.02f);
    // One resume per routine and frame is required: 200 iterations must give exactly 2,000,000. A
    // routine that skips a frame would make the timing look better than it is.
    if (resumes != static_cast<long long>(state.iterations()) * 10000) state.SkipWithError("not all resumed");
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One frame with 100 active movers and range(0) pooled ones that were used once and put back.
void BM_FrameWithPooledObjects(benchmark::State& state) {
    const int pooled = static_cast<int>(state.range(0));
    engine::Time::Reset();
    engine::Scene scene;
    engine::MainLoop loop(scene);
    engine::GameObject* pool = scene.CreateGameObject("Pool");
    std::vector<engine::GameObject*> spent;
    for (int i = 0; i < pooled; ++i) {
        spent.push_back(scene.CreateGameObject("Pooled" + std::to_string(i), pool->transform()));
        AddEnemyParts(*spent.back());
    }
    std::vector<BenchMover*> active;
    for (int i = 0; i < 100; ++i) {
        auto* go = scene.CreateGameObject("Active" + std::to_string(i));
        AddEnemyParts(*go);
        active.push_back(go->GetComponent<BenchMover>());
    }
    loop.Frame(0.02f);  // every mover has started and updated once
    // Each object is switched off itself, while the pool above them stays active. The untimed
    // frame that follows keeps the first frame after this change out of the measurement.
    for (auto* go : spent) go->SetActive(false);
    loop.Frame(0.02f);
    for (auto _ : state) loop.Frame(0.02f);
    // The 2 stands for the untimed frames before the loop, so 1000 iterations must leave 1002
    // updates on the first mover.
    if (active.front()->updates != static_cast<int>(state.iterations()) + 2) state.SkipWithError("missed updates");
    state.SetItemsProcessed(state.iterations() * 100);
}
// The run without pooled objects is the baseline; what the second run takes beyond it is the price
// of 10,000 inactive ones.
BENCHMARK(BM_FrameWithPooledObjects)->Arg(0)->Arg(kPooled)->Unit(benchmark::kMicrosecond);

}  // namespace
