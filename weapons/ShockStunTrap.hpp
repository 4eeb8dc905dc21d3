#pragma once
#include <array>
#include <vector>

#include "engine/anim/AnimEventTable.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class Player;

/// Pool kind 23: the Bow's electric trap ball. It bounces inside the view, opens a stun circle
/// once it lies still and shocks the enemies around it; a swipe attack kicks it through them.
/// Three counted stuns (while the charge gauge is in use) charge it: it rises, fires three chain
/// lightnings and bursts. Two slots share their state in RealTimeData::shockStunTrap; a newer
/// ball dismisses the older one.
class ShockStunTrap final : public AttackObject, public engine::AnimEventReceiver {
public:
    static constexpr float kLife = 30.0f;
    static constexpr float kClosedRadius = 0.4f;
    static constexpr float kOpenRadius = 0.7f;

    ShockStunTrap() : AttackObject(6) {}

    engine::GameObject* GO_Root = nullptr;
    /// Kept upright while the ball spins: the circle and the centre light.
    engine::Transform* TF_ContainerForNotRotate = nullptr;
    engine::SpriteRenderer* SR_IMG_ShockStunTrap = nullptr;
    /// The electric circle: alpha 0 closed, 1 open.
    std::vector<engine::SpriteRenderer*> SRList;
    engine::ParticleSystem* PS_CenterLight = nullptr;
    engine::GameObject* GO_OuterLightning = nullptr;
    engine::CircleCollider2D* colForWall = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::Animator* at = nullptr;
    /// Handed to the enemies by kicks and shock pulses.
    AttackInfo* SCRT_InstantAttackInfoForAllElectricShock = nullptr;
    float dist = 0.0f;
    int tempInt = 0;
    bool isStun = false;
    /// The shock pulse's reach beyond a victim's hit size.
    float attackRange = 5.0f;
    int chainLightningPower = 0;
    float defaultGravityScale = 1.0f;
    float defaultDrag = 0.0f;
    int objNumber = 0;
    int targetObjNumber = 1;
    std::array<float, 2> defaultPS_CenterLightSize{};
    Player* SCRT_Player = nullptr;

    void Awake() override;
    /// [owner, velocity x, velocity y, chain power, stun seconds, slot].
    void Init(std::vector<float> data);
    /// The shock pulse, from the open circle's clip.
    void ElectricShock();
    /// The hits of a fast ball.
    void KickedBall();
    void DeActive() override;

    const engine::AnimEventTable& animEventTable() const override;
    static const engine::AnimEventTable& Table();

private:
    void SetPS_CenterLightSize();
    void RotationBall(float vel);
    void ResetElectricCircle();
    void ShowCircle(bool open);
    engine::Vec2 InHandPos() const;
    void SetEnemyAttackedCount(bool add, int num);
    void LimitBounceSpeed(float maxSpeed);
    void EdgeHitEffects();
    /// The ball is out of use: closed, grey and uncounted.
    void Spent();
    void Kick();
    bool Charged() const;
    float& DeactiveTime();

    engine::Routine IE_ActiveTimer(float life);
    engine::Routine IE_DrawShadow();
    engine::Routine IE_CheckBounce();
    engine::Routine IE_CheckSameThing();
    engine::Routine IE_CheckColideFromThePlayer();
    engine::Routine IE_ResetElectricCircle();
    engine::Routine IE_PlayerSetDelayedForce(engine::Vec2 force);
    engine::Routine IE_DeActive();
};
