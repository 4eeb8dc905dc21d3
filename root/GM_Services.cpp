#include <algorithm>
#include <vector>

#include "characters/TouchEvent.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/CanvasList.hpp"

GM::FlyingIconPlan GM::PlanFlyingIcons(int amount) {
    if (amount > 1500) return {amount / 10, 0.015f};
    if (amount > 1000) return {amount / 9, 0.017f};
    if (amount > 450) return {amount / 8, 0.02f};
    if (amount > 150) return {amount / 6, 0.025f};
    if (amount > 30) return {amount / 3, 0.03f};
    return {std::max(amount, 0), 0.05f};
}

void GM::SpawnDamageText(engine::Vec2 pos, float textNumber, int color, int plusMark) {
    if (FileManager::GetInt("noDamageText") == 1 || TouchEvent::IsAutopilot()) return;
    Generator::Get().SpawnObj(Consts::Obj::DamageText, pos,
                              {textNumber, static_cast<float>(color), static_cast<float>(plusMark)});
}

void GM::FlyingItemImageForUI(int kind, int amount, std::span<const engine::Vec2> startPosList, engine::Vec2 endPos,
                              std::span<const int> itemImageNumberList, int size, int isWorldPos, int showDelay) {
    // The routine outlives the caller's arrays.
    StartCoroutine(IE_FlyingItemImageForUI(kind, amount, {startPosList.begin(), startPosList.end()}, endPos,
                                           {itemImageNumberList.begin(), itemImageNumberList.end()}, size, isWorldPos,
                                           showDelay));
}

engine::Routine GM::IE_FlyingItemImageForUI(int kind, int amount, std::vector<engine::Vec2> startPosList,
                                            engine::Vec2 endPos, std::vector<int> itemImageNumberList, int size,
                                            int isWorldPos, int showDelay) {
    FlyingIconPlan plan = PlanFlyingIcons(amount);
    // Callers' arrays may be shorter than the thinned count: spawn only what they describe.
    const int count =
        std::min({plan.icons, static_cast<int>(startPosList.size()), static_cast<int>(itemImageNumberList.size())});
    engine::GameObject* effect = CanvasList::Get().GO_AT_SpawningEffect;
    if (effect) effect->SetActive(true);
    // Icon i is due i steps of real time after the first, so the pace holds whatever the frame
    // rate: a frame longer than a step releases every icon that fell due in it.
    const double start = engine::Time::unscaledTime;
    for (int i = 0; i < count; ++i) {
        if (showDelay == 1) {
            const double due = start + static_cast<double>(i) * plan.step - 1e-6;
            while (engine::Time::unscaledTime < due) co_await engine::NextFrame();
        }
        // With every copy in flight the icon is simply missing, as with any full pool.
        Pool* pool = Generator::Get().pool;
        const int kindIndex = Consts::Obj::FlyingItemImageForUI;
        const bool free = pool && kindIndex < static_cast<int>(pool->Prefabs.size()) &&
                          Calc::CountTheActivatingObjects(kindIndex) < pool->Prefabs[kindIndex].amount;
        if (free) {
            const size_t k = static_cast<size_t>(i);
            Generator::Get().SpawnObj(
                kindIndex, startPosList[k],
                {static_cast<float>(kind), static_cast<float>(itemImageNumberList[k]), static_cast<float>(size),
                 endPos.x, endPos.y, static_cast<float>(isWorldPos), static_cast<float>(showDelay)});
        }
    }
    if (showDelay == 1) {
        // The last icon keeps its step before the effect goes.
        const double end = start + static_cast<double>(count) * plan.step - 1e-6;
        while (engine::Time::unscaledTime < end) co_await engine::NextFrame();
    }
    if (effect) effect->SetActive(false);
}
