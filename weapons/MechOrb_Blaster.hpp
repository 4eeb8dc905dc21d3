#pragma once
#include <array>
#include <vector>

#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class BoxCollider2D;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine
class AttackInfo;
class Player;

/// The plasma-blaster companion of the orange advanced power ball: the scene's one orb, held by
/// the player and inactive until called up. It hovers behind the player for 20 s, turns toward
/// the nearest enemy in view and fires a long beam at it, breaking the ground where the beam
/// meets the floor; then it explodes. The player's death explodes it at once; a reset of the run
/// switches it off silently.
class MechOrb_Blaster final : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 20.0f;
    static constexpr float kBeamLength = 200.0f;
    /// Within this many degrees of its aim it fires.
    static constexpr float kAimTolerance = 3.0f;

    /// The orb, inactive, with its beam and looks; wired to the player when there is one.
    static MechOrb_Blaster* Build(engine::Scene& scene);

    AttackInfo* SCRT_AttackInfo = nullptr;
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Transform* TF_BlastBeamScaler = nullptr;
    engine::Animator* at = nullptr;
    engine::Animator* AT_BlastBeam = nullptr;
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    engine::BoxCollider2D* COL_Attack = nullptr;
    engine::Vec2 mechOrbStandingPos{-3.0f, 6.0f};
    engine::Vec2 intersection{};
    float rotationSpeed = 10.0f;
    float hitForce = 30.0f;
    bool followingTheCharacter = false;
    bool shootingON = false;
    engine::Transform* TF_ParentCharacter = nullptr;
    Player* SCRT_ParentCharacter = nullptr;
    float destAngle = 0.0f;
    float shootingTimer = 0.0f;
    std::array<engine::Coroutine, 5> co{};
    engine::Vec2 isVisibleOnScreen{};
    /// A beam 2.5 times as wide and twice the power.
    bool specialSkillON = false;
    int foundEnemyNumber = engine::kNone;
    engine::Transform* target = nullptr;
    /// Shots fired since the last call-up (a developer's count, read by tests and the runner).
    int shotsFired = 0;

    /// data: [0] special skill (1 on), [1] rotation speed, [2] [3] start velocity, [4] power.
    void Init(engine::Vec2 startPos, std::vector<float> data);
    void ResetDeActiveTimer();
    void ShootBeam(float shootingCount);
    /// Explodes into debris and goes.
    void DeActive();
    /// Goes without effects (a reset of the run).
    void JustDeActive();
    void StopCo();
    /// The aim angle, 0 to 360.
    float Angle() const;
    engine::Vec2 Facing() const;

private:
    engine::Routine IE_FollowingTheCharacter();
    engine::Routine IE_LookAtTheEnemy();
    engine::Routine IE_ShootingTimer();
    engine::Routine IE_DeActiveTimer(float timer);
    engine::Routine IE_ShootBeam(float shootingCount);
    void HitGround();
};
