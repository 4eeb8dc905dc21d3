/*
 * Controls the time scale and physics step for holds, slow motion, pauses and resets, and fades
 * danger markers. Slow motion and pauses share holds_ and heldScale_: under a hold, SetTimeScale
 * parks the new scale in heldScale_ until the last ReleaseTime. A pause first waits in
 * IE_PauseGame for scale 1, then takes its hold; ResumeGame ends either stage.
 */
#include <algorithm>

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/PlayerFacts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"

using engine::Time;

namespace {
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void GM::SetTimeScale(float scale) {
    if (holds_ != 0)
        heldScale_ = scale;
    else
        Time::timeScale = scale;
    // The step changes at once even under a hold, because ReleaseTime restores the scale alone.
    if (scale > 0.0f) Time::fixedDeltaTime = kBaseStep * scale;
}

void GM::HoldTime(TimeHold hold) {
    // Only the first hold saves the scale, as a second would save 0. From scale 0.5, PauseMenu
    // then HowToPanel make holds_ 1, then 3; releasing PauseMenu leaves 2 and time stopped, and
    // releasing HowToPanel brings back 0.5.
    if (holds_ == 0) {
        heldScale_ = Time::timeScale;
        Time::timeScale = 0.0f;
    }
    holds_ |= static_cast<unsigned>(hold);
}

void GM::ReleaseTime(TimeHold hold) {
    // Without this return, ending a hold that was not taken could write an old heldScale_ over the
    // running scale.
    if (!IsTimeHeld(hold)) return;
    holds_ &= ~static_cast<unsigned>(hold);
    if (holds_ == 0) Time::timeScale = heldScale_;
}

bool GM::IsTimeHeld(TimeHold hold) { return (holds_ & static_cast<unsigned>(hold)) != 0; }

void GM::ResetTime() {
    holds_ = 0;
    heldScale_ = 1.0f;
    Time::timeScale = 1.0f;
    Time::fixedDeltaTime = kBaseStep;
}

bool GM::IsPausedByMenu() const { return IsTimeHeld(TimeHold::PauseMenu) && Time::timeScale == 0.0f; }

void GM::SlowMotion(float timeScale, float duration, bool isVisible) {
    if (!isVisible) duration *= 0.5f;
    // Compares whole requested lengths, not the time left: with 1 s recorded, a hidden request of
    // 1.5 s counts as 0.75 s and is refused.
    if (duration <= 0.0f || duration <= RealTimeData::currentSlowMotionDuration) return;
    RealTimeData::currentSlowMotionDuration = duration;
    StopCoroutine(CO_SlowMotion);
    CO_SlowMotion = StartCoroutine(IE_SlowMotion(timeScale, duration));
}

engine::Routine GM::IE_SlowMotion(float timeScale, float duration) {
    if (duration > 2.0f) {
        SetTimeScale(0.0f);
        co_await engine::WaitForSecondsRealtime(0.2f);
    }
    SetTimeScale(timeScale);
    co_await engine::WaitForSecondsRealtime(duration);
    SetTimeScale(1.0f);
    RealTimeData::currentSlowMotionDuration = 0.0f;
}

void GM::RemoveSlowMotion() {
    StopCoroutine(CO_SlowMotion);
    CO_SlowMotion = {};
    ResetTime();
    // The stopped routine never reaches its own clearing line, and a leftover length would block
    // shorter requests.
    RealTimeData::currentSlowMotionDuration = 0.0f;
}

void GM::PauseGame() {
    if (!GO_BTN_Pause || !GO_BTN_Pause->activeSelf()) return;
    if (Time::timeScale == 0.0f || RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) return;
    GO_BTN_Pause->SetActive(false);
    Audio::Get().MasterSwitch("off");
    StopCoroutine(CO_PauseGame);
    CO_PauseGame = StartCoroutine(IE_PauseGame());
}

engine::Routine GM::IE_PauseGame() {
    while (Time::timeScale != 1.0f) co_await engine::NextFrame();
    SetActive(GO_BTN_Resume, true);
    SetActive(GO_BTN_ReturnToTheTitle, true);
    tempTimeScale = Time::timeScale;
    HoldTime(TimeHold::PauseMenu);
    engine::CurrentAs<PlayerFacts>::Get().HoldForPause();
}

void GM::ResumeGame() {
    // A pause still waiting for a slow motion to end is called off too.
    StopCoroutine(CO_PauseGame);
    CO_PauseGame = {};
    // A slow motion that ran or ended under the menu set the scale the game comes back to.
    ReleaseTime(TimeHold::PauseMenu);
    SetActive(GO_BTN_Resume, false);
    SetActive(GO_BTN_ReturnToTheTitle, false);
    SetActive(GO_BTN_Pause, true);
    Audio::Get().MasterSwitch(FileManager::GetString("masterSwitch"));
}

void GM::ShowDangerZone(engine::SpriteRenderer* sr, float releaseTime) {
    if (!sr) return;
    StartCoroutine(IE_ShowDangerZone(sr, releaseTime));
}

engine::Routine GM::IE_ShowDangerZone(engine::SpriteRenderer* sr, float releaseTime) {
    sr->SetEnabled(true);
    sr->color.a = 0.8f;
    co_await engine::WaitForSeconds(releaseTime);
    // Scaling the loss by the step ties the fade to scaled time: at step 0.02 alpha drops 0.06 a
    // step and is used up after 14 steps.
    for (float a = 0.8f; a > 0.0f; a -= 3.0f * Time::fixedDeltaTime) {
        sr->color.a = a;
        co_await engine::WaitForFixedUpdate();
    }
    sr->SetEnabled(false);
}
