/*
 * Moves the planet back and forth along x in small timed steps, keeping its height.
 */
#include "modes/Planet.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

void Planet::Awake() {
    tf = gameObject()->transform();
    orgPos = tf->localPosition();
}

void Planet::Start() {
    tf->SetLocalPosition({orgPos.x, orgPos.y, 0.0f});
    speed = 0.01f;
    StopCoroutine(co);
    co = StartCoroutine(IE_Drift());
}

engine::Routine Planet::IE_Drift() {
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        engine::Vec3 p = tf->localPosition();
        p.x += speed;
        // Putting x back on the limit before turning round stops it from flipping again on the
        // next step. A crossing of 25 units takes about 2500 steps, or 250 s.
        if (p.x > 10.0f) {
            p.x = 10.0f;
            speed = -speed;
        } else if (p.x < -15.0f) {
            p.x = -15.0f;
            speed = -speed;
        }
        tf->SetLocalPosition(p);
    }
}
