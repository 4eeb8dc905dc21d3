/*
 * Empties the static registry in part or as a whole. Assigning an empty array sets each pointer to
 * null and deletes nothing. A list added to the header needs its own line in Init, or it would
 * keep pointers into a scene that is gone.
 */
#include "core/AllObjectsInfo.hpp"

// The character rows are left alone, so between Init and the next row reset a row can still hold
// an hp above 0 while its dispatcher is null.
void AllObjectsInfo::Init() {
    SCRT_EnemyList = {};
    SCRT_GrenadeList = {};
    SCRT_DamageTextList = {};
    SCRT_EnergeBallList = {};
    SCRT_Arrow1List = {};
    SCRT_GemList = {};
    SCRT_Lightning1List = {};
    SCRT_ShockStunTrapList = {};
    SCRT_HUDtargetingCircleList = {};
    SCRT_ShockStunRing = {};
    SCRT_HUDOutOfScreenTheTarget = {};
    SCRT_HommingMagic1 = {};
    SCRT_EnergyBlast1 = {};
    SCRT_EnergyBlastGenerator = {};
    SCRT_ThrowingWeapon = {};
    SCRT_BlastTrap = {};
    SCRT_BackgroundStone = {};
    SCRT_ElectricPet = {};
    SCRT_LightningStunEffect = {};
    SCRT_FlyingLightningBallRobot = {};
    SCRT_LightningBall = {};
    SCRT_PlasmaPulse = {};
    SCRT_LightningShield = {};
    SCRT_HommingMagic2 = {};
    SCRT_BeadItem = {};
    SCRT_SmallLightningBall = {};
    SCRT_GeneralShootingMachine = {};
    SCRT_BrokenEquip = {};
    SCRT_Arrow2List = {};
    SCRT_Lightning2List = {};
    SCRT_HommingMagic3 = {};
    SCRT_FlyingItemImageForUI = {};
    SCRT_HommingMagic3Shooter = {};
    SCRT_ThrowingWeapon2 = {};
    SCRT_ThrowingWeapon3 = {};
    SCRT_MechBomb = {};
    SCRT_MechShieldPiece = {};
    SCRT_ElectricCircle = {};
    SCRT_GrenadeMachine = {};
    SCRT_HommingMissle1 = {};
    SCRT_Missile1 = {};
    SCRT_AdvBeadItem = {};
    SCRT_MechScythe = {};
    SCRT_MechBrokenPieces = {};
    SCRT_MechFootBall = {};
    SCRT_JustShowTheAttackZone = {};
    SCRT_MechStunBall_HitGround = {};
    SCRT_Grenade_ElectricShockList = {};
    SCRT_HommingMagic4 = {};
    SCRT_WeaponDropingMagicCircle = {};
    SCRT_HommingMagic5 = {};
    SCRT_ThrowingWeapon4 = {};
    SCRT_MechSawTooth = {};
    SCRT_MechShield = {};
    SCRT_SmokeEffectForAdding = {};
    SCRT_Armor1 = {};
    SCRT_ThrowingBladeForEnemies = {};
    SCRT_BrokenObjectsContainer = {};
    SCRT_ElectricShockBall1 = {};
    SCRT_CustomAttackZone = {};
    SCRT_LightningChainMechSticker = {};
    SCRT_LightningLineMovingMech = {};
    SCRT_ElectricShockCircleBullet = {};
    SCRT_ChainLightningGenerator = {};
    SCRT_ThrowingSidearmBlade = {};
}

void AllObjectsInfo::Reset() {
    // A default row has an hp of 0, which reads as dead, and an empty name.
    enemy = {};
    SCRT_EnemyList = {};
}

void AllObjectsInfo::ResetStatics() {
    // Init has already emptied the dispatcher list, so only the rows remain to be cleared; Reset
    // would do that part twice.
    Init();
    enemy = {};
}
