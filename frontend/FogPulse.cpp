/*
 * Stretches the fog band sideways in an endless loop and keeps its y scale; at 5 and at 15 seconds
 * the x scale is 1.25.
 */
#include "frontend/FogPulse.hpp"

#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

engine::Routine FogPulse(engine::ui::RectTransform* fog) {
    if (!fog) co_return;
    float timeElapsed = 0.0f;
    for (;;) {
        timeElapsed += engine::Time::fixedDeltaTime;
        fog->SetLocalScale({FogPulseScale(timeElapsed, 1.0f, 1.5f, 10.0f), fog->transform()->localScale().y});
        co_await engine::WaitForSecondsRealtime(engine::Time::fixedDeltaTime);
    }
}
