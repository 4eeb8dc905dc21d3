/*
 * Turns one request into a timed row of columns spawned through Generator. Init stops any earlier
 * run and starts IE_Show, which draws one shift for the whole row, spawns left and right columns
 * pair by pair and then deactivates the object.
 */
#include "modes/EnergyBlastGenerator.hpp"

#include <algorithm>

#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"

void EnergyBlastGenerator::Init(std::vector<float> data) {
    data.resize(6, 0.0f);
    StopAllCoroutines();
    // No caller asks for more pairs than there are spacings; a larger request is held to them.
    const int pairs = std::clamp(static_cast<int>(data[3]), 0, static_cast<int>(spacing.size()));
    StartCoroutine(IE_Show(data[0], data[1], data[2], pairs, data[4], data[5]));
}

engine::Routine EnergyBlastGenerator::IE_Show(float posX, float width, float attackPower, int pairs,
                                              float playerOrEnemy, float arrayNum) {
    offsetX = engine::Random::RangeFloat(-5.0f, 5.0f);
    for (int i = 0; i < pairs; ++i) {
        // At width 1 the pairs stand 8, 21 and 41 from the shifted centre.
        const float d = spacing[static_cast<size_t>(i)] + 3.0f * width;
        for (float x : {offsetX + posX - d, offsetX + posX + d}) {
            Generator::Get().SpawnObj(Consts::Obj::EnergyBlast1, {x, 0.0f},
                                      {width + 0.1f, attackPower, playerOrEnemy, arrayNum});
        }
        // Wider columns follow faster: 0.7 s apart at width 1, 0.4 s at width 2.
        co_await YieldInstructionCache::WaitForSeconds(1.0f - 0.3f * width);
    }
    gameObject()->SetActive(false);
}
