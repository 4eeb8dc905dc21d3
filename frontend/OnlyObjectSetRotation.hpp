#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// Turns TF_Rotator to setRotationZ at each showing; inputRotationZ -999 draws a fresh whole
/// angle from 0 to 359 first. Another input keeps whatever setRotationZ holds.
class OnlyObjectSetRotation final : public engine::Behaviour {
public:
    static constexpr float kRandom = -999.0f;

    void OnEnable() override;

    engine::Transform* TF_Rotator = nullptr;
    float inputRotationZ = 0.0f;
    /// Degrees.
    float setRotationZ = 0.0f;
};
