/*
 * Plants rocks around the camera and breaks those near explosions, working from one array of x
 * positions in which kFree marks an empty slot. IE_GenStones calls Gen, which only checks the
 * spacing and spawns; the rocks themselves fill and clear their slots.
 */
#include "modes/BackgroundStoneManager.hpp"

#include <cmath>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStone.hpp"

void BackgroundStoneManager::Awake() {
    // The array starts as zeros, which would read as 50 live rocks at x 0.
    backgroundStonePosXList.fill(kFree);
    ClaimCurrent();
}

const std::array<engine::Color, 2>* BackgroundStoneManager::FloorDustColours() const {
    size_t i = static_cast<size_t>(Background::Get().floorColorSwitch);
    return i < explosionParticleGradientColor.size() ? &explosionParticleGradientColor[i].minMax : nullptr;
}

void BackgroundStoneManager::Init() {
    StopCoroutine(CO_GenStones);
    CO_GenStones = {};
    backgroundStonePosXList.fill(kFree);
    // Reads the scenery's floor index, so Background::Init has to set that before calling here.
    if (Background::Get().floorColorSwitch != 0) CO_GenStones = StartCoroutine(IE_GenStones());
}

void BackgroundStoneManager::Gen(float genPos_x, float genPos_y) {
    for (float x : backgroundStonePosXList) {
        // Recorded rocks count as lying at y 0. An offset of 6 and a height of 8 give exactly 10,
        // which is far enough.
        if (x != kFree && std::hypot(x - genPos_x, genPos_y) < kSpacing) return;
    }
    rnd = engine::Random::RangeInt(0, 2);
    Generator::Get().SpawnObj(Consts::Obj::BackgroundStone, {genPos_x, genPos_y}, {static_cast<float>(rnd)});
}

void BackgroundStoneManager::BreakForegroundStones(float x, float y, float range) {
    for (int i = 0; i < kSlots; ++i) {
        float sx = backgroundStonePosXList[static_cast<size_t>(i)];
        if (sx == kFree || std::hypot(sx - x, y) >= range) continue;
        // The slot number is also the rock's index in this list.
        BackgroundStone* s = AllObjectsInfo::SCRT_BackgroundStone[static_cast<size_t>(i)];
        if (s && s->foreground) s->DeActive(true);
    }
}

engine::Routine BackgroundStoneManager::IE_GenStones() {
    // Ten attempts, not ten rocks: Gen drops those too close to a recorded one.
    for (int i = 0; i < 10; ++i) Gen(Background::CamX() + static_cast<float>(engine::Random::RangeInt(-30, 30)), 0.0f);
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(0.5f);
        float c = Background::CamX();
        Gen(c + 70.0f, 0.0f);
        Gen(c - 70.0f, 0.0f);
    }
}
