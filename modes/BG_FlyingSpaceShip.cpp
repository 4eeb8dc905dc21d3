/*
 * Flies a ship from left to right in an endless coroutine. Init draws a sprite, a slight tilt, a
 * height and a size, and IE_Move advances the ship on each fixed update until it passes the right
 * edge, when Init starts the next crossing.
 */
#include "modes/BG_FlyingSpaceShip.hpp"

#include "core/Calc.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

void BG_FlyingSpaceShip::Start() {
    tf = gameObject()->transform();
    // A renderer assigned beforehand is kept.
    if (!sr) sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    Init();
    StartCoroutine(IE_Move());
}

void BG_FlyingSpaceShip::Init() {
    // Without a renderer or sprites the picture stays as it is, but the flight is still set up.
    if (sr && !Sprites::Get().spaceShipSpriteList.empty()) {
        const SpriteList& list = Sprites::Get().spaceShipSpriteList;
        // The index is valid as long as RangeInt leaves out its upper bound, since size() is one
        // past the last entry.
        sr->sprite = list[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(list.size())))];
    }
    angle = engine::Random::RangeFloat(-5.0f, 5.0f);
    tf->SetLocalRotation(angle);
    vel = Calc::AngleToVelocity(angle);
    tf->SetLocalPosition({-35.0f, engine::Random::RangeFloat(5.0f, 14.0f), 0.0f});
    rnd = engine::Random::RangeFloat(0.4f, 1.0f);
    tf->SetLocalScale({rnd, rnd, 1.0f});
}

engine::Routine BG_FlyingSpaceShip::IE_Move() {
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(startTime));
    while (true) {
        co_await engine::WaitForFixedUpdate();
        // Smaller ships are slower: the factor on vel is 2 at rnd 0.4 and 5 at rnd 1.
        tf->SetLocalPosition(tf->localPosition() + vel * (rnd * 5.0f * engine::Time::fixedDeltaTime));
        // Init puts x back to -35, so a crossing spans about 65 units.
        if (tf->localPosition().x > 30.0f) Init();
    }
}
