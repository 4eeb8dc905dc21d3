#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

class AttackInfo;
namespace engine {
class Animator;
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The battleship arena (singleton): two side walls whose x, while isActive, are the bounds of
/// the play field for the player, the fighters, pickups and projectiles; a gun on top of each
/// wall and three beam lines that burn leftwards from the right wall.
class MechSideWallController final : public engine::Behaviour, public engine::Current<MechSideWallController> {
public:
    /// Beam lines by height: 0 high, 1 middle, 2 low.
    static constexpr int kBeamLines = 3;

    engine::GameObject* GO_Container = nullptr;
    /// 0 the left wall, 1 the right wall.
    std::array<engine::Transform*, 2> TF_SideWallList{};
    std::array<engine::Rigidbody2D*, 2> RB_SideWallList{};
    std::array<float, 2> defaultSideWallPosX{-1000000000.0f, 1000000000.0f};
    float sideWallMoveSpeed = 0.5f;
    float sideWallStopDistance = 60.0f;
    bool isActive = false;
    /// The x of the two walls as the last Init placed them (nothing moves them during a run).
    float leftX = -1000000000.0f;
    float rightX = 1000000000.0f;
    std::array<engine::Transform*, 2> TF_TopGunRotatorList{};
    /// The muzzles; a burst leaves along the muzzle's x axis.
    std::array<engine::Transform*, 2> TF_TopGunShootingPointList{};
    std::array<engine::Transform*, kBeamLines> TF_MainCannonShootingPointList{};
    std::array<engine::SpriteRenderer*, kBeamLines> SR_IMG_MainCannonDangerLineList{};
    std::array<engine::SpriteRenderer*, 2> SR_IMG_TopGunDangerLineList{};
    std::array<engine::Animator*, kBeamLines> AT_BeamForMainCannonList{};
    std::array<engine::Collider2D*, kBeamLines> COL_BeamForMainCannonList{};
    std::array<AttackInfo*, kBeamLines> SCRT_AttackInfoForBeamForMainCannonList{};
    /// Beam line n charges with elements n and n + 3.
    std::array<engine::ParticleSystem*, 6> PS_ChargingEffectList{};
    std::array<engine::ParticleSystem*, 2> PS_TopGunChargingEffectList{};
    /// Slot 1: the aiming loop.
    std::array<engine::Coroutine, 10> co{};
    engine::Transform* TF_Target = nullptr;
    float anchorAngle = 0.0f;
    engine::Vec2 targetPos{};
    /// Of the running burst; shared by overlapping bursts, as the object holds one.
    float topGunPower = 0.0f;
    engine::Transform* TF_TopGunShootPoint = nullptr;
    engine::Transform* TF_Temp = nullptr;
    void Awake() override;

    /// Raises (showWall) or lowers the walls at the two x; ends the aiming loop and every
    /// charging effect.
    void Init(bool showWall, float defaultSideWallPosLeft, float defaultSideWallPosRight, float moveSpeed,
              float stopDistance);
    /// Starts the guns' aiming loop in slot 1.
    void MoveWall();
    /// One burst of gun `which` (0 left, 1 right): as many small lightning balls as the mode's
    /// level, 0.2 s apart, after a 0.7 s warning.
    engine::Routine IE_ShootTopGun(int which);
    /// `count` main-cannon beams one after the other, each on the line of a random fighter.
    engine::Routine IE_ShootBeam(int count);
    void ShootTopGun(int which);
    void ShootBeam(int count);
    /// The beam line of a random live character's height; random with nobody alive.
    int ShootingLineNumberForBeam();
    void StopCo();

private:
    engine::Routine IE_LookAtTheTarget();
    engine::Routine IE_MoveWall();
    void AimGun(int which);
    static int ModeLevel();
};
