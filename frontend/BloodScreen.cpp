/*
 * Pulses the overlay from a coroutine and ties a looping sound to the same lifetime. Enabling the
 * behaviour starts both; the coroutine deactivates its own object once the player is no longer
 * low, and disabling stops the sound. Player health is read afresh before each pulse.
 */
#include "frontend/BloodScreen.hpp"

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace {
engine::AudioSource* Loop() { return !Audio::Get().sfxLoop.empty() ? Audio::Get().sfxLoop[0] : nullptr; }

bool PlayerLow() {
    const Player& p = Player::Get();
    // A zero maxHP counts as not low, which also keeps the division valid.
    return p.maxHP > 0.0f && p.hp / p.maxHP < BloodScreen::kLowHealth;
}
}  // namespace

void BloodScreen::OnEnable() {
    StartCoroutine(Show());
    if (engine::AudioSource* s = Loop(); s && !s->isPlaying()) s->Play();
}

void BloodScreen::OnDisable() {
    if (engine::AudioSource* s = Loop(); s && s->isPlaying()) s->Stop();
}

engine::Routine BloodScreen::Show() {
    auto paint = [this](float r, float a) {
        if (img) img->color = {r, r, r, a};
    };
    float f = 0.0f;
    paint(0.2f, 0.2f);
    while (f < 1.0f) {
        co_await engine::WaitForFixedUpdate();
        f += 5.0f * engine::Time::fixedDeltaTime;
    }
    while (true) {
        if (!PlayerLow()) {
            gameObject()->SetActive(false);
            co_return;
        }
        // Each way covers 0.3 at 0.5 per second, so health is checked about every 1.2 seconds.
        f = 0.2f;
        while (f < 0.5f) {
            co_await engine::WaitForFixedUpdate();
            f = std::min(0.5f, f + 0.5f * engine::Time::fixedDeltaTime);
            paint(f, 1.5f * f);
        }
        while (f > 0.2f) {
            co_await engine::WaitForFixedUpdate();
            f -= 0.5f * engine::Time::fixedDeltaTime;
            paint(f, 1.5f * f);
        }
    }
}
