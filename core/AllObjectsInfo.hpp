/*
 * Gives all code one place to look up live characters and pooled objects by number, without
 * searching the scene. A character number indexes both its data row in enemy and its dispatcher in
 * SCRT_EnemyList, so the two entries must be filled and freed together. The other lists are
 * indexed by copy number within one kind, which has nothing to do with character numbers.
 * Everything is static and survives a scene change, so the pointers last longer than the objects
 * unless the reset functions run.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Vec2.hpp"

// Declarations are enough here because the lists store only pointers. Code that calls through an
// entry has to include that class's own header.
class EnemySelecter;
class AdvBeadItem;
class Armor1;
class Arrow1;
class Arrow2;
class BackgroundStone;
class BeadItem;
class BlastTrap;
class BrokenEquip;
class BrokenObjectsContainer;
class ChainLightningGenerator;
class CustomAttackZone;
class DamageText;
class ElectricCircle;
class ElectricPet;
class ElectricShockBall1;
class ElectricShockCircleBullet;
class EnergeBall;
class EnergyBlast1;
class EnergyBlastGenerator;
class FlyingItemImageForUI;
class FlyingLightningBallRobot;
class Gem;
class GeneralShootingMachine;
class Grenade;
class GrenadeMachine;
class Grenade_ElectricShock;
class HUD_OutOfScreenTheTarget;
class HUD_TargetingCircle;
class HommingMagic1;
class HommingMagic2;
class HommingMagic3;
class HommingMagic3Shooter;
class HommingMagic4;
class HommingMagic5;
class HommingMissle1;
class JustShowTheAttackZone;
class Lightning1;
class Lightning2;
class LightningBall;
class LightningChainMechSticker;
class LightningLineMovingMech;
class LightningShield;
class LightningStunEffect;
class MechBomb;
class MechBrokenPieces;
class MechFootBall;
class MechSawTooth;
class MechScythe;
class MechShield;
class MechShieldPiece;
class MechStunBall_HitGround;
class Missile1;
class PlasmaPulse;
class ShockStunRing;
class ShockStunTrap;
class SmallLightningBall;
class SmokeEffectForAdding;
class ThrowingBladeForEnemies;
class ThrowingSidearmBlade;
class ThrowingWeapon;
class ThrowingWeapon2;
class ThrowingWeapon3;
class ThrowingWeapon4;
class WeaponDropingMagicCircle;

/// One live-character row of the registry.
struct Enemy {
    // CanLandingMotion compares this with whole names such as "Enemy107(Clone)", so a changed
    // spelling or a missing suffix would switch off the special cases there.
    std::string objName;
    /// Body position, world units.
    engine::Vec2 pos;
    /// Above 0 means alive.
    float hp = 0.0f;
    // These three return to 0 together with the hp when the row is reset, so they have to be
    // filled again for each new character in the slot.
    float hitSize = 0.0f;
    int basicAttackRangeWidth = 0;
    int basicAttackRangeHeight = 0;
};

/// Static registry: the live characters by character number (0 to 49), and for each bound pool
/// kind the behaviour of every copy by copy index. Entries are not owned (the scene owns them).
struct AllObjectsInfo final {
    // One length serves the rows and all lists, so a valid index runs from 0 to 49 everywhere. The
    // [] operator of std::array does not check it, and the caller has to.
    static constexpr int ArrayLength = 50;
    // Each element type gives a distinct, unrelated array type, so a list of one kind cannot be
    // passed by mistake where another is expected.
    template <typename T>
    using List = std::array<T*, ArrayLength>;

    // Being inline, the array is one object shared by all files that include this header. The
    // empty braces start each row with an hp of 0, so no character counts as alive before its row
    // is filled.
    static inline std::array<Enemy, ArrayLength> enemy{};
    /// The dispatcher of the character in each slot; null marks a free character number.
    static inline List<EnemySelecter> SCRT_EnemyList{};

    // From here on the index is a copy number. The braces make each slot null at the start, and
    // code that walks a list has to skip the null ones.
    static inline List<Grenade> SCRT_GrenadeList{};
    static inline List<DamageText> SCRT_DamageTextList{};
    static inline List<EnergeBall> SCRT_EnergeBallList{};
    static inline List<Arrow1> SCRT_Arrow1List{};
    static inline List<Gem> SCRT_GemList{};
    static inline List<Lightning1> SCRT_Lightning1List{};
    static inline List<ShockStunTrap> SCRT_ShockStunTrapList{};
    static inline List<HUD_TargetingCircle> SCRT_HUDtargetingCircleList{};
    // Some names end in List and some do not; the type and the indexing are the same either way.
    static inline List<ShockStunRing> SCRT_ShockStunRing{};
    static inline List<HUD_OutOfScreenTheTarget> SCRT_HUDOutOfScreenTheTarget{};
    static inline List<HommingMagic1> SCRT_HommingMagic1{};
    static inline List<EnergyBlast1> SCRT_EnergyBlast1{};
    static inline List<EnergyBlastGenerator> SCRT_EnergyBlastGenerator{};
    static inline List<ThrowingWeapon> SCRT_ThrowingWeapon{};
    static inline List<BlastTrap> SCRT_BlastTrap{};
    static inline List<BackgroundStone> SCRT_BackgroundStone{};
    static inline List<ElectricPet> SCRT_ElectricPet{};
    static inline List<LightningStunEffect> SCRT_LightningStunEffect{};
    static inline List<FlyingLightningBallRobot> SCRT_FlyingLightningBallRobot{};
    static inline List<LightningBall> SCRT_LightningBall{};
    static inline List<PlasmaPulse> SCRT_PlasmaPulse{};
    static inline List<LightningShield> SCRT_LightningShield{};
    static inline List<HommingMagic2> SCRT_HommingMagic2{};
    static inline List<BeadItem> SCRT_BeadItem{};
    static inline List<SmallLightningBall> SCRT_SmallLightningBall{};
    static inline List<GeneralShootingMachine> SCRT_GeneralShootingMachine{};
    static inline List<BrokenEquip> SCRT_BrokenEquip{};
    static inline List<Arrow2> SCRT_Arrow2List{};
    static inline List<Lightning2> SCRT_Lightning2List{};
    static inline List<HommingMagic3> SCRT_HommingMagic3{};
    static inline List<FlyingItemImageForUI> SCRT_FlyingItemImageForUI{};
    static inline List<HommingMagic3Shooter> SCRT_HommingMagic3Shooter{};
    // The numbered variants are separate classes with separate lists, so copy 3 of one has no link
    // to copy 3 of another.
    static inline List<ThrowingWeapon2> SCRT_ThrowingWeapon2{};
    static inline List<ThrowingWeapon3> SCRT_ThrowingWeapon3{};
    static inline List<MechBomb> SCRT_MechBomb{};
    static inline List<MechShieldPiece> SCRT_MechShieldPiece{};
    static inline List<ElectricCircle> SCRT_ElectricCircle{};
    static inline List<GrenadeMachine> SCRT_GrenadeMachine{};
    static inline List<HommingMissle1> SCRT_HommingMissle1{};
    static inline List<Missile1> SCRT_Missile1{};
    static inline List<AdvBeadItem> SCRT_AdvBeadItem{};
    static inline List<MechScythe> SCRT_MechScythe{};
    static inline List<MechBrokenPieces> SCRT_MechBrokenPieces{};
    static inline List<MechFootBall> SCRT_MechFootBall{};
    static inline List<JustShowTheAttackZone> SCRT_JustShowTheAttackZone{};
    static inline List<MechStunBall_HitGround> SCRT_MechStunBall_HitGround{};
    // Electric grenades are kept apart from SCRT_GrenadeList, just as Throwing spawns the two from
    // different pools. Code that has to reach both kinds must walk both lists.
    static inline List<Grenade_ElectricShock> SCRT_Grenade_ElectricShockList{};
    static inline List<HommingMagic4> SCRT_HommingMagic4{};
    static inline List<WeaponDropingMagicCircle> SCRT_WeaponDropingMagicCircle{};
    static inline List<HommingMagic5> SCRT_HommingMagic5{};
    static inline List<ThrowingWeapon4> SCRT_ThrowingWeapon4{};
    static inline List<MechSawTooth> SCRT_MechSawTooth{};
    static inline List<MechShield> SCRT_MechShield{};
    static inline List<SmokeEffectForAdding> SCRT_SmokeEffectForAdding{};
    static inline List<Armor1> SCRT_Armor1{};
    static inline List<ThrowingBladeForEnemies> SCRT_ThrowingBladeForEnemies{};
    static inline List<BrokenObjectsContainer> SCRT_BrokenObjectsContainer{};
    static inline List<ElectricShockBall1> SCRT_ElectricShockBall1{};
    static inline List<CustomAttackZone> SCRT_CustomAttackZone{};
    static inline List<LightningChainMechSticker> SCRT_LightningChainMechSticker{};
    static inline List<LightningLineMovingMech> SCRT_LightningLineMovingMech{};
    static inline List<ElectricShockCircleBullet> SCRT_ElectricShockCircleBullet{};
    static inline List<ChainLightningGenerator> SCRT_ChainLightningGenerator{};
    // Another bound kind takes three edits: a class declaration above, a list here and a line in
    // Init.
    static inline List<ThrowingSidearmBlade> SCRT_ThrowingSidearmBlade{};

    /// Empties the dispatcher list and every bound list; the pool fills them as it builds.
    static void Init();
    /// Zeroed rows and every character number free; the bound lists stay.
    static void Reset();

    // Init and Reset each leave something standing, the rows in one case and the bound lists in
    // the other; this clears both.
    static void ResetStatics();
};
