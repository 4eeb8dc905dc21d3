#pragma once
#include "core/CameraView.hpp"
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
    /// Half the view height in world units, and the screen in pixels, for viewport conversions.
    float orthographicSize = 5.0f;
    engine::Vec2 pixelSize{1280.0f, 720.0f};

    /// The main camera's view as it stands now.
    CameraView view() const;

    static void ResetStatics() { instance = nullptr; }
};
