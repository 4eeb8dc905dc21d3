#pragma once
#include "engine/core/Vec2.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// What the lightning drone and its player-side copy share: the robot picture that turns to
/// aim, the aim and circle warnings, the easing moves, the dive with its electric discharge on
/// the player, and the burst when it strikes something solid. A class derives from it for its
/// owner, its hover and its volleys. The discharge tests the distance to the player itself.
class LightningBallRobot : public AttackObject {
public:
    /// Full size of the circle warning; the small-ball warning is half of it.
    static constexpr float kCircleZoneSize = 14.0f;

    /// The discharge record; its power is also the base of the balls' power.
    AttackInfo* SCRT_CircleElectricAttackInfo = nullptr;
    /// The player's body centre.
    engine::Transform* TF_Target = nullptr;
    /// The point of the current dive.
    engine::Vec2 targetPos{};
    engine::Transform* TF_IMG_FlyingRobot = nullptr;
    engine::SpriteRenderer* SR_IMG_FlyingRobot = nullptr;
    /// The aim warning of a big ball, on the muzzle.
    engine::SpriteRenderer* IMG_AttackZone = nullptr;
    engine::SpriteRenderer* IMG_CircleAttackZone = nullptr;
    engine::ParticleSystem* PS_ElectricCircle = nullptr;
    /// The discharge reach beyond the player's hit size.
    float circleAttackRange = 7.5f;
    /// The muzzle of the big balls; it turns with the robot picture.
    engine::Transform* TF_ShootingAngle = nullptr;
    bool followingTheCharacter = false;
    /// An attack runs: no hovering, and volley orders are dropped.
    bool shootingON = false;
    /// While set the robot does not turn to face the player.
    bool shootingShort = false;
    float lightningBallMoveSpeed = 20.0f;
    float firstAngle = 340.0f;
    float angleInterval = 50.0f;
    float angleIntervalSpeed = 5.0f;
    float shootIntervalTime = 0.5f;
    float destAngle = 0.0f;
    engine::Vec3 standingPos{};
    float moveSpeed = 5.0f;
    float standingPosY = 0.0f;
    engine::Coroutine CO_MoveToThePlayer;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Flies to the player and makes shootingCount dives, each ending in a discharge.
    void MoveToThePlayerAndCircleElectricAttack(int shootingCount);
    /// One discharge where the robot is.
    void CircleElectricAttack();
    /// A dive point: the player's body centre moved by [-2, 2] across and [0, 2] up.
    engine::Vec2 SetPos() const;
    void HideAttackZone();
    /// Stops every routine and returns the copy to the pool.
    void DeActive() override;

protected:
    LightningBallRobot() : AttackObject(3) {}

    /// The shared start: the record (owner, stun time and chance, power), the player as target,
    /// scale, picture, velocity and warnings reset. Throws without a player.
    void SetUp(int ownerNumber, float stunTime, float stunChance, float power);
    /// One physics step of the easing move toward p; true once within 1 unit of it.
    bool EaseStep(engine::Vec2 p);
    /// One physics step of the picture's turn toward angle at factor f.
    void TurnStep(float angle, float f);
    /// The shot direction for an aim angle: the muzzle's forward with the robot's facing.
    engine::Vec2 ShotDirection(float angle) const;
    /// The attack picture on or off.
    void ShowAttacking(bool attacking);
    void ShowCircleZone(float size, float alpha);
    /// Spawns one big lightning ball from the muzzle with the owner's layer and number.
    void FireBigBall(int layer, int owner, engine::Vec2 velocity);
    /// The player's body centre, or the robot's own position without a player.
    engine::Vec2 PlayerCentre() const;
    /// Whether a dive's circle warning is put back to its full size before it shows.
    bool resizeCircleZone_ = true;

    /// The end of a volley: the picture turns back at turnRate, the idle picture, no velocity,
    /// and the robot is free again. A volley's routine starts it into co[2] as its last step.
    engine::Routine IE_FinishVolley(float turnRate);
    engine::Routine IE_MoveToThePlayerAndCircleElectricAttack(int shootingCount);
    engine::Routine IE_CircleElectricAttack();
};
