#pragma once
#include "bosses/EquipmentBoss.hpp"

/// The gorilla boss of hidden stage 101 (and of the last level of the later areas): a big
/// unarmed brute on the ground that punches up close, slams the floor into a wave of energy
/// blasts, and rolls into a spin that ricochets off the view's sides, its ceiling and the floor.
/// It is never stunned. Its bracers count sets its size and, with the level, its spin speed; the
/// cape count sets the blast pairs. Set-up, hits, death: Enemy101.cpp; loop and moves:
/// Enemy101Motion.cpp.
class Enemy101 : public EquipmentBoss {
public:
    /// The gorilla stops growing here.
    static constexpr float kMaxScale = 2.5f;

    /// Ricochets of the current spin.
    int bounceCount = 0;
    /// Slams since the last punch or spin.
    int groundHitCount = 0;
    float spinAttackSpeed = 50.0f;
    int currentUnlockedBracersNumber = 0;
    /// Blast pairs per slam.
    int energyBlastShootingAmount = 1;
    engine::Coroutine CO_Bounce;

    Move Tick() override;
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) override;
    void ChangeMotionOfEnemy(int num) override;
    /// The spin clip, from a point that moves on with the level.
    void ShowMotionOfEnemy() override;
    /// Spin clip event: the launch.
    void GorillaSpinAttack() override;
    /// Slam clip event: the blast wave.
    void EnergyBlastGenerator() override;
    void BasicPunchAttack(int num);
    void HitTheGround();
    void Landed() override;
    void TookOff() override;

    /// Whether the spin's state plays.
    bool Spinning() const;
    /// Ricochets a spin needs before a touch-down may end it, without the random part.
    float LandingBounces() const { return (spinAttackSpeed - 49.0f) * 0.1f; }
    static float ScaleFor(int bracers);

protected:
    const char* UnlockKey() const override;
    void SetUp(int weaponID) override;
    std::string SpeechLine() const override;
    void Appear() override;
    float LoopDelay() const override;
    bool Stuns() const override { return false; }
    engine::Vec2 SparkPoint() const override;
    engine::Routine HiddenStageDeath(engine::Vec2 force) override;
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;

    /// The state a spin plays in.
    virtual const char* SpinState() const;
    /// The ricochets, once per physics step while the spin's state plays: off the view's sides
    /// and top (WallBounced) and off the floor below FloorBounceHeight() (FloorBounced).
    engine::Routine IE_CheckBounce();
    /// A side or ceiling ricochet, the velocity already turned: spark, sound, shake and the count.
    virtual void WallBounced(engine::Vec2 sparkAt);
    /// A floor ricochet at p, the velocity already turned: back onto the floor, the ground crack.
    virtual void FloorBounced(engine::Vec3 p, engine::Vec2 bone);
    virtual float FloorBounceHeight() const { return 0.05f; }
    /// The spin's velocity: kept by the class, so a body contact cannot eat it.
    engine::Vec2 spinVelocity{};
    /// The spin's end: the weight comes back.
    void EndSpin();

private:
    /// The at-range decision of a grounded gorilla.
    Move AtRange();
};
