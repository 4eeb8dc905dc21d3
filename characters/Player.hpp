#pragma once
#include <string>

#include "characters/Humanoid.hpp"
#include "engine/core/Vec2.hpp"

class AttackInfo;

/// The player's fighter (singleton: the first to wake).
class Player final : public Humanoid {
public:
    static inline Player* instance = nullptr;

    ~Player() override;
    void Awake() override;

    /// Velocity the swipe attack gives the body, world units per second.
    engine::Vec2 velocityForSwipeAttack{};

    /// A hit that got through the hurt box.
    void Damaged(AttackInfo& attackInfo);

    // Animation-event entries of the player's moves.
    void Attack();
    void Throwing(int kind, bool fromSkill);
    /// angle in degrees.
    void ShootArrow1(int angle, int amount);
    void ShootBowRapidShot(int angle);
    void ShootEnergyBallForChargingAttack();
    void SwipeAttackGroundHitSkill(int kind);
    void PlayAnimation(const std::string& name);
    void FunctionWorks(int value);

    int initCount = 0;
    /// 1: show the first-area avoid hint.
    int showAvoidHintForBegginner = 0;
    /// Puts the fighter back to its start of a stage; the set-up itself comes with the player.
    void Init() { ++initCount; }

    static void ResetStatics() { instance = nullptr; }
};
