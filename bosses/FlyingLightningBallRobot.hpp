#pragma once
#include <vector>

#include "bosses/LightningBallRobot.hpp"

class TypeOfEnemy;

/// Pool kind 47: the third gem boss's lightning drone. It hovers behind and above its boss,
/// faces the player and, on the boss's orders, fires a fan of bouncing big lightning balls from
/// a spot high on one side of the view, rotating crosses of small balls from above the middle,
/// or dives at the player with an electric discharge. It switches itself off as soon as its
/// boss is dead; the balls it fired fly on.
class FlyingLightningBallRobot final : public LightningBallRobot {
public:
    engine::Transform* TF_ParentCharacter = nullptr;
    /// The boss; null when the spawn gave no target. Not owned.
    TypeOfEnemy* SCRT_ParentCharacter = nullptr;
    engine::Vec2 defaultSR_CircleAttackZoneSize{kCircleZoneSize, kCircleZoneSize};
    /// Spawn data [2], kept and not read.
    int notUse = 0;
    bool clockwiseRotation = false;

    /// data: [0] owner's character number, [1] move speed, [2] kept, [3] ball speed, [4] power.
    /// The owner is the enemy on parentCharacter.
    void Init(engine::Transform* parentCharacter, std::vector<float> data);
    /// A fan of shootingCount big balls; dropped while an attack runs.
    void ShootLightningBall(float shootingCount);
    /// shootingCount volleys of four small balls; dropped while an attack runs.
    void ShootSmallLightningBall(float shootingCount);

    /// The point it hovers at: 7 above its boss and 4 behind it.
    engine::Vec2 HoverPoint() const;

private:
    bool OwnerDead() const;
    engine::Routine IE_FollowingTheCharacter();
    engine::Routine IE_LookAtThePlayer();
    engine::Routine IE_ShootLightningBall(int shootingCount);
    engine::Routine IE_ShootSmallLightningBall(int shootingCount);
};
