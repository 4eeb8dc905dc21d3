#include "core/Intro.hpp"

#include "core/RealTimeData.hpp"
#include "engine/routine/Waits.hpp"

void Intro::MainSceneLoading() {
    if (loadRequested) return;
    loadRequested = true;
    StartCoroutine(IE_Loading());
}

engine::Routine Intro::IE_Loading() {
    // The load runs between frames, as an asynchronous load would finish.
    co_await engine::NextFrame{};
    if (loadMainScene) loadMainScene();
    // The new objects wake in this frame; the flag rises at the next check.
    co_await engine::NextFrame{};
    RealTimeData::isMainSceneLoaded = true;
}
