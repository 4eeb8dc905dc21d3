/*
 * Plays a tap or a swipe with a drawn finger and passes the matching touch to TouchEvent. A
 * gesture starts with SetTouchPos, which stores its two points in world and canvas units and
 * writes them to TouchEvent in pixels; Tap or Swipe then starts the routine that reads them. The
 * drawing uses the canvas points and EasyTouch gets the world points. One gesture runs at a time,
 * since Tap and Swipe stop the previous routine through CO_FingerControl, while a second routine
 * draws the trail during a swipe.
 */
#include "frontend/FingerControllerForTutorial.hpp"

#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/UiKit.hpp"
#include "weapons/ThrowingWeapon4.hpp"

namespace {

using engine::Vec2;

constexpr float kTapStartScale = 1.0f;
constexpr float kTapPressedScale = 0.7f;
// Counted in fixed time steps, so the swipe follows game physics time and not the real clock.
constexpr float kSwipeSeconds = 0.15f;
constexpr const char* kRippleShow = "FingerTapEffectForTutorialShow";

void Show(engine::ui::RectTransform* rt, bool on) {
    if (rt) rt->gameObject()->SetActive(on);
}

void Place(engine::ui::RectTransform* rt, Vec2 canvasPos) {
    if (rt) rt->SetAnchoredPosition(canvasPos);
}

// The player's input keeps screen pixels; the finger's points are given on the canvas or in the world.
Vec2 WorldToPixel(Vec2 world) {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the world point is passed on unconverted.
    return cam ? cam->WorldToScreenPoint({world.x, world.y, 0.0f}).xy() : world;
}

Vec2 PlayerPos() { return Player::Get().transform()->position().xy(); }

}  // namespace

FingerControllerForTutorial* FingerControllerForTutorial::Build(engine::Scene& scene,
                                                                engine::ui::RectTransform& parent) {
    auto* self = parent.gameObject()->AddComponent<FingerControllerForTutorial>();
    engine::Transform* root = parent.transform();
    const Vec2 mid{0.5f, 0.5f};
    // The bar grows from circle 0 toward the finger: its pivot is its left end.
    self->Rect_Rectangle = UiKit::Element(scene, "Rect_Rectangle", root, mid, {}, {0, 34}, false, {0.0f, 0.5f});
    UiKit::Picture(*self->Rect_Rectangle->gameObject(), "tutorial_swipe_bar")->raycastTarget = false;
    // Bar, circles, ripple and finger are created in this order, so that later siblings draw over
    // earlier ones and the finger ends on top.
    for (size_t i = 0; i < self->Rect_CircleList.size(); ++i) {
        auto* c = UiKit::Element(scene, "Rect_Circle" + std::to_string(i), root, mid, {}, {70, 70}, false);
        UiKit::Picture(*c->gameObject(), "tutorial_swipe_circle")->raycastTarget = false;
        self->Rect_CircleList[i] = c;
    }
    auto* ripple = UiKit::Element(scene, "Rect_FingerTapEffectForTutorial", root, mid, {}, {220, 220});
    auto* rippleImage = UiKit::Picture(*ripple->gameObject(), "tutorial_tap_ripple");
    rippleImage->raycastTarget = false;
    // The ripple's object is not hidden like the others; zero alpha keeps it unseen until its clip
    // plays.
    rippleImage->color.a = 0.0f;
    self->Rect_FingerTapEffectForTutorial = ripple;
    self->AT_FingerTapEffectForTutorial = ripple->gameObject()->AddComponent<engine::Animator>();
    self->AT_FingerTapEffectForTutorial->SetController(
        FighterContent::Library().FindController("FingerTapEffectForTutorial"));
    // The finger's tip is the touch point: the picture's tip sits at the element's top-left area.
    self->Rect_FingerForTutorial =
        UiKit::Element(scene, "Rect_FingerForTutorial", root, mid, {}, {180, 180}, false, {0.3f, 0.9f});
    UiKit::Picture(*self->Rect_FingerForTutorial->gameObject(), "tutorial_finger")->raycastTarget = false;
    return self;
}

// Each enabling starts from a hidden finger and trail, whatever an interrupted gesture left on
// screen. The scale is not reset here because both gesture routines set it themselves.
void FingerControllerForTutorial::OnEnable() {
    Place(Rect_FingerForTutorial, {0.0f, 0.0f});
    Show(Rect_FingerForTutorial, false);
    for (auto* c : Rect_CircleList) Show(c, false);
    Show(Rect_Rectangle, false);
}

// Call this before Tap or Swipe: they take no points of their own and use the ones stored here.
void FingerControllerForTutorial::SetTouchPos(bool canvasToWorld, Vec2 touchDownPos, Vec2 touchUpPos) {
    if (canvasToWorld) {
        touchCanvasPos = {touchDownPos, touchUpPos};
        touchWorldPos = {Calc::CanvasPosToWorldPos(touchDownPos), Calc::CanvasPosToWorldPos(touchUpPos)};
    } else {
        touchWorldPos = {touchDownPos, touchUpPos};
        touchCanvasPos = {Calc::WorldPosToCanvasPos(touchDownPos), Calc::WorldPosToCanvasPos(touchUpPos)};
    }
    TouchEvent& t = TouchEvent::Get();
    // The pixel positions are written at once, before the finger has moved; the touch itself
    // follows later, when the routine calls EasyTouch.
    t.touchDownMousePos = WorldToPixel(touchWorldPos[0]);
    t.releaseMousePos = WorldToPixel(touchWorldPos[1]);
}

void FingerControllerForTutorial::Tap() {
    StopCoroutine(CO_FingerControl);
    CO_FingerControl = StartCoroutine(IE_Tap());
}

void FingerControllerForTutorial::Swipe() {
    StopCoroutine(CO_FingerControl);
    CO_FingerControl = StartCoroutine(IE_Swipe());
}

void FingerControllerForTutorial::TapTheClosestEnemy() {
    int target = Calc::FindClosestEnemyNumberThePosition(PlayerPos(), -2.0f, std::nullopt);
    // A negative index means no enemy was found. Returning here leaves the stored points and any
    // running gesture untouched.
    if (target < 0) return;
    Vec2 at = AllObjectsInfo::enemy[static_cast<size_t>(target)].pos;
    // A tap presses and releases at one place, so both points are the same.
    SetTouchPos(false, at, at);
    Tap();
}

void FingerControllerForTutorial::SwipeToTheClosestEnemy() {
    int target = Calc::FindClosestEnemyNumberThePosition(PlayerPos(), -2.0f, std::nullopt);
    if (target < 0) return;
    SwipeToTheTarget(AllObjectsInfo::enemy[static_cast<size_t>(target)].pos);
}

void FingerControllerForTutorial::SwipeToTheThrowingBlade() {
    // The count is checked before slot 0 is read, so with no active blade nothing is shown.
    if (Calc::CountTheActivatingObjects(Consts::Obj::ThrowingWeapon4) <= 0) return;
    ThrowingWeapon4* blade = AllObjectsInfo::SCRT_ThrowingWeapon4[0];
    if (!blade) return;
    SwipeToTheTarget(blade->transform()->position().xy());
}

void FingerControllerForTutorial::SwipeToTheTarget(Vec2 targetPos) {
    AdjustVectors(targetPos);
    Swipe();
}

// Keeps only the direction to the target; the distance does not change the swipe's length. With
// the player at (0, 0) and the target at (3, 6), v is (3, 4), which becomes (180, 240) at length
// 300. The finger then goes down at (-90, -120) and up at (180, 240), 450 canvas units along a
// line through the centre of the canvas.
void FingerControllerForTutorial::AdjustVectors(Vec2 targetPos) {
    Vec2 from = PlayerPos();
    Vec2 v = targetPos - Vec2{from.x, from.y + kSwipeFromAbove};
    // A target exactly at the starting point gives a zero vector, which has no direction to
    // normalize; both points then stay at the centre.
    if (v.magnitude() > 0.0f) v = v.normalized() * kSwipeLength;
    SetTouchPos(true, v * -0.5f, v);
}

// Ends a gesture at any moment. A touch that its routine has not yet sent is not sent any more,
// and the handles are emptied so that they no longer refer to stopped routines.
void FingerControllerForTutorial::StopCO() {
    StopCoroutine(CO_FingerControl);
    StopCoroutine(CO_ShowDragEffect);
    CO_FingerControl = {};
    CO_ShowDragEffect = {};
    Show(Rect_FingerForTutorial, false);
    for (auto* c : Rect_CircleList) Show(c, false);
    Show(Rect_Rectangle, false);
}

bool FingerControllerForTutorial::fingerShown() const {
    return Rect_FingerForTutorial && Rect_FingerForTutorial->gameObject()->activeSelf();
}

// The finger shrinks from 1.0 to 0.7 at 3 per second, about 0.1 seconds, touches, and grows back
// at 4 per second, about 0.075 seconds.
engine::Routine FingerControllerForTutorial::IE_Tap() {
    Place(Rect_FingerForTutorial, touchCanvasPos[0]);
    Show(Rect_FingerForTutorial, true);
    float s = kTapStartScale;
    for (;;) {
        if (Rect_FingerForTutorial) Rect_FingerForTutorial->SetLocalScale({s, s});
        s -= 3.0f * engine::Time::fixedDeltaTime;
        if (s <= kTapPressedScale) break;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // The touch is sent at the deepest point of the press, together with the ripple, so the
    // fighter reacts when the finger appears to land.
    TouchEvent::Get().EasyTouch(1, touchWorldPos[0], {0.0f, 0.0f});
    Place(Rect_FingerTapEffectForTutorial, touchCanvasPos[0]);
    if (AT_FingerTapEffectForTutorial) AT_FingerTapEffectForTutorial->Play(kRippleShow, -1, 0.0f);
    s = kTapPressedScale;
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (Rect_FingerForTutorial) Rect_FingerForTutorial->SetLocalScale({s, s});
        s += 4.0f * engine::Time::fixedDeltaTime;
        if (s >= kTapStartScale) break;
    }
    Show(Rect_FingerForTutorial, false);
    CO_FingerControl = {};
}

engine::Routine FingerControllerForTutorial::IE_Swipe() {
    // The path is copied at the start, so the drawn line stays the same for the whole swipe. The
    // world points are read at the end instead.
    const Vec2 down = touchCanvasPos[0];
    const Vec2 up = touchCanvasPos[1];
    Place(Rect_FingerForTutorial, down);
    if (Rect_FingerForTutorial) Rect_FingerForTutorial->SetLocalScale({kTapPressedScale, kTapPressedScale});
    Show(Rect_FingerForTutorial, true);
    // Both circles start at the touch-down point; the first stays there and the trail routine
    // moves the second.
    Place(Rect_CircleList[0], down);
    Place(Rect_CircleList[1], down);
    for (auto* c : Rect_CircleList) Show(c, true);
    Show(Rect_Rectangle, true);
    StopCoroutine(CO_ShowDragEffect);
    CO_ShowDragEffect = StartCoroutine(IE_ShowDragEffect());
    float t = 0.0f;
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        t += engine::Time::fixedDeltaTime;
        // Leaving before the finger is placed keeps the fraction at 1 or below, so it cannot
        // overshoot the release point.
        if (t > kSwipeSeconds) break;
        Place(Rect_FingerForTutorial, down + (up - down) * (t / kSwipeSeconds));
    }
    // The last step seldom falls exactly on the full time, so the finger is set on the end point
    // here.
    Place(Rect_FingerForTutorial, up);
    HideTrail();
    Show(Rect_FingerForTutorial, false);
    // The swipe is handed over only once the finger has arrived. The release point goes first and
    // the touch-down point second, the reverse of the array's order.
    TouchEvent::Get().EasyTouch(2, touchWorldPos[1], touchWorldPos[0]);
    CO_FingerControl = {};
}

void FingerControllerForTutorial::HideTrail() {
    for (auto* c : Rect_CircleList) Show(c, false);
    Show(Rect_Rectangle, false);
    // Where a tap plays the ripple from 0.0, the 1.0 here asks for the end of the clip, so no
    // ripple shows after a swipe.
    if (AT_FingerTapEffectForTutorial) AT_FingerTapEffectForTutorial->Play(kRippleShow, -1, 1.0f);
    StopCoroutine(CO_ShowDragEffect);
    CO_ShowDragEffect = {};
}

// Has no end of its own: it runs until HideTrail, StopCO or a new swipe stops it.
engine::Routine FingerControllerForTutorial::IE_ShowDragEffect() {
    for (;;) {
        auto* c0 = Rect_CircleList[0];
        auto* c1 = Rect_CircleList[1];
        if (c0 && c1 && Rect_FingerForTutorial) {
            c1->SetAnchoredPosition(Rect_FingerForTutorial->anchoredPosition());
            Vec2 a = c0->anchoredPosition();
            Vec2 b = c1->anchoredPosition();
            dist = Vec2::Distance(a, b);
            angle = Calc::FindAngleBetweenTwoVectorsFloat(a, b);
            if (Rect_Rectangle) {
                Rect_Rectangle->SetAnchoredPosition(a);
                // Only the length changes and the bar keeps its height. From (-90, -120) to (180,
                // 240) the length is 450; with the pivot at the left end, the bar turns about the
                // first circle.
                Rect_Rectangle->SetSizeDelta({dist, Rect_Rectangle->sizeDelta().y});
                Rect_Rectangle->SetLocalRotation(angle);
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
