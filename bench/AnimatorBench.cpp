#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimatorSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

constexpr int kBones = 15;
constexpr int kAnimators = 200;

// A looping clip with ten curves per bone: position, rotation and scale of the fifteen bones.
engine::AnimationClip MakeClip() {
    const char* props[] = {"localPosition.x", "localPosition.y", "localRotation.z", "localScale.x", "localScale.y"};
    engine::AnimationClip clip;
    clip.name = "Bench0";
    clip.length = 1.0f;
    clip.loop = true;
    for (int b = 0; b < kBones; ++b) {
        for (int c = 0; c < 10; ++c) {
            engine::CurveBinding cb;
            cb.path = "Bone" + std::to_string(b);
            // Ten curves per bone: the five properties twice over, on the bone and on its tip.
            if (c >= 5) cb.path += "/Tip";
            cb.property = props[c % 5];
            for (int k = 0; k <= 8; ++k) {
                cb.curve.AddKey(k / 8.0f, static_cast<float>((k * 7 + c) % 5),
                                k % 2 ? engine::KeyMode::Smooth : engine::KeyMode::Linear);
            }
            clip.curves.push_back(std::move(cb));
        }
    }
    return clip;
}

void BM_Animate200Rigs(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::AnimationClip clip = MakeClip();
    engine::AnimatorController controller;
    controller.name = "Bench";
    controller.defaultState = "Run";
    controller.states.push_back({"Run", "Bench0", 1.0f, {}, "", &clip});
    engine::AnimatorSystem system;
    engine::Scene scene;
    for (int i = 0; i < kAnimators; ++i) {
        engine::GameObject* root = scene.CreateGameObject("Fighter" + std::to_string(i));
        engine::Transform* parent = root->transform();
        for (int b = 0; b < kBones; ++b) {
            // A chain, as in a limb: a bone's change marks everything below it.
            engine::GameObject* bone = scene.CreateGameObject("Bone" + std::to_string(b), root->transform());
            scene.CreateGameObject("Tip", bone->transform());
            (void)parent;
        }
        auto* a = root->AddComponent<engine::Animator>();
        a->SetController(&controller);
        a->Play("Run", -1, static_cast<float>(i) / kAnimators);
    }
    system.Animate(0.02f, 0.02f);  // binds the clips
    for (auto _ : state) system.Animate(0.02f, 0.02f);
    state.counters["curves"] = kAnimators * kBones * 10;
}
BENCHMARK(BM_Animate200Rigs)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Everything under content/anim/, as the game does at start-up.
void BM_LoadAnimationContent(benchmark::State& state) {
    for (auto _ : state) {
        engine::AnimationLibrary lib;
        engine::ContentErrors errors;
        lib.LoadDirectory(engine::Paths::ContentDir() + "/anim", errors);
        benchmark::DoNotOptimize(lib.clips().size());
    }
}
BENCHMARK(BM_LoadAnimationContent)->Unit(benchmark::kMicrosecond);

}  // namespace
