/*
 * Counts down on screen and then starts whatever the countdown was for. Show stores the kind and
 * number and starts a routine that reveals the container one frame later and plays the clip. From
 * there the clip drives the count: its event calls CountdownForAnim, which lowers the number and
 * plays the clip again. At zero the overlay closes and the stored kind picks the follow-up.
 */
#include "frontend/TimeCount.hpp"

#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/UiKit.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"

void TimeCount::Awake() { ClaimCurrent(); }

const engine::AnimEventTable& TimeCount::Table() {
    // The clip finds its handler by this string, so it must match the event name in the animation
    // data.
    static const auto table = engine::AnimEventTable::Of<TimeCount>(
        {
            {"CountdownForAnim", &TimeCount::CountdownForAnim},
        },
        "TimeCount");
    return table;
}

TimeCount* TimeCount::Build(engine::Scene& scene, engine::Transform* parent) {
    // The counting object stays active; the container is what shows.
    auto* root = UiKit::Fill(scene, "TimeCount", parent);
    auto* container = UiKit::Fill(scene, "GO_Container", root->transform(), false);
    auto* bg = UiKit::Fill(scene, "GO_BGForCountdown", container->transform());
    bg->gameObject()->AddComponent<engine::ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.45f};
    auto* number = UiKit::Element(scene, "TXT_Countdown", container->transform(), {0.5f, 0.5f}, {0, 60}, {400, 300});
    auto* self = root->gameObject()->AddComponent<TimeCount>();
    self->TXT_Countdown = UiKit::Label(scene, number->transform(), "3", 220, engine::ui::TextAnchor::MiddleCenter,
                                       UiKit::kAccent, false, true);
    self->GO_Container = container->gameObject();
    self->GO_BGForCountdown = bg->gameObject();
    self->at = root->gameObject()->AddComponent<engine::Animator>();
    self->at->SetController(FighterContent::Library().FindController("TimeCount"));
    // Front-end animations run on real time: slow motion and pauses do not hold them.
    self->at->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return self;
}

void TimeCount::Show(const std::string& STR_Kind, int INT_Count) {
    kind = STR_Kind;
    count = INT_Count;
    // Cancels a start still waiting for its frame, so an earlier call cannot reveal the overlay
    // for the new countdown.
    StopCoroutine(CO_Count);
    if (kind == "ForResurrection") {
        if (GO_BGForCountdown) GO_BGForCountdown->SetActive(true);
        CO_Count = StartCoroutine(IE_Resurrection());
    } else if (kind == "ReadyForBattleShipRaid" || kind == "ReadyForRaidBoss") {
        // The mode countdowns leave the field undimmed; only the revive darkens it.
        if (GO_BGForCountdown) GO_BGForCountdown->SetActive(false);
        CO_Count = StartCoroutine(IE_ModCountdown());
    }
    // Written before the routine reveals the container, so the number of the last countdown is not
    // seen.
    ShowCountNumberText();
}

engine::Routine TimeCount::IE_Resurrection() {
    co_await engine::NextFrame{};
    // Parks the player far off the field until SpawnPlayer brings it back at the end of the count.
    Player::Get().transform()->SetPosition({-9999.0f, -9999.0f, 0.0f});
    if (GO_Container) GO_Container->SetActive(true);
    if (at) at->Play("CountdownShow", -1, 0.0f);
}

engine::Routine TimeCount::IE_ModCountdown() {
    co_await engine::NextFrame{};
    if (GO_Container) GO_Container->SetActive(true);
    if (at) at->Play("CountdownShow", -1, 0.0f);
}

void TimeCount::ShowCountNumberText() {
    if (TXT_Countdown) TXT_Countdown->text = std::to_string(count);
}

// From 3, the events show 2, then 1, and the third reaches zero and ends it, so the clip runs once
// per number. A start of 0 or less ends at the first event.
void TimeCount::CountdownForAnim() {
    --count;
    ShowCountNumberText();
    // Start time 0 rewinds the clip, which is the one that raised this event. At zero DeActive
    // replaces it at once with the idle state.
    if (at) at->Play("CountdownShow", -1, 0.0f);
    if (count > 0) return;
    // The overlay closes before the follow-up runs; kind is left untouched, so it can still be
    // tested below.
    DeActive();
    if (kind == "ForResurrection")
        SpawnPlayer();
    else if (kind == "ReadyForBattleShipRaid")
        Mod_BattleShipAttack::Get().SpawnTraps();
    else if (kind == "ReadyForRaidBoss")
        Mod_RaidBoss::Get().SpawnBoss();
}

void TimeCount::DeActive() {
    StopCoroutine(CO_Count);
    if (at) at->Play("New State", -1, 0.0f);
    // Restores the dimming a mode countdown switched off; it stays unseen while the container is
    // hidden.
    if (GO_BGForCountdown) GO_BGForCountdown->SetActive(true);
    if (GO_Container) GO_Container->SetActive(false);
}

void TimeCount::SpawnPlayer() {
    Player& p = Player::Get();
    p.Init();
    // Without a camera transform the player returns at x = 0.
    const float x = Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f;
    p.transform()->SetPosition({x, 14.0f, 0.0f});
    TouchEvent::Get().TouchEventStart();
    HiddenLevelController::Get().SpawnEnemies(false);
    // Besides the button itself, this lets the back key pause again, as SystemButtonController
    // looks at its visibility.
    if (GM::Get().GO_BTN_Pause) GM::Get().GO_BTN_Pause->SetActive(true);
    Audio& a = Audio::Get();
    a.MusicControl(true, 1);
    a.SfxSwitch("on");
}
