// Drawing a busy frame: 2,000 sprites, 2,000 particles and 50 text labels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/render/headless/HeadlessBackend.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

// Both benchmarks build this scene once before their timed loop and then only draw it. Nothing
// here steps the scene between frames, so each iteration is given the same sprites, particles and
// labels.
struct BusyScene {
    engine::Scene scene;
    engine::Camera* camera = nullptr;

    BusyScene() {
        // The clock is global and outlives a benchmark; resetting it keeps one run from passing
        // its time on to the next.
        engine::Time::Reset();
        auto* cam = scene.CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 7, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 12.0f;
        const char* sprites[] = {"fighter_idle", "enemy_grunt", "gem", "sword", "square"};
        const char* layers[] = {"Background3", "Default", "Enemy", "Player", "Foreground"};
        for (int i = 0; i < 2000; ++i) {
            auto* go = scene.CreateGameObject("Sprite");
            // A grid of 80 columns and 25 rows: sprite 0 sits at (-20, -4) and sprite 1999, column
            // 79 of row 24, at (19.5, 20).
            go->transform()->SetPosition({-20.0f + (i % 80) * 0.5f, -4.0f + (i / 80) * 1.0f, (i % 7) * 0.01f});
            go->transform()->SetLocalRotation(static_cast<float>(i % 45));
            auto* sr = go->AddComponent<engine::SpriteRenderer>();
            // Picture and layer use the same remainder, so each picture stays on one layer while
            // the order varies within it: sprite 7 is a "gem" on "Enemy" with order 7, sprite 12 a
            // "gem" on "Enemy" with order 1.
            sr->sprite = engine::SpriteLibrary::Get(sprites[i % 5]);
            sr->SetSortingLayerName(layers[i % 5]);
            sr->sortingOrder = i % 11;
            sr->flipX = i % 2 == 0;
        }
        for (int i = 0; i < 20; ++i) {
            auto* go = scene.CreateGameObject("Particles");
            go->transform()->SetPosition({-18.0f + i * 2.0f, 10.0f, 0});
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            // Long enough that no particle runs out while the benchmark draws, which would lighten
            // the later frames.
            ps->main.startLifetime = 1e6f;
            ps->main.startSize = engine::MinMaxFloat(0.2f, 0.6f);
            ps->main.maxParticles = 100;
            ps->shape.shapeType = engine::ParticleShapeType::Circle;
            ps->shape.radius = 2.0f;
            ps->blend = engine::BlendMode::Additive;
            ps->main.startColor = engine::MinMaxColor(engine::Color(1, 0.6f, 0.1f), engine::Color(1, 0.9f, 0.3f));
            // Emitted last, after the settings above. The burst equals maxParticles, so raising
            // one alone does not give more particles: 20 systems of 100 make the 2,000.
            ps->Emit(100);
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = scene.CreateGameObject("Label");
            go->transform()->SetPosition({-20.0f + (i % 10) * 4.0f, 14.0f + (i / 10) * 1.2f, 0});
            auto* t = go->AddComponent<engine::WorldText>();
            // Digits, Hangul and katakana take turns, so the text drawing needs glyphs of several
            // scripts: label 3 reads "+1237", label 4 is Korean and label 5 Japanese.
            t->text = i % 3 == 0 ? "+" + std::to_string(1234 + i) : i % 3 == 1 ? "최고 점수" : "スコア";
            t->fontSize = 0.8f;
            t->outlineColor = engine::Color(0, 0, 0, 1);
            t->SetSortingLayerName("UI");
        }
    }
};

void BM_HeadlessSubmission(benchmark::State& state) {
    BusyScene busy;
    engine::HeadlessBackend backend;
    engine::RenderSystem system(busy.scene, &backend);
    for (auto _ : state) {
        system.Render();
        benchmark::DoNotOptimize(backend.records().data());
    }
    state.counters["items"] = static_cast<double>(backend.records().size());
}
BENCHMARK(BM_HeadlessSubmission)->Unit(benchmark::kMicrosecond);

void BM_OffscreenSoftwareFrame1280x720(benchmark::State& state) {
    BusyScene busy;
    engine::OffscreenTarget target;
    if (!target.Create(1280, 720)) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    engine::SdlBackend backend(target.renderer(), target.surface());
    engine::RenderSystem system(busy.scene, &backend);
    system.Render();  // rasterise sprites and glyphs once
    for (auto _ : state) {
        system.Render();
        // SDL may hold draw calls back until the present, so it belongs inside the timed loop;
        // without it part of the drawing could go unmeasured.
        SDL_RenderPresent(target.renderer());
    }
    state.counters["drawCalls"] = backend.drawCalls();
    // For comparing pictures before and after a change to the drawing.
    if (const char* png = std::getenv("FIGGAN_BENCH_FRAME")) {
        // Done after the loop, so that encoding and writing the file stay out of the measured
        // time.
        if (!target.SavePNG(png)) state.SkipWithError(target.error().c_str());
    }
}
BENCHMARK(BM_OffscreenSoftwareFrame1280x720)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
