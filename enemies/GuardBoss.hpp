#pragma once
#include <string>

#include "enemies/AreaBoss.hpp"

/// The guard bosses: the boss frame with a guard that blocks part of the player's hits and
/// strikes back after three blocks in a row, a cape coloured by the appearance count and a
/// signature move per class.
class GuardBoss : public AreaBoss {
public:
    /// Blocks since the last counter.
    int guardCount = 0;
    /// 1 while the current hit was blocked.
    int defended = 0;
    /// The power of the current hit after blocking.
    int attackInfo_Power = 0;

    /// The counter.
    void DefenceAndAttack(int rnd) override;
    void ChangeMotionOfEnemy(int num) override;
    void OtherJumpToTheTarget() override;

protected:
    /// What tells the four classes apart.
    struct Settings {
        int weaponKind;
        int animType;
        /// "Figgan_SpecialMotion1": true from the axe motions' entry 0, else specialAttack entry.
        bool axeMotion;
        int specialEntry;
        int guardEntry;
        /// A hit is guarded with chance 1 in guardChance.
        int guardChance;
        float entryWait;
        float counterJumpCap;
        /// Face the player before the guard roll (else only once the test passes).
        bool faceBeforeRoll;
    };
    virtual const Settings& Own() const = 0;

    std::string AppearanceKey(int value) const override;
    int WeaponIdFor(int value) const override;
    int AnimType() const override;
    void AfterSetUp() override;
    bool EntryScoreRule() const override { return false; }
    float EntryWait() const override { return Own().entryWait; }
    float MeleeMargin() const override { return 2.0f; }
    bool LongJumpRule(Move& move) override;

    int GuardHit(AttackInfo& attackInfo, bool& blocked) override;
    float LevelOneBonus(int power, bool blocked) const override;
    bool HitSound(bool blocked, bool killed) const override { return !blocked || killed; }

    /// One homing magic ball at pos along angle (degrees, toward the facing), at the player.
    void ShootHommingMagicAt(engine::Vec2 pos, float angle);

private:
    void Block(AttackInfo& attackInfo);
};
