#pragma once
#include <string>

#include "characters/TypeOfEnemy.hpp"
#include "engine/core/Color.hpp"

class Enemy110;
namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

/// The big mech spider: the seventh gem boss's mount. The rider spawns it; it walks in from the
/// right edge of the view and waits for the rider to jump on. Carrying a living rider it bites,
/// slams and pounces (raising line mechs) and aims a gun that fires small lightning balls or a
/// shock bomb. Its health is the rider's maximum health; once the rider is below 30 % of his own,
/// the next hit destroys it and the rider leaps off. Set-up, look and hits: Enemy21.cpp; the loop,
/// landings, gun and volleys: Enemy21Motion.cpp.
class Enemy21 final : public TypeOfEnemy {
public:
    struct BigMechSpiderStatus {
        static constexpr int Empty = 0;
        static constexpr int Carrying = 1;
        static constexpr int Broken = 2;
    };
    static constexpr int Const_SmallLightningBall = 0;
    static constexpr int Const_ElectricShockCircleBullet = 1;

    /// What one decision did.
    enum class Move {
        None,
        Stunned,
        Busy,
        PlayerDown,
        Waiting,
        Bite,
        Slam,
        Pounce,
        ShockBombVolley,
        SmallBallVolley,
        Airborne,
        JumpAtPlayer,
        CatchUpJump,
        LongJump,
        CloseJump,
        StopToFire,
        Run,
    };

    int connectStatus = BigMechSpiderStatus::Empty;
    /// The rider's object and class; null when no rider was found for the number given.
    engine::Transform* TF_Parent = nullptr;
    Enemy110* SCRT_Parent = nullptr;
    /// 1 while a gun volley runs.
    int shootingMotion = 0;
    engine::Transform* TF_ShootingGunRotator = nullptr;
    engine::Animator* AT_ShootingGun = nullptr;
    engine::SpriteRenderer* SR_AttackZoneForShootingGun = nullptr;
    engine::Animator* AT_AttackZoneForShootingGun = nullptr;
    /// The muzzle at the barrel's end; from the pivot to it is the shot direction.
    engine::Transform* TF_ShootingPoint = nullptr;
    /// A wheel in the hull, turned 5 degrees every physics step.
    engine::Transform* TF_CenterRotator = nullptr;
    engine::SpriteRenderer* SR_LED = nullptr;
    engine::Color ledColor{0.35f, 0.95f, 1.0f, 1.0f};
    /// Last gun angle, degrees.
    float destAngle = 0.0f;
    engine::Coroutine CO_Shooting;
    engine::Coroutine CO_Motions;
    int shootingAmount = 0;
    /// Current shot angle, degrees.
    float angle = 0.0f;
    Move lastMove = Move::None;

    void Init(int arrayNum, int parentArrayNum) override;
    void Damaged(AttackInfo& attackInfo) override;
    /// The bite.
    void Attack() override;
    /// The touch-down: a slam or pounce lands heavy, with lines along the floor from level 8.
    void Landed() override;
    /// One decision of the loop; the tests call it directly as well.
    Move Tick();

    /// "ShootingMotion" plays the recoil from its start; any other kind does nothing.
    void ShowAnimation(const std::string& kind);
    /// Clip event: option 0 straight down (the slam), 1 forward and down (the pounce).
    void JumpingGroundAttack(int option) override;
    void LookAtTheParent();
    /// Busy unless idle, running, jumping or damaged.
    bool CheckActionForThisObject() const;
    /// Starts a volley of kind (Const_SmallLightningBall or Const_ElectricShockCircleBullet)
    /// with the player alive and a rider aboard.
    void ShootingMotion(int kind);
    /// The decision delay of its level.
    float LoopDelay() const;
    bool RiderAlive() const;
    /// The gun's aim rule for a target point, clamped to limitAngle either side of ahead.
    void SetWeaponDestAngle(engine::Vec3 targetPos, float limitAngle);
    /// The shot direction of the muzzle in degrees.
    float MuzzleAngle() const;

private:
    void BuildLook();
    void SetParent(int parentArrayNum);
    void InitSpecialMotions();
    void SpecialMotion(int kind);
    Move Decide();
    Move GroundedRules(bool& decided);
    void HeavyLanding(float x);
    void ShootSmallLightningBalls(int kind, engine::Vec2 shootVel);
    void ShootElectricShockCircleBullet(engine::Vec2 shootVel);
    void ShootLightningLineMovingMech(engine::Vec2 shootPosition, float lineAngle, float moveSpeed);
    void ShowHideAttackZoneForShootingGun(bool swt);
    /// The recoil of one shot; its velocity along the muzzle.
    engine::Vec2 Shot();
    void Burst(const AttackInfo& attackInfo);
    float BallPower();
    engine::Routine IE_Motions(float loopDelay);
    engine::Routine IE_ShootSmallLightningBalls();
    engine::Routine IE_ShootElectricShockCircleBullet();
    engine::Routine IE_ShootingGunRotation();
    engine::Routine IE_CenterRotation();
    engine::Routine IE_LED();
};
