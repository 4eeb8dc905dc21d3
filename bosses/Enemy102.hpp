#pragma once
#include <array>

#include "bosses/EquipmentBoss.hpp"

/// The boots boss of hidden stage 102, also at levels 11 to 13 of areas 2 to 11: a bow fighter
/// that keeps its distance. It leaps away from or over a player who comes close, teleports
/// about in puffs of dust, shoots single arrows and fans, and answers a hit by scattering bombs
/// and teleporting away. Its bow, fan and bombs grow with the player's boots.
class Enemy102 final : public EquipmentBoss {
public:
    static constexpr int kBowAnimType = 21;
    static constexpr float kKeepAway = 12.0f;
    /// The single arrows' speed.
    static constexpr float kArrowSpeed = 60.0f;
    /// The clip's angle for a fan.
    static constexpr int kFan = 1000;

    float arrowSpeed = 30.0f;
    /// Fuse of the bombs of the latest bomb-throwing hit, 1 to 2 s.
    float bombTimer = 0.0f;
    int currentUnlockedBootsNumber = 0;
    /// What the grounded part of the latest tick did (the tick returns its shot or teleport).
    Move groundMove = Move::None;

    Move Tick() override;
    void Attack() override;
    /// A single arrow at angle (degrees from the facing), a fan for kFan, else nothing.
    void ShootArrowOrFan(int angle) override;
    /// One arrow of velocity force, mirrored by the facing.
    void GenArrow(engine::Vec2 force);
    /// Teleports in dust to a point at least minDistance from the player.
    void RamdomMove(float minDistance);
    engine::Vec2 MoveAwayPositionFromThePlayer(float minDistance) const;
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) override;
    /// A hop back or a leap over the player.
    Move JumpAwayToTheTarget();
    /// Stops the loop and the three shared routines.
    void StopCo();
    /// The bow id for a boots count.
    static int BowIdFor(int boots);

protected:
    const char* UnlockKey() const override;
    void SetUp(int value) override;
    std::string SpeechLine() const override;
    void EntranceOutsideHiddenStage() override;
    float LoopDelay() const override;
    bool TakesHealth(const AttackInfo& attackInfo) const override;
    void GravityAtDeath() override {}
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;

private:
    Move GroundedMove();
    void ThrowBombs();
};
