/*
 * Turns pointer input, scripted touches or the demo's own choices into a motionCommander value on
 * the player. IE_TouchEvent polls once a frame and hands presses and releases on, and a release
 * becomes a swipe or a tap by the pixel distance between the two. Taps and the autopilot both look
 * for an enemy near releaseWorldPos, which has to be stored before that search. TouchEventStart
 * and Init swap the two loops, each stopping what ran before.
 */
#include "characters/TouchEvent.hpp"

#include <algorithm>

#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/ui/EventSystem.hpp"

namespace {

using Cmd = Consts::motionCommander;

// Without a main camera the pixel position is used as the world point, still raised to the minimum
// height.
engine::Vec2 ToWorld(engine::Vec2 pixel) {
    engine::Camera* cam = engine::Camera::main();
    engine::Vec2 w = cam ? cam->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f}).xy() : pixel;
    w.y = std::max(w.y, TouchEvent::kMinTouchHeight);
    return w;
}

// A button that hid its panel on this release still counts: the release was on it.
bool PointerOverUI() {
    if (const engine::ui::EventSystem* es = engine::ui::EventSystem::current()) return es->IsPointerOverGameObject();
    return engine::ui::EventSystem::RaycastAll(engine::Input::mousePosition()) != nullptr;
}

// A running attack that a tap on an enemy may cut short: the held weapon's special and guard
// moves, whose clips leave the fighter free to strike again.
bool CancelableMove(const Player& p) {
    // The weapon kind decides along with the clip: Figgan_SpecialMotionOne may be cut short with
    // kinds 1 to 4, but not with kind 0.
    const engine::Animator* at = p.at;
    if (!at) return false;
    int kind = p.GetKindOfWeaponNumber();
    if (at->IsName("Figgan_SpecialMotionZero")) return kind == 3 || kind == 5;
    if (at->IsName("Figgan_SpecialMotionOne")) return kind >= 1 && kind <= 4;
    if (at->IsName("Figgan_SpecialMotionTwo")) return kind == 0;
    if (at->IsName("Figgan_Guard")) return kind == 5 || kind == 7;
    return false;
}

}  // namespace

void TouchEvent::Awake() {
    ClaimCurrent();
    minSwipeDistance = SwipeThreshold(engine::Input::screenWidth(), engine::Input::screenHeight());
}

// Larger screens need a longer drag: 1920 x 1080 gives about 62.2 + 70, so 132 pixels.
float TouchEvent::SwipeThreshold(int width, int height) {
    return static_cast<float>(width * height) * 0.00003f + 70.0f;
}

void TouchEvent::TouchEventStart() {
    // Both loops are stopped first, so the autopilot cannot write commands alongside the pointer
    // and no second input loop is left running.
    StopCo();
    CO_TouchEvent = StartCoroutine(IE_TouchEvent());
}

void TouchEvent::Init() {
    StopAllCoroutines();
    CO_TouchEvent = {};
    CO_PlayerAI = {};
    touchDownWorldPos = {};
    releaseWorldPos = {};
    currentEnemyNumber = -1;
    getEnemyNumberOnTouched = -1;
    // Started after the reset, since StopAllCoroutines would end it and the enemy numbers must
    // already be -1.
    CO_PlayerAI = StartCoroutine(IE_PlayerAI());
}

void TouchEvent::StopCo() {
    StopCoroutine(CO_TouchEvent);
    StopCoroutine(CO_PlayerAI);
    CO_TouchEvent = {};
    CO_PlayerAI = {};
}

engine::Routine TouchEvent::IE_TouchEvent() {
    while (Player::Alive()) {
        co_await engine::NextFrame{};
        // The player may have died during the frame just waited, so this is checked again before
        // Player::Get() is used.
        if (!Player::Alive()) break;
        // Presses and releases that fall in a freeze are dropped, not kept for later.
        if (Player::Get().freezingTime > 0.0f) continue;
        if (engine::Input::GetMouseButtonDown(0)) {
            Press();
        } else if (engine::Input::GetMouseButtonUp(0) && !PointerOverUI()) {
            Release();
        }
    }
    CO_TouchEvent = {};
}

void TouchEvent::Press() {
    touchDownMousePos = engine::Input::mousePosition();
    touchDownWorldPos = ToWorld(touchDownMousePos);
}

void TouchEvent::Release() {
    releaseMousePos = engine::Input::mousePosition();
    releaseWorldPos = ToWorld(releaseMousePos);
    // Measured in pixels, not world units, so the camera's zoom and the raised height play no
    // part. A distance equal to the threshold is still a tap.
    if (engine::Vec2::Distance(touchDownMousePos, releaseMousePos) > minSwipeDistance) {
        Player::Get().LookAtTheTarget(releaseWorldPos, {Player::kNoTarget, 0.0f});
        Player::Get().motionCommander = Cmd::DoSwipeAttack;
    } else {
        SetKindOfMotionFromRelreaseWorldPosition();
    }
}

void TouchEvent::SetKindOfMotionFromRelreaseWorldPosition() {
    Player& p = Player::Get();
    getEnemyNumberOnTouched = Calc::FindEnemiesForMeleeAttack(releaseWorldPos);
    if (getEnemyNumberOnTouched == -1) {
        // A tap on empty ground asks for a move even while an attack is running; the attackingNow
        // test below concerns taps on enemies.
        p.motionCommander = Cmd::DoJustMove;
        return;
    }
    // Stored before the attack test, so a tap during an attack that cannot be cut short still
    // changes the current enemy, though it gives no command.
    currentEnemyNumber = getEnemyNumberOnTouched;
    if (CancelableMove(p)) p.attackingNow = false;
    if (p.attackingNow) return;
    // Kind 6 strikes from where the player stands; the other kinds move to the enemy first.
    p.motionCommander = p.GetKindOfWeaponNumber() == 6 ? Cmd::DoAttackImmediately : Cmd::DoMoveToTheEnemyAndAttack;
}

void TouchEvent::EasyTouch(int kind, engine::Vec2 releaseworldpos, engine::Vec2 touchdownworldpos) {
    // Unlike Release, a scripted swipe does not turn the player, and its length is not tested.
    // Kinds other than 0, 1 and 2 change nothing.
    if (kind == 2) {
        releaseWorldPos = releaseworldpos;
        touchDownWorldPos = touchdownworldpos;
        Player::Get().motionCommander = Cmd::DoSwipeAttack;
    } else if (kind == 1) {
        releaseWorldPos = releaseworldpos;
        SetKindOfMotionFromRelreaseWorldPosition();
    } else if (kind == 0) {
        releaseWorldPos = releaseworldpos;
    }
}

engine::Routine TouchEvent::IE_PlayerAI() {
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    for (;;) {
        if (!Player::Alive()) {
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            // The reset restarts the demo, and with it this routine.
            GM::Get().Init();
            co_return;
        }
        co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.3f, 0.7f));
        Player& p = Player::Get();
        for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
            const Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(i)];
            if (!(e.hp > 0.0f) || p.attackingNow) continue;
            isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(e.pos);
            if (!(isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f)) continue;
            // Draws below 3 aim straight at the enemy; the others pick a point around the player,
            // up to 20 units to either side and up to 8 above.
            if (engine::Random::RangeInt(0, 5) < 3) {
                releaseWorldPos = e.pos;
            } else {
                engine::Vec2 at = p.transform()->position().xy();
                float dx = engine::Random::RangeFloat(-20.0f, 20.0f);
                float dy = engine::Random::RangeFloat(0.0f, 8.0f);
                releaseWorldPos = {at.x + dx, at.y + dy};
            }
            getEnemyNumberOnTouched = Calc::FindEnemiesForMeleeAttack(releaseWorldPos);
            if (getEnemyNumberOnTouched != -1) {
                currentEnemyNumber = getEnemyNumberOnTouched;
                p.motionCommander = Cmd::DoMoveToTheEnemyAndAttack;
                break;
            }
            // The loop goes on after a miss, so a later visible enemy may replace this move with
            // an attack or with another point.
            p.motionCommander = Cmd::DoJustMove;
        }
    }
}
