/*
 * Moves a ship down the sky in an endless coroutine. Start places it, then IE_Move waits
 * startTime, plays the sound and advances the ship on each fixed update; far below the view it is
 * placed anew and the sound plays again. The value rnd, drawn in Init, sets scale, speed and
 * volume together, so Init has to run before the other two methods.
 */
#include "modes/BG_FallingSpaceShip.hpp"

#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

void BG_FallingSpaceShip::Start() {
    tf = gameObject()->transform();
    Init();
    StartCoroutine(IE_Move());
}

void BG_FallingSpaceShip::Init() {
    angle = engine::Random::RangeFloat(-70.0f, -30.0f);
    tf->SetLocalRotation(angle);
    vel = Calc::AngleToVelocity(angle);
    tf->SetLocalPosition({engine::Random::RangeFloat(-22.0f, 0.0f), 25.0f, 0.0f});
    rnd = engine::Random::RangeFloat(0.5f, 2.0f);
    tf->SetLocalScale({rnd, rnd, 1.0f});
}

void BG_FallingSpaceShip::PlaySound() {
    // The sound is skipped when the list is too short to hold this index.
    if (Audio::Get().sfx.size() <= static_cast<size_t>(Consts::Sfx::SpaceshipFailling)) return;
    engine::AudioSource* s = Audio::Get().sfx[static_cast<size_t>(Consts::Sfx::SpaceshipFailling)];
    // A larger ship is louder: rnd 0.5 gives volume 0.125 and rnd 2 gives 0.5.
    s->volume = rnd * 0.25f;
    s->Play();
}

engine::Routine BG_FallingSpaceShip::IE_Move() {
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(startTime));
    PlaySound();
    while (true) {
        co_await engine::WaitForFixedUpdate();
        // The factor on vel runs from 5 to 20 per second as rnd goes from 0.5 to 2.
        tf->SetLocalPosition(tf->localPosition() + vel * (rnd * 10.0f * engine::Time::fixedDeltaTime));
        // The next fall begins at once, as startTime delays just the first.
        if (tf->localPosition().y < -100.0f) {
            Init();
            PlaySound();
        }
    }
}
