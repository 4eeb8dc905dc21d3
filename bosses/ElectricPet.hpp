#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
class ElectricPetController;

/// Pool kind 44: one pet of the second gem boss's ring, out of its dock. It flies to points
/// near the player and discharges an electric circle at each (the throw run), or discharges
/// once where its spread dock stands (the standing run), then flies back and docks. A discharge
/// hurts and stuns the player while he is within its reach; the pet itself has no hurt box and
/// touches nobody.
class ElectricPet final : public AttackObject {
public:
    /// Reach of a discharge beyond the player's hit size.
    static constexpr float kAttackRange = 5.0f;
    /// A discharge lasts this long and pushes this hard.
    static constexpr float kDischargeTime = 0.5f;
    static constexpr float kPush = 50.0f;
    /// Target points of the throw run, and how far apart the pets keep them.
    static constexpr int kThrowTargets = 2;
    static constexpr float kTargetSpacing = 10.0f;

    ElectricPet() : AttackObject(3) {}

    /// The warning disc, shown at alpha 0.5 before a discharge.
    engine::SpriteRenderer* IMG_CircleAttackZone = nullptr;
    /// The discharge flash.
    engine::SpriteRenderer* PS_ElectricCircle = nullptr;
    engine::Transform* TF_ParentDock = nullptr;
    int parentDockNumber = 0;
    float attackRange = kAttackRange;
    engine::Transform* TF_Target = nullptr;
    float moveSpeed = 4.0f;
    /// Its ring, the component on the dock's grandparent. Not owned.
    ElectricPetController* SCRT_ElectricPetController = nullptr;
    engine::Vec2 targetPos{};

    void Awake() override;
    /// data: [0] owner, [1] dock number, [2] mode (0 throw, 1 standing, else none), [5] power.
    void Init(engine::Transform* parentDock, std::vector<float> data);
    void MoveToThePlayerAndElectricCircleAttack(int shootingCount);
    void StandingAttack();
    /// The next target point, recorded in the ring's list.
    engine::Vec2 SetPos();
    void ElectricCircleAttack();
    /// The warning time of the hidden level.
    static float WarningTime();

private:
    engine::Routine IE_MoveToThePlayerAndElectricCircleAttack(int shootingCount);
    engine::Routine IE_StandingAttack();
    engine::Routine IE_ElectricCircleAttack();
    engine::Routine IE_Flash();
    /// One physics step of the easing move toward p.
    void EaseToward(engine::Vec2 p);
    bool NearDock() const;
    /// Put on its dock, handed back to the ring, off.
    void Dock();
    void Warning(bool on);
    void Spin(float degreesPerSecond);
    bool OwnerDead() const;
    engine::Vec2 TargetPoint() const;
};
