#pragma once
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"

class ChargingGageControllerForEnemy;

/// The moves that only particular enemy classes have. The dispatcher decides by class number
/// which of them an event reaches; a class that has the move overrides it, every other class
/// keeps these versions, which do nothing and return nothing.
class EnemyMoves {
public:
    virtual ~EnemyMoves() = default;

    virtual void ChangeVelocityForSwipeAttack() {}
    virtual void ThrowingBladeBounceKickMotion(bool /*swt*/) {}
    virtual void PlayAnimationForMechSawTooth(const std::string& /*animName*/) {}
    virtual void DefenceAndAttack(int /*rnd*/) {}
    /// angle in degrees.
    virtual void ShootArrow(float /*angle*/) {}
    /// The hidden-stage archer: angle in whole degrees, or its fan code.
    virtual void ShootArrowOrFan(int /*angle*/) {}
    virtual void ShootMultipleArrow(float /*angle*/) {}
    virtual void ShootMagic1() {}
    virtual void ShootMagic2() {}
    virtual void ShootMagic3() {}
    virtual void ShootBlade() {}
    virtual void ShootPlasma(int /*angle*/) {}
    virtual void ShootHommingMissle1(int /*angle*/) {}
    virtual void ShootHommingMagic1(int /*kind*/) {}
    virtual void ShootHommingMagic3(float /*shootingAngle*/) {}
    /// The hammer's stomp: one ball at each stomp angle.
    virtual void ShootHommingMagic3AtStomp() {}
    virtual void GorillaSpinAttack() {}
    virtual void SpecialSpinAttack() {}
    virtual void VelocityForMechShieldSpinAttack() {}
    virtual void EnergyBlastGenerator() {}
    virtual void JumpingGroundAttack(int /*option*/) {}
    /// The brawler bosses' slam: over the player, height kept.
    virtual void JumpingGroundAttackOverPlayer() {}
    virtual void ShootThrowingSpear() {}
    virtual void ShootBeam() {}
    virtual void ShootElectricPet() {}
    virtual void ShootLightningBall() {}
    virtual void GroundHittedEffect() {}
    virtual void GetTagetPos() {}
    virtual void GrabThrowingWeapon(int /*weaponIDNumber*/) {}
    /// Null for a class without one.
    virtual ChargingGageControllerForEnemy* SCRT_ChargingGageController() { return nullptr; }
    /// The worn armour ids; null for a class that wears none.
    virtual std::vector<int>* UsingEquipIDList() { return nullptr; }
    virtual void SetArmor(const std::string& /*swt*/, int /*selectedHelmID*/, int /*selectedBracersID*/,
                          int /*selectedBootsID*/, int /*selectecCloakID*/) {}

    // The class whose motion events these are (FunctionWorks).
    virtual void SetAppearPosition(float /*maxDistance*/) {}
    virtual void ShadowSwitch(bool /*swt*/) {}
    virtual void Col_HitBoxSwitch(bool /*swt*/) {}
    /// time in scaled seconds.
    virtual void SetAllowAttackTime(float /*time*/) {}
    virtual void Shooting0() {}

    // The coupling channel of two mech spiders.
    /// 0 free, 1 carrier, 2 rider.
    virtual int GetConnecting() { return 0; }
    virtual void SetShootingMotion(int /*value*/) {}
    virtual void StopFindOtherMechSpider() {}
    virtual void FindOtherMechSpider() {}
    virtual void SetConnecting(int /*setValue*/, const std::string& /*kind*/, int /*upperCharacterArrayNum*/) {}
};
