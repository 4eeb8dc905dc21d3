#pragma once
#include "bosses/Enemy101.hpp"

/// The second gorilla: the gorilla's body, look, slam and spin on a plainer loop. It ticks every
/// 0.1 s, punches with the base attack whenever the player is within reach, spins with chance 1
/// in 2 otherwise and slams at most twice in a row. Its entrance gives it extra health for the
/// hidden level, and it takes health only once the entrance has opened its damage gate. Nothing
/// in the game brings it into play: no enemy number, pool row or dispatcher case leads to it.
class Enemy199 final : public Enemy101 {
public:
    /// The rig's animation type of this class.
    static constexpr int kAnimType = 10;

    /// Hits cost health only while this is set; the entrance sets it.
    bool getDamage = false;

    Move Tick() override;
    void ShowMotionOfEnemy() override;
    void HitTheGround();
    engine::Routine IE_Die(engine::Vec2 forceVel);

protected:
    void SetUp(int weaponID) override;
    float HpMultiply() const override { return 1.2f; }
    float LoopDelay() const override { return kTick; }
    engine::Routine Motions() override;
    bool TakesHealth(const AttackInfo& /*attackInfo*/) const override { return getDamage; }
    float HealthAfter(float power) override { return hp - power; }
    void BossDeath(AttackInfo& attackInfo) override;
    const char* SpinState() const override;
    // Its ricochets only count and push: no spark, and the floor is not placed under it.
    void WallBounced(engine::Vec2 sparkAt) override;
    void FloorBounced(engine::Vec3 p, engine::Vec2 bone) override;
    float FloorBounceHeight() const override { return 0.0f; }
};
