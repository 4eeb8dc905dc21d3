#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Pool kind 69: a pod that falls spinning, brakes while it shows where it will fire, then
/// fires one lightning ball (kind 62) outward from each of its emitter points at the player.
class HommingMagic3Shooter final : public AttackObject {
public:
    static constexpr float kFallTime = 1.0f;
    static constexpr float kWarnTime = 0.5f;
    static constexpr int kEmitters = 6;
    static constexpr float kEmitterRadius = 0.9f;

    HommingMagic3Shooter() : AttackObject(1) {}

    /// The pod's body and its warning marks.
    engine::GameObject* GO_Container = nullptr;
    engine::GameObject* GO_ShowAttackZoneContainer = nullptr;
    /// The emitter points, children of the body (they turn with it).
    std::vector<engine::Transform*> TF_LightningBallPostionList;

    void Awake() override;
    /// data: [0] velocity x, [1] velocity y, [2] power, [3] speed, [4] turn rate of the balls.
    void Init(std::vector<float> data);
    void ShootHommingMagic3(const std::vector<float>& data);

private:
    engine::Routine IE_Timer(std::vector<float> data);
};
