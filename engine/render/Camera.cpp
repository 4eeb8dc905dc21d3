/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen
 * space. World conversions go through viewRect, which depends on the transform, orthographicSize
 * and the pixel size, while viewport and screen differ by the pixel size alone; the world to
 * screen pair chains the two steps.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void Forget(Camera* c) {
    auto& v = Enabled();
    // Does nothing when the camera is absent, so the destructor can repeat what OnDisable has
    // done.
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return Enabled().empty() ? nullptr : Enabled().front();
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { Forget(this); }
Camera::~Camera() { Forget(this); }

void Camera::SetPixelSize(int width, int height) {
    // At least one pixel each way keeps aspect() and ScreenToViewportPoint from dividing by zero.
    pixelWidth_ = std::max(1, width);
    pixelHeight_ = std::max(1, height);
}

Rect Camera::viewRect() const {
    Vec3 c = transform()->position();
    // A size of 5 at 1280x720 gives h = 5 and w = 8.89, a view of 17.78 by 10 units.
    float h = orthographicSize, w = orthographicSize * aspect();
    return {c.x - w, c.y - h, 2.0f * w, 2.0f * h};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Rect r = viewRect();
    return {(world.x - r.x) / r.width, (world.y - r.y) / r.height, world.z - transform()->position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Rect r = viewRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, transform()->position().z + viewport.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * pixelWidth_, viewport.y * pixelHeight_, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / pixelWidth_, screen.y / pixelHeight_, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
