#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// The game camera (singleton: the first to wake).
class Cam final : public engine::Behaviour {
public:
    static inline Cam* instance = nullptr;

    ~Cam() override;
    void Awake() override;

    /// The camera's transform; its position is the view centre. Not owned.
    engine::Transform* tf = nullptr;
    /// x: half the view width; y: height of the view's top line above the camera (world units).
    engine::Vec2 screenSize{0.0f, 0.0f};

    static void ResetStatics() { instance = nullptr; }
};
