#pragma once

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// One lightning line of the chain mech, between two of its balls. Not owned.
struct ElectricLineList {
    engine::Transform* TF_ElectricLine = nullptr;
    engine::SpriteRenderer* SR_ElectricLineEffect = nullptr;
    engine::Transform* TF_ElectricLineEffect = nullptr;
};
