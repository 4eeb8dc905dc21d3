#include "core/Cam.hpp"

#include "engine/scene/GameObject.hpp"

Cam::~Cam() {
    if (instance == this) instance = nullptr;
}

void Cam::Awake() {
    if (!instance) instance = this;
    if (!tf) tf = gameObject()->transform();
}

CameraView Cam::view() const {
    CameraView v;
    v.position = tf ? tf->position().xy() : engine::Vec2{};
    v.orthographicSize = orthographicSize;
    v.pixelSize = pixelSize;
    return v;
}
