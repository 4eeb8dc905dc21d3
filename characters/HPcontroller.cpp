/*
 * Animates a health bar made of two fills and a frame. ShowHP picks a drop or a climb, of which
 * one at a time runs under co, and a drop also starts a shake. All of them write to the same
 * images, and the frame's alpha is derived again after each change to the front fill.
 */
#include "characters/HPcontroller.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

constexpr float kStep = 0.02f;

float Fraction(float hp, float maxHP) { return maxHP > 0.0f ? hp / maxHP : 0.0f; }

void Fill(engine::ui::Image* image, float f) {
    if (image) image->SetFillAmount(f);
}
void Alpha(engine::ui::Image* image, float a) {
    if (image) image->color.a = a;
}

}  // namespace

// Stores the rest position and colour that every shake returns to. Code that recolours the front
// fill later must update Color_IMG_HP too, or the next shake brings the old colour back.
void HPcontroller::Awake() {
    if (tf) orgPos = tf->anchoredPosition();
    if (IMG_HP) Color_IMG_HP = IMG_HP->color;
}

void HPcontroller::FrameFollowsFront() {
    if (!IMG_Frame) return;
    IMG_Frame->color.a = IMG_HP && IMG_HP->fillAmount() > 0.0f ? IMG_HP->color.a : 0.0f;
}

void HPcontroller::ShowHP(float lastHP, float hp, float maxHP) {
    // Stops an unfinished drop or climb, which would otherwise keep writing to the same fills.
    // Equal values take the climb branch.
    StopCoroutine(co);
    if (lastHP > hp) {
        co = StartCoroutine(IE_Drop(lastHP, hp, maxHP));
        StartCoroutine(IE_Shake());
    } else {
        co = StartCoroutine(IE_Climb(lastHP, hp, maxHP));
    }
}

void HPcontroller::ResetGage() {
    Fill(IMG_HP, 0.0f);
    Fill(IMG_HP_BG, 0.0f);
    FrameFollowsFront();
}

engine::Routine HPcontroller::IE_Drop(float lastHP, float hp, float maxHP) {
    // Going from 80 to 50 of 100 puts the front at 0.5 and the back at 0.8, so the strip between
    // them is the loss.
    Fill(IMG_HP, Fraction(hp, maxHP));
    Fill(IMG_HP_BG, Fraction(lastHP, maxHP));
    Alpha(IMG_HP_BG, 1.0f);
    FrameFollowsFront();
    co_await engine::WaitForSecondsRealtime(0.5f);
    // Running past zero makes sure the last alpha is zero or below in spite of float rounding.
    for (float f = 1.0f; !(f < -0.1f); f -= 0.1f) {
        Alpha(IMG_HP_BG, f);
        co_await engine::WaitForSecondsRealtime(kStep);
    }
    co = {};
}

engine::Routine HPcontroller::IE_Climb(float lastHP, float hp, float maxHP) {
    const float target = Fraction(hp, maxHP);
    Fill(IMG_HP, Fraction(lastHP, maxHP));
    Fill(IMG_HP_BG, target);
    Alpha(IMG_HP_BG, 0.0f);
    // Climbing from 0.5 to 0.8 takes about 15 steps of 0.02 seconds, some 0.3 seconds.
    for (float f = Fraction(lastHP, maxHP); f < target; f += 0.02f) {
        Fill(IMG_HP, f);
        FrameFollowsFront();
        co_await engine::WaitForSecondsRealtime(kStep);
    }
    // The loop stops short of the exact target, or never runs if there is nothing to climb.
    Fill(IMG_HP, target);
    FrameFollowsFront();
    if (target < 1.0f) {
        co = {};
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(0.5f);
    for (float f = 1.0f; !(f < -0.1f); f -= 0.1f) {
        Alpha(IMG_HP, f);
        FrameFollowsFront();
        co_await engine::WaitForSecondsRealtime(kStep);
    }
    co = {};
}

engine::Routine HPcontroller::IE_Shake() {
    using engine::Random;
    // With a fixed step of 0.02 seconds, a grows by 0.3 and the shake lasts four steps. The front
    // fill fades in meanwhile, which also brings back a bar that had faded out at full health.
    for (float a = 0.0f; a < 1.0f; a += 15.0f * engine::Time::fixedDeltaTime) {
        if (IMG_HP) {
            IMG_HP->color = Color_IMG_HP;
            IMG_HP->color.a = a;
        }
        FrameFollowsFront();
        const float dy = shakesUpward_ ? Random::RangeFloat(-20.0f, 20.0f) : Random::RangeFloat(-20.0f, 0.0f);
        // Offsets start from orgPos, not from the current position, so overlapping shakes can't
        // make the bar drift.
        if (tf) tf->SetAnchoredPosition(orgPos + engine::Vec2{Random::RangeFloat(-20.0f, 20.0f), dy});
        co_await engine::WaitForFixedUpdate{};
    }
    if (tf) tf->SetAnchoredPosition(orgPos);
    if (IMG_HP) IMG_HP->color = Color_IMG_HP;
    FrameFollowsFront();
}
