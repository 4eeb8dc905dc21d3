#pragma once
#include <vector>

#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Enemy104;

/// Pool kind 39: the first gem boss's beam turret. It hovers behind the boss's shoulder, keeps
/// its barrel (its local x axis) turned toward the player's head and fires short straight beams
/// on the boss's orders: a volley where it hovers, or, flung to the ground, a sweep while it
/// spins. Where a beam's line meets the ground near the view it leaves a ground impact burst. It
/// switches itself off once it sees its boss dead.
class BlastTrap final : public AttackObject {
public:
    /// Push of a beam hit.
    static constexpr float kHitForce = 30.0f;
    /// Where it hovers: this far behind the boss and this high above it.
    static constexpr float kHoverBehind = 4.0f;
    static constexpr float kHoverAbove = 7.0f;
    /// Fraction of the way to the hover point it moves each physics step.
    static constexpr float kEase = 0.05f;
    /// Seconds of the warning line, of the pause after it, of one beam.
    static constexpr float kWarning = 0.7f;
    static constexpr float kAfterWarning = 0.1f;
    static constexpr float kBeamTime = 0.1f;
    /// Pause after each beam of a volley in place, and of a thrown sweep.
    static constexpr float kVolleyPause = 0.6f;
    static constexpr float kSweepPause = 0.2f;
    /// Half the ground line a beam is tested against: around the camera in place, everywhere
    /// once thrown.
    static constexpr float kGroundNear = 9999.0f;
    static constexpr float kGroundAll = 9999999.0f;
    /// A rebound faster than this upward knocks the ground.
    static constexpr float kKnockSpeed = 6.0f;

    BlastTrap() : AttackObject(4) {}

    /// The body picture: idle or charged (Sprites.blasterList 0 and 1).
    engine::SpriteRenderer* SR_ElectricLineShooter = nullptr;
    /// Plays "BeamForBlastTrapShow" and "BeamForBlastTrapHide".
    engine::Animator* AT_BlastBeam = nullptr;
    /// The warning line along the barrel.
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    /// The beam's trigger, on when a beam is out (the same as col).
    engine::Collider2D* COL_Attack = nullptr;
    /// The ground point of the last beam.
    engine::Vec2 intersection{};
    /// Spin on the ground, degrees per second.
    float rotationSpeed = 0.0f;
    float hitForce = kHitForce;
    /// While true the hover and aim routines run; each ends at its first step that finds it false.
    bool followingTheCharacter = false;
    /// A volley or a thrown sweep runs; both orders are dropped meanwhile.
    bool shootingON = false;
    engine::Transform* TF_ParentCharacter = nullptr;
    /// The owner; null when the spawn named no gem boss. Not owned.
    Enemy104* SCRT_ParentCharacter = nullptr;
    /// The aim angle in degrees.
    float destAngle = 0.0f;
    /// Screen margins of the last ground point.
    engine::Vec2 isVisibleOnScreen{};

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    /// data: [0] attack layer, [1] spin on the ground, [2] and [3] start velocity, [4] power.
    void Init(engine::Transform* parentCharacter, std::vector<float> data);
    /// A volley of shootingCount beams from where it hovers; dropped while shooting.
    void ShootBeam(float shootingCount);
    /// Falls to the ground, spins and sweeps shootingCount beams, then floats back; dropped
    /// while shooting.
    void ThrowingBlasterForBoss(int shootingCount);
    /// Routines stopped, the owner's link cleared, back to the pool.
    void DeActive() override;

    /// The barrel's direction.
    engine::Vec2 Barrel() const;
    /// Where it hovers now, from the owner's position and facing.
    engine::Vec2 HoverPoint() const;

private:
    engine::Routine IE_FollowingTheCharacter();
    engine::Routine IE_LookAtThePlayer();
    engine::Routine IE_ShootBeam(float shootingCount);
    engine::Routine IE_ThrowingBlasterForBoss(int shootingCount);
    /// A beam out: shown, its record aimed, the ground point tested against the ground line
    /// of half-length groundHalf around groundX.
    void BeamOn(float groundX, float groundHalf);
    void StartFollowing();
    void Charged(bool on);
    void BeamOff();
    bool OwnerDead() const;
};
