/*
 * Turns clock times, numbers, angles and positions into the forms game code asks for, keeping no
 * state between calls. Most results depend on the arguments alone; the clock, the shared random
 * generator and the camera and canvas lookups are the outside inputs. Screen visibility is
 * measured against Cam, while the canvas conversions go through engine::Camera::main() and the
 * current MainCanvas. Those two conversions are inverses that meet in viewport coordinates.
 */
#include "core/Calc.hpp"

#include <cmath>

#include "core/Cam.hpp"
#include "core/MainCanvas.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kTwoPiSingle = 6.2831855f;
constexpr float kPiSingle = 3.1415927f;
}  // namespace

int Calc::ConvertToSpanTime(std::chrono::system_clock::time_point inputTime) {
    // The system clock counts from 1970-01-01 00:00 UTC whatever the local zone, so a
    // daylight-saving change cannot move the result.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(inputTime.time_since_epoch());
    return static_cast<int>(seconds.count());
}

int Calc::GetPhoneSpanTime() { return ConvertToSpanTime(std::chrono::system_clock::now()); }

// Compares magnitudes, so signs drop out: -5 and 3 give 2, and -5 and 5 give 0.
float Calc::DifferenceBetweenTwoValues(float a, float b) { return std::fabs(std::fabs(a) - std::fabs(b)); }

float Calc::Percentage(float CurrentNumber, float maxNumber) { return CurrentNumber / maxNumber; }

// The chance is A times range, so A 30 with range 0.01 succeeds when the draw falls below 0.3.
// Each call takes one draw from the shared generator, whatever the chance.
bool Calc::RandomTrueProbability(int A, float range) {
    return engine::Random::Instance().value() < static_cast<float>(A) * range;
}

int Calc::ReturnRandomInt(int min, int max) { return engine::Random::RangeInt(min, max); }

std::string Calc::ApprendStrings(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                                 std::string_view e) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size() + d.size() + e.size());
    s.append(a).append(b).append(c).append(d).append(e);
    return s;
}

Vec3 Calc::AngleToVelocity(float angle) {
    float r = angle * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0.0f};
}

// The x part is mirrored for a left-facing character, so angle 0 means straight ahead: (-1, 0) at
// scale 1 and (1, 0) at scale -1.
Vec3 Calc::AngleToVelocityWithLookingDirection(float angle, float localScaleX) {
    Vec3 v = AngleToVelocity(angle);
    if (localScaleX > 0.0f) v.x = -v.x;
    return v;
}

Vec3 Calc::FindPosUsingDistAngle(float distance, float angle) {
    return {std::cos(angle) * distance, std::sin(angle) * distance, 0.0f};
}

float Calc::FindAngleFromVelocity(Vec2 velocity) { return std::atan2(velocity.y, velocity.x) * kRadToDeg; }

int Calc::FindAngleBetweenTwoVectors(Vec2 a, Vec2 b) {
    double rad = std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x));
    // The angle is held as a float before the wrap, which is what makes a half turn read 180.
    float deg = static_cast<float>(rad * 360.0 / static_cast<double>(kTwoPiSingle));
    // atan2 yields -180 to 180; straight down arrives as -90 and becomes 270.
    if (deg < 0.0f) deg += 360.0f;
    int whole = static_cast<int>(deg);
    // A hair below 0 wraps to exactly 360 in float; that direction is 0.
    return whole >= 360 ? 0 : whole;
}

float Calc::FindAngleBetweenTwoVectorsFloat(Vec2 a, Vec2 b) {
    float deg = std::atan2(b.y - a.y, b.x - a.x) * 360.0f / kTwoPiSingle;
    if (deg < 0.0f) deg += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which would break the
    // half-open range.
    return deg >= 360.0f ? 0.0f : deg;
}

float Calc::VelocityToQuaternionAngle(Vec3 velocity) { return std::atan2(velocity.y, velocity.x) * kRadToDeg; }

Vec3 Calc::VelocityToEulerAngle(Vec3 velocity) {
    return {0.0f, 0.0f, engine::Mathf::NormalizeAngle(VelocityToQuaternionAngle(velocity))};
}

// Solves p1 + d*t = pA + e*u. For (0,0)-(4,0) against (2,-1)-(2,1), den is 8 and t and u are both
// 0.5, giving (2, 0).
bool Calc::LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 pA, Vec3 pB, Vec2& intersection) {
    intersection = Vec2{};
    Vec2 d = p2 - p1;
    Vec2 e{pB.x - pA.x, pB.y - pA.y};
    float den = d.x * e.y - d.y * e.x;
    // Zero means parallel segments or one without length; collinear segments that overlap also
    // count as not meeting.
    if (den == 0.0f) return false;
    float t = ((pA.x - p1.x) * e.y - (pA.y - p1.y) * e.x) / den;
    float u = ((pA.x - p1.x) * d.y - (pA.y - p1.y) * d.x) / den;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
    intersection = p1 + d * t;
    return true;
}

float Calc::ReflectAngle(Vec2 line, Vec2 colLine, int /*option1*/) {
    float base = std::atan2(colLine.y, colLine.x) * 180.0f / kPiSingle;
    float angle = Vec2::Angle(line, colLine);
    // The cross product tells which side of the surface the line comes from, since the angle
    // itself carries no sign. Line (1,-1) on surface (1,0) has base 0, angle 45 and sign 1, so it
    // leaves at 45.
    float sign = (line.x * colLine.y - line.y * colLine.x) >= 0.0f ? 1.0f : -1.0f;
    return base + sign * angle;
}

// sightAngle is measured to either side of tf's right axis, so 30 covers a cone of 60 degrees.
bool Calc::IsTargetInSight(const engine::Transform& tf, Vec3 targetPos, float sightAngle) {
    Vec2 dir = (targetPos.xy() - tf.position().xy()).normalized();
    return Vec2::Angle(tf.right(), dir) <= sightAngle;
}

// Both comparisons are strict: an equal x or a zero scale counts as not looking.
bool Calc::IsLookingAtTheTarget(const engine::Transform& tf, const engine::Transform& target) {
    float scaleX = tf.localScale().x;
    float x = tf.position().x, targetX = target.position().x;
    return (scaleX > 0.0f && x > targetX) || (scaleX < 0.0f && x < targetX);
}

bool Calc::IsLookingAtTheFront(const engine::Transform& tf, float velX) {
    float scaleX = tf.localScale().x;
    return (velX < 0.0f && scaleX > 0.0f) || (velX > 0.0f && scaleX < 0.0f);
}

Vec2 Calc::IsVisibleCharacterOnScreen(Vec2 p) {
    // Without a camera there is no view to leave: everything counts as well inside it.
    if (!Cam::Get().tf) return {HUGE_VALF, HUGE_VALF};
    Vec2 c = Cam::Get().tf->position().xy();
    Vec2 s = Cam::Get().screenSize;
    // screenSize acts as a half extent here. With the camera at x 10 and s.x 8, a point at 4 is 2
    // inside the left border and one at 20 gives -2.
    float x = p.x < c.x ? p.x - (c.x - s.x) : (c.x + s.x) - p.x;
    return {x, (c.y + s.y) - p.y};
}

Vec2 Calc::WorldPosToCanvasPos(Vec2 worldPos) {
    Vec2 size = engine::CurrentAs<MainCanvas>::Get().MainCanvasSize();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    Vec2 v = cam->WorldToViewportPoint(Vec3{worldPos.x, worldPos.y, 0.0f}).xy();
    // Viewport coordinates run from 0 to 1 while canvas positions start at the centre, hence the
    // half-size shift: on an 800 wide canvas, 0.75 becomes 200.
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

Vec2 Calc::CanvasPosToWorldPos(Vec2 canvasPos) {
    Vec2 size = engine::CurrentAs<MainCanvas>::Get().MainCanvasSize();
    engine::Camera* cam = engine::Camera::main();
    // The size test keeps the divisions below from dividing by zero; the (0, 0) returned then
    // looks the same as a real world origin.
    if (!cam || size.x == 0.0f || size.y == 0.0f) return {};
    Vec2 v{(canvasPos.x + size.x * 0.5f) / size.x, (canvasPos.y + size.y * 0.5f) / size.y};
    return cam->ViewportToWorldPoint(Vec3{v.x, v.y, 0.0f}).xy();
}
