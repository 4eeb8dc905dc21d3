/*
 * Recomputes a reflected beam on every physics step. ShowAll walks the points in order, ShowLine
 * tries the view's edges for one stretch, and Draw places and turns the stretch's end point. That
 * point's new position and rotation are the start of the next stretch, so the order matters;
 * `next` and ignoreWall carry the state between stretches.
 */
#include "weapons/BounceChainingBeam.hpp"

#include <cstdio>

#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/DebugManager.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr float kReach = 10000.0f;
constexpr float kFar = 9999.0f;
// The bottom edge is a fixed world height, while the left and right edges move with the camera.
constexpr float kBottomY = -0.2f;
constexpr float kNudge = 0.001f;

// Without a camera transform the view is taken as centred on the origin.
engine::Vec2 CamPos() { return Cam::Get().tf ? Cam::Get().tf->position().xy() : engine::Vec2{0.0f, 0.0f}; }
engine::Vec2 Screen() { return Cam::Get().screenSize; }
}  // namespace

void BounceChainingBeam::Awake() { tf = transform(); }

void BounceChainingBeam::Start() {
    ignoreWall.assign(pointList.size(), 0);
    StartCoroutine(IE_Show());
}

engine::Routine BounceChainingBeam::IE_Show() {
    while (true) {
        ShowAll();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void BounceChainingBeam::ShowAll() {
    // The list may have changed length since Start; ignoreWall is indexed by point and has to
    // match it.
    if (ignoreWall.size() != pointList.size()) ignoreWall.assign(pointList.size(), 0);
    next = true;
    // After one failure `next` is false, so Draw refuses the remaining stretches too. With fewer
    // than two points the loop does not run.
    for (int base = 0; base + 1 < static_cast<int>(pointList.size()); ++base) next = ShowLine(base, base + 1);
}

bool BounceChainingBeam::ShowLine(int base, int target) {
    const engine::Vec2 cam = CamPos(), screen = Screen();
    struct Edge {
        engine::Vec2 p1, p2, dir;
        int code;
    } edges[] = {
        {{cam.x - kFar, screen.y}, {cam.x + kFar, screen.y}, {1.0f, 0.0f}, Top},
        {{cam.x - kFar, kBottomY}, {cam.x + kFar, kBottomY}, {1.0f, 0.0f}, Bottom},
        {{cam.x - screen.x, -kFar}, {cam.x - screen.x, kFar}, {0.0f, 1.0f}, Left},
        {{cam.x + screen.x, -kFar}, {cam.x + screen.x, kFar}, {0.0f, 1.0f}, Right},
    };
    // The first accepted edge wins. These lines reach far past the view's corners, so Draw has to
    // reject crossings outside the view.
    for (const Edge& e : edges) {
        if (e.code == ignoreWall[static_cast<size_t>(base)]) continue;
        if (Draw(base, target, e.p1, e.p2, e.dir, e.code)) return true;
    }
    char line[160];
    std::snprintf(line, sizeof line, "Not show targetNumber : %d ,  intersection: (%.2f, %.2f)", target, intersection.x,
                  intersection.y);
    DebugManager::Show(line);
    return false;
}

bool BounceChainingBeam::Draw(int base, int target, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 wall, int code) {
    if (!next) return false;
    engine::Transform* from = pointList[static_cast<size_t>(base)];
    engine::Transform* to = pointList[static_cast<size_t>(target)];
    if (!from || !to) return false;
    const engine::Vec2 start = from->position().xy();
    const engine::Vec2 right = from->right();
    const engine::Vec2 end = start + right * kReach;
    if (!Calc::LineSegmentsIntersection(start, end, p1, {p2.x, p2.y, 0.0f}, intersection)) return false;
    isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(intersection);
    // A negative margin means outside. The small tolerance accepts a crossing that rounding puts
    // just beyond the edge it lies on.
    if (isVisibleOnScreen.x <= -kNudge || isVisibleOnScreen.y <= -kNudge) return false;
    // Read when this point becomes the base of the next stretch, so the beam does not meet the
    // wall it is leaving.
    ignoreWall[static_cast<size_t>(target)] = code;
    const engine::Vec2 p = FixPostion(intersection, code);
    to->SetPosition({p.x, p.y, to->position().z});
    // A beam going up and right that meets the top edge leaves down and right.
    to->SetRotation(Calc::ReflectAngle(right, wall, 0));
    return true;
}

// With the camera at x = 0, a top hit at x = 5 moves to 4.999 and keeps its y.
engine::Vec2 BounceChainingBeam::FixPostion(engine::Vec2 pos, int code) {
    const engine::Vec2 cam = CamPos();
    if (code == Top || code == Bottom)
        pos.x += pos.x < cam.x ? kNudge : -kNudge;
    else
        pos.y += pos.y < cam.y ? kNudge : -kNudge;
    return pos;
}
