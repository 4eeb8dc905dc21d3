#pragma once
#include "enemies/CommonEnemy.hpp"
#include "engine/core/None.hpp"

class Armor1;

/// The shield bearer: blocks every hit while its shield holds and raises a guard stance when
/// the player comes near; once the shield breaks off it fights as an unarmed grunt.
class Enemy9 final : public CommonEnemy {
public:
    /// Within this horizontal distance of the player it raises the guard.
    static constexpr float kGuardDistance = 10.0f;

    int kindOfShield = 0;
    /// The shield held, or null once it broke off (or when none was free).
    Armor1* SCRT_Armor1 = nullptr;
    /// The shield's copy index, -999 when no copy was free.
    int objNum = engine::kNone;

    engine::Color Accent() const override { return {0.25f, 0.6f, 0.95f, 1.0f}; }
    void Init(int arrayNum, int kind) override;
    void ChangeMotionOfEnemy();
    Move Tick() override;
    void Damaged(AttackInfo& attackInfo) override;
    /// forceVel in world units per second.
    engine::Routine IE_Die(engine::Vec2 forceVel);

private:
    void Block(AttackInfo& attackInfo, float slowMotion);
    bool PlayerWithinGuard() const;
};
