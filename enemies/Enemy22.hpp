#pragma once
#include <array>
#include <vector>

#include "characters/TypeOfEnemy.hpp"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

/// The mech snake: lives in the ground, surfaces near the player, turns its head after him,
/// bites in reach, spits lobbed small lightning balls and dives to come up elsewhere. While its
/// burrow clip plays the registry reports it far below the floor, so no search finds it. The clip's
/// events (through the dispatcher) move it under ground and switch its shadow and hurt box.
/// Set-up, hits and the clip events: Enemy22.cpp; the loop, the spit and the body: Enemy22Motion.cpp.
class Enemy22 final : public TypeOfEnemy {
public:
    static constexpr int kSegments = 6;
    static constexpr float kTick = 0.1f;
    /// What one decision did.
    enum class Move { None, Stunned, Busy, Resting, Dive, Spit, Bite };

    int shootingMotion = 0;
    engine::Coroutine CO_Shooting;
    engine::Coroutine CO_Motions;
    /// Base running speed seen at the copy's first activation.
    int orgRunningSpeedThisObj = 0;
    /// Game clock (scaled seconds) before which it takes no new action.
    float allowAttackTime = 0.0f;
    engine::Vec2 shootingVelocity{};
    float lightningBallPower = 0.0f;
    float lightningBallStunTime = 0.5f;
    engine::Transform* TF_SnakeHead = nullptr;
    /// The sway point above the body and the point that follows the player.
    engine::Transform* TF_LookAtPoint = nullptr;
    engine::Transform* TF_LookAtPointIK = nullptr;
    std::array<engine::SpriteRenderer*, kSegments> SR_Bodies{};
    /// [0] head, [1] body, [2] head lit, [3] body lit.
    std::array<const engine::Sprite*, 4> SPR_Body{};
    std::vector<engine::Vec2> mechSpidersPosList;
    float TF_LookAtPointPosY = 20.0f;
    bool TF_LookAtPointPosYswt = true;
    float lookAtSpeed = 5.0f;
    Move lastMove = Move::None;

    void Init(int arrayNum, int value) override;
    void Damaged(AttackInfo& attackInfo) override;
    void Attack() override;
    engine::Routine IE_Update() override;
    /// One decision of the loop; the tests call it directly as well.
    Move Tick();

    void SetAppearPosition(float maxDistance) override;
    void ShadowSwitch(bool swt) override;
    void Col_HitBoxSwitch(bool swt) override;
    void SetAllowAttackTime(float time) override;
    void Shooting0() override;
    void GroundHittedEffect() override;
    /// Plays the burrow clip from startAnimTime: 0.7 surfaces only, 0 or 0.05 the whole dive.
    void BurrowAndAppear(float startAnimTime);
    void ShootingMotion();
    bool UnderGround() const;

private:
    void BuildLook();
    void InitSpecialMotions();
    void SetCharacterSize();
    void HeadLookAtThePlayer();
    void PlaceSegments();
    void Die(const AttackInfo& attackInfo);
    engine::Routine Motions();
    engine::Routine RefreshPosition();
    engine::Routine IE_LED();
    engine::Routine IE_Shooting();
};
