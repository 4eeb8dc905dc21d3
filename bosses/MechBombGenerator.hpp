#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

/// The bomb drone: patrols the top edge of the view and drops a mech bomb every 2 s. Nothing in
/// the game creates one; it acts only in a scene built with it.
class MechBombGenerator final : public engine::Behaviour {
public:
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    /// Patrol speed after a turn.
    float mechBombGeneratorMoveSpeed = 30.0f;
    /// Drop speed, redrawn for each bomb.
    float mechBombMoveSpeed = 100.0f;
    float attackPower = 100.0f;

    /// A drone of its own: body, look and patrol, under parent (null: the scene root).
    static MechBombGenerator* Create(engine::Scene& scene, engine::Transform* parent = nullptr);

    void Awake() override;
    void Start() override;
    /// angle -90 straight down; -30, 0, 30 and 360 along the facing; any other (0, 0).
    void ShootMechBomb(int angle);

private:
    engine::Routine IE_Moving();
    engine::Routine IE_Shoot();
};
