#include "core/Cam.hpp"

#include "engine/scene/GameObject.hpp"

Cam::~Cam() {
    if (instance == this) instance = nullptr;
}

void Cam::Awake() {
    if (!instance) instance = this;
    if (!tf) tf = gameObject()->transform();
}
