/*
 * Sends one sprite up the sky in an endless coroutine: Init puts it at y -10 with a random x and
 * size, IE_Move raises it step by step, pauses past a limit and calls Init again. Start must set
 * tf first, since both use it.
 */
#include "modes/BG_Roket.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

void BG_Roket::Start() {
    tf = gameObject()->transform();
    Init();
    StartCoroutine(IE_Move());
}

void BG_Roket::Init() {
    tf->SetLocalPosition({engine::Random::RangeFloat(-17.0f, 8.0f), -10.0f, 0.0f});
    rnd = engine::Random::RangeFloat(0.4f, 0.8f);
    tf->SetLocalScale({rnd, rnd, 1.0f});
}

engine::Routine BG_Roket::IE_Move() {
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(startTime));
    while (true) {
        co_await engine::WaitForFixedUpdate();
        engine::Vec3 p = tf->localPosition();
        // rnd is scale and speed at once: 0.5 climbs 2.5 units per second and ends above 0.5 * 40
        // + 22 = 42.
        p.y += rnd * 5.0f * engine::Time::fixedDeltaTime;
        tf->SetLocalPosition(p);
        // Bigger rockets climb higher before the next one.
        if (p.y > tf->localScale().x * 40.0f + 22.0f) {
            co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.0f, 3.0f));
            Init();
        }
    }
}
