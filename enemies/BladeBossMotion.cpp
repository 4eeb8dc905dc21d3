// The blade bosses' loop: the entry and the ticks.
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/BladeBoss.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Transform.hpp"

engine::Routine BladeBoss::Motions() {
    // The frame's entry without the score rule and the special move; grounded off the areas.
    LookAtThePlayer(true);
    temp = engine::Random::RangeInt(0, 2);
    if (temp == 1 || RealTimeData::kindOfStage != Consts::Stage::Area) {
        engine::Vec3 p = tf->position();
        tf->SetPosition({p.x, 0.0f, p.z});
    } else if (freezingTime <= 0.0f) {
        AppearJump();
        co_await YieldInstructionCache::WaitForSeconds(0.3f);
    }
    for (;;) {
        const Enemy* row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        lastMove = Tick();
        row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        co_await YieldInstructionCache::WaitForSeconds(kTick);
    }
}
