/*
 * Gives names to the fixed strings and numbers by which separate parts of the game refer to the
 * same thing. The nested structs only group constants: they hold no state and do no checking. The
 * numbers are plain ints and the names plain C strings, so the compiler does not notice when a
 * value from one group is used in place of another. Many numbers are positions in tables that are
 * filled elsewhere, which means that a constant and its table have to change together. Cam uses
 * the stage kinds to decide how long its follow routine runs.
 */
#pragma once
#include <array>

/// The game's numbering tables: store keys, stage kinds, screen and popup names, indexes,
/// pool kinds, animation state names and sound numbers.
struct Consts final {
    /// Preference store keys. Protected keys also own twins under key + "A" and key + "B".
    struct File final {
        // The base of a protected trio: adding "A" and "B" gives "playerGemA" and "playerGemB",
        // which are also spelled out at the end of this struct. Renaming the base means renaming
        // both twins.
        static constexpr const char* PlayerGem = "playerGem";
        // A key of its own and not one of the twins. It does begin with "playerGemB", so look keys
        // up by the whole string and not by a prefix.
        static constexpr const char* PlayerGemBackup = "playerGemBackup";
        // Each kind of equipment has its own unlock key. The strings are the lookup names in the
        // store, so a value saved under one spelling is not found under another.
        static constexpr const char* CurrentUnlockedWeaponNumber = "currentUnlockedWeaponNumber";
        static constexpr const char* CurrentUnlockedCloakNumber = "currentUnlockedCloakNumber";
        static constexpr const char* CurrentUnlockedHelmNumber = "currentUnlockedHelmNumber";
        static constexpr const char* CurrentUnlockedBracersNumber = "currentUnlockedBracersNumber";
        static constexpr const char* CurrentUnlockedBootsNumber = "currentUnlockedBootsNumber";
        // Normal and hard areas keep separate progress, so advancing one of these keys leaves the
        // other as it was.
        static constexpr const char* CurrentUnlockedAreaNumber = "currentUnlockedAreaNumber";
        static constexpr const char* CurrentUnlockedHardAreaNumber = "currentUnlockedHardAreaNumber";
        static constexpr const char* CurrentUnlockedModNumber = "currentUnlockedModNumber";
        static constexpr const char* CurrentGemCountForGemBoss = "currentGemCountForGemBoss";
        static constexpr const char* CurrentClearedGemBoss = "currentClearedGemBoss";
        // The string is the constant's name with a small first letter, as with nearly all keys
        // here. NoGPGS further down is the exception and keeps its capital.
        static constexpr const char* FirstPlay = "firstPlay";
        static constexpr const char* QuestsCleared = "questsCleared";
        static constexpr const char* EnemiesKilled = "enemiesKilled";
        static constexpr const char* Deaths = "deaths";
        static constexpr const char* HighestScore = "highestScore";
        // One key per area, numbered from 0 to 19 without leading zeros, so area 7 is
        // "area7_highestScore". A twentieth index would need a new key here.
        static constexpr const char* Area0_highestScore = "area0_highestScore";
        static constexpr const char* Area1_highestScore = "area1_highestScore";
        static constexpr const char* Area2_highestScore = "area2_highestScore";
        static constexpr const char* Area3_highestScore = "area3_highestScore";
        static constexpr const char* Area4_highestScore = "area4_highestScore";
        static constexpr const char* Area5_highestScore = "area5_highestScore";
        static constexpr const char* Area6_highestScore = "area6_highestScore";
        static constexpr const char* Area7_highestScore = "area7_highestScore";
        static constexpr const char* Area8_highestScore = "area8_highestScore";
        static constexpr const char* Area9_highestScore = "area9_highestScore";
        static constexpr const char* Area10_highestScore = "area10_highestScore";
        static constexpr const char* Area11_highestScore = "area11_highestScore";
        static constexpr const char* Area12_highestScore = "area12_highestScore";
        static constexpr const char* Area13_highestScore = "area13_highestScore";
        static constexpr const char* Area14_highestScore = "area14_highestScore";
        static constexpr const char* Area15_highestScore = "area15_highestScore";
        static constexpr const char* Area16_highestScore = "area16_highestScore";
        static constexpr const char* Area17_highestScore = "area17_highestScore";
        static constexpr const char* Area18_highestScore = "area18_highestScore";
        static constexpr const char* Area19_highestScore = "area19_highestScore";
        // The hard areas repeat the numbering 0 to 19 under their own prefix, so area 3 and hard
        // area 3 hold independent scores.
        static constexpr const char* HardArea0_highestScore = "hardArea0_highestScore";
        static constexpr const char* HardArea1_highestScore = "hardArea1_highestScore";
        static constexpr const char* HardArea2_highestScore = "hardArea2_highestScore";
        static constexpr const char* HardArea3_highestScore = "hardArea3_highestScore";
        static constexpr const char* HardArea4_highestScore = "hardArea4_highestScore";
        static constexpr const char* HardArea5_highestScore = "hardArea5_highestScore";
        static constexpr const char* HardArea6_highestScore = "hardArea6_highestScore";
        static constexpr const char* HardArea7_highestScore = "hardArea7_highestScore";
        static constexpr const char* HardArea8_highestScore = "hardArea8_highestScore";
        static constexpr const char* HardArea9_highestScore = "hardArea9_highestScore";
        static constexpr const char* HardArea10_highestScore = "hardArea10_highestScore";
        static constexpr const char* HardArea11_highestScore = "hardArea11_highestScore";
        static constexpr const char* HardArea12_highestScore = "hardArea12_highestScore";
        static constexpr const char* HardArea13_highestScore = "hardArea13_highestScore";
        static constexpr const char* HardArea14_highestScore = "hardArea14_highestScore";
        static constexpr const char* HardArea15_highestScore = "hardArea15_highestScore";
        static constexpr const char* HardArea16_highestScore = "hardArea16_highestScore";
        static constexpr const char* HardArea17_highestScore = "hardArea17_highestScore";
        static constexpr const char* HardArea18_highestScore = "hardArea18_highestScore";
        static constexpr const char* HardArea19_highestScore = "hardArea19_highestScore";
        static constexpr const char* LastRank = "lastRank";
        // Bead numbers have two digits, unlike the quest and area numbers. Code that builds the
        // key from an index must pad it: 2 gives "bead02", not "bead2".
        static constexpr const char* Bead00 = "bead00";
        static constexpr const char* Bead01 = "bead01";
        static constexpr const char* Bead02 = "bead02";
        static constexpr const char* Bead03 = "bead03";
        // A second set of four with the same two-digit numbering; "advBead01" and "bead01" are
        // unrelated entries.
        static constexpr const char* AdvBead00 = "advBead00";
        static constexpr const char* AdvBead01 = "advBead01";
        static constexpr const char* AdvBead02 = "advBead02";
        static constexpr const char* AdvBead03 = "advBead03";
        // A quest is spread over three keys that share its index. Quest 1 is read from
        // "kindOfQuest1", "amountOfQuest1" and "maxAmountOfQuest1", so replacing a quest means
        // writing all three, or the new kind keeps the old numbers.
        static constexpr const char* KindOfQuest0 = "kindOfQuest0";
        static constexpr const char* KindOfQuest1 = "kindOfQuest1";
        static constexpr const char* KindOfQuest2 = "kindOfQuest2";
        static constexpr const char* AmountOfQuest0 = "amountOfQuest0";
        static constexpr const char* AmountOfQuest1 = "amountOfQuest1";
        static constexpr const char* AmountOfQuest2 = "amountOfQuest2";
        static constexpr const char* MaxAmountOfQuest0 = "maxAmountOfQuest0";
        static constexpr const char* MaxAmountOfQuest1 = "maxAmountOfQuest1";
        static constexpr const char* MaxAmountOfQuest2 = "maxAmountOfQuest2";
        // This is a store key, while Etc::SelectedWeaponID is an index into an array. The names
        // match but the types differ, so swapping them usually fails to compile.
        static constexpr const char* SelectedWeaponID = "selectedWeaponID";
        static constexpr const char* SelectedHelmID = "selectedHelmID";
        static constexpr const char* SelectedBracersID = "selectedBracersID";
        static constexpr const char* SelectedBootsID = "selectedBootsID";
        static constexpr const char* SelectedCloakID = "selectedCloakID";
        // Selections are stored apart from the unlock numbers above, so changing what is selected
        // does not touch what is unlocked.
        static constexpr const char* SelectedPlayerColorID = "selectedPlayerColorID";
        static constexpr const char* SelectedAreaID = "selectedAreaID";
        static constexpr const char* SelectedModID = "selectedModID";
        static constexpr const char* SlowMotionOff = "slowMotionOff";
        static constexpr const char* Nopickup = "nopickup";
        static constexpr const char* LocalgpgsID = "localgpgsID";
        // Spelled with a capital N in the store as well; a key written as "noGPGS" would be a
        // different entry.
        static constexpr const char* NoGPGS = "NoGPGS";
        static constexpr const char* RequestRatingShowed = "requestRatingShowed";
        static constexpr const char* PolShowed = "polShowed";
        // The part after the underscore keeps its capital letter in the string, so a key built
        // from a name must use "Equip" and not "equip".
        static constexpr const char* ShowConcentrationCircleForUI_Equip = "showConcentrationCircleForUI_Equip";
        static constexpr const char* ShowConcentrationCircleForUI_Cloak = "showConcentrationCircleForUI_Cloak";
        static constexpr const char* ShowConcentrationCircleForUI_Helm = "showConcentrationCircleForUI_Helm";
        static constexpr const char* ShowConcentrationCircleForUI_Bracers = "showConcentrationCircleForUI_Bracers";
        static constexpr const char* ShowConcentrationCircleForUI_Boots = "showConcentrationCircleForUI_Boots";
        static constexpr const char* ShowConcentrationCircleForUI_GemBoss = "showConcentrationCircleForUI_GemBoss";
        static constexpr const char* ShowChallengingCloakIconNumber = "showChallengingCloakIconNumber";
        // Equal to PlayerGem + "A". Having it as a constant lets code reach the twin without
        // joining strings, but both spellings must stay in step.
        static constexpr const char* playerGemA = "playerGemA";
        static constexpr const char* playerGemB = "playerGemB";
    };

    /// Values of RealTimeData::kindOfStage.
    struct Stage final {
        // Cam has no special mode for this kind: a mode name other than the two special ones
        // starts the area follow, which does not test the stage.
        static constexpr int Area = 0;
        static constexpr int HiddenBoss = 1;
        // Cam::Init hands this value to its follow routine, which runs only while kindOfStage
        // equals it. kindOfStage must be set before the routine makes its first test, or the
        // routine ends without moving the camera.
        static constexpr int BattleShipAttack = 2;
        // Follows the same rule as BattleShipAttack: when kindOfStage changes to another value,
        // the camera routine started for this kind ends by itself.
        static constexpr int RaidBoss = 3;
        // Far away from the other kinds, so a stage kind must not be used directly as an index
        // into a small table.
        static constexpr int Tutorial = 1000;
    };

    /// Names the screen switcher reports for the open screen.
    struct Screen final {
        // These are const char pointers, so == between two of them compares addresses. Compare the
        // text, for instance by making one side a std::string.
        static constexpr const char* Title = "title";
        static constexpr const char* Equip = "equip";
        static constexpr const char* Upgrade = "upgrade";
        static constexpr const char* Menu = "menu";
        static constexpr const char* ModSelector = "modSelector";
        static constexpr const char* AreaSelector = "areaSelector";
    };

    // Popups are named by text with capitals and spaces, so the strings can't be derived from the
    // constants' names.
    struct Popup final {
        // This text is also the beginning of the next two names. A prefix test for it would match
        // "Power Ball Fusion" and "Power Ball Upgrade" as well, so compare whole strings.
        static constexpr const char* PowerBall = "Power Ball";
        static constexpr const char* PowerBallFusion = "Power Ball Fusion";
        static constexpr const char* PowerBallUpgrade = "Power Ball Upgrade";
        static constexpr const char* ChargedAttack = "Charged Attack";
        static constexpr const char* Combo = "Combo";
        // A popup name, not to be confused with Stage::Tutorial, which is the number 1000.
        static constexpr const char* Tutorial = "Tutorial";
    };

    // Names of the equipment kinds, written with a capital. Screen::Equip is the lower-case
    // "equip" and names a screen instead.
    struct Equip final {
        static constexpr const char* Weapon = "Weapon";
        static constexpr const char* Helm = "Helm";
        static constexpr const char* Bracers = "Bracers";
        static constexpr const char* Boots = "Boots";
        // The text is "Cape", whereas the store keys for equipment say "Cloak". A key such as
        // "selectedCloakID" therefore can't be built from this name.
        static constexpr const char* Cape = "Cape";
    };

    /// Indexes of RealTimeData::etc; 3 and 6 to 9 are unused.
    struct Etc final {
        static constexpr int TestingDevice = 0;
        static constexpr int ActivatingDebugScreen = 1;
        static constexpr int TouchedLogo = 2;
        static constexpr int SelectedWeaponID = 4;
        // The highest index named here, so the array needs at least six entries for it to be
        // valid.
        static constexpr int ComboProgress = 5;
    };

    /// Indexes of the title props; 18 is never shown.
    struct PropsForTitle final {
        // The numbers are positions in the list of props, so reordering that list without changing
        // these constants would make the code address the wrong prop.
        static constexpr int CenterTitle = 0;
        static constexpr int TapToStart = 1;
        static constexpr int BTN_Equip = 2;
        static constexpr int BTN_Menu = 3;
        static constexpr int JustTXT_HighestScore = 4;
        static constexpr int PlayerRank = 5;
        static constexpr int BTN_LeaderBoard = 6;
        static constexpr int BTN_SharingGame = 7;
        static constexpr int BTN_OpenTheGoogleMarket = 8;
        // The boss stage buttons are not one unbroken run: 9, 10, 11, 13 and 16 belong to them,
        // while 12 is the gem count. A loop from 9 to 13 would catch that one too.
        static constexpr int BTN_PlayCloakBossStage = 9;
        static constexpr int BTN_PlayBracersBossStage = 10;
        static constexpr int BTN_PlayBootsBossStage = 11;
        static constexpr int ShowGemCountForTheNextItem = 12;
        static constexpr int BTN_PlayHelmBossStage = 13;
        static constexpr int QuestContainerForTitle = 14;
        static constexpr int TimeReward = 15;
        static constexpr int BTN_PlayGemBossStage = 16;
        static constexpr int NetworkNotConnection = 17;
        // Being index 19, it needs a list of at least twenty props, although 18 is passed over.
        static constexpr int BTN_Upgrade = 19;
    };

    /// Move orders of a fighter.
    struct motionCommander final {
        static constexpr int DoNothing = 0;
        static constexpr int DoJustMove = 1;
        static constexpr int DoMoveToTheEnemyAndAttack = 2;
        // The values jump from 2 to 5, and 3 and 4 have no name. Test orders one by one and not as
        // a range, and do not count on the numbers being consecutive.
        static constexpr int DoAttackImmediately = 5;
        static constexpr int DoSwipeAttack = 6;
    };

    /// Pool kinds (rows of the object pool) that have a name.
    struct Obj final {
        // A kind is an index into the pool's tables, as Calc::CountTheActivatingObjects shows: it
        // reads Prefabs[kind] and allPrefabs[kind]. A wrong number within the tables silently
        // counts another kind, and one outside them gives 0.
        static constexpr int DustEffect1 = 2;
        static constexpr int Grenade = 3;
        // The digit in a name is no offset: ExplosionEffect2, 3 and 4 are rows 4, 9 and 29. Use
        // the constant and never work out a row from the digit.
        static constexpr int ExplosionEffect2 = 4;
        static constexpr int GroundCrack = 5;
        static constexpr int ExplosionParticle = 6;
        static constexpr int DamageText = 7;
        static constexpr int EnergyBall = 8;
        static constexpr int ExplosionEffect3 = 9;
        // Arrow1 is row 12 but Arrow2 is row 57, so adding 1 to this constant does not lead to the
        // second arrow.
        static constexpr int Arrow1 = 12;
        static constexpr int SparkEffect2 = 15;
        static constexpr int SparkEffect3 = 16;
        static constexpr int Gem = 19;
        static constexpr int Lightning1 = 20;
        static constexpr int ShockStunTrap = 23;
        static constexpr int HUDtargetCircle = 24;
        static constexpr int ShockStunRing = 25;
        static constexpr int HUDOutOfScreenTheTarget = 26;
        // The five magics of this name lie at 28, 52, 62, 95 and 98. The spelling with a double m
        // is used throughout, so search for it in that form.
        static constexpr int HommingMagic1 = 28;
        static constexpr int ExplosionEffect4 = 29;
        static constexpr int Energy1 = 30;
        static constexpr int EnergyBlast1 = 32;
        // The generator has a row of its own next to EnergyBlast1, so counting active copies of
        // one does not include the other.
        static constexpr int EnergyBlastGenerator = 33;
        static constexpr int DustEffect3 = 36;
        // The first of four; the others are numbered 2 to 4 and sit at rows 72, 73 and 100.
        static constexpr int ThrowingWeapon = 37;
        static constexpr int BlastTrap = 39;
        static constexpr int BackgroundStone = 41;
        static constexpr int ExplosionIceParticle = 42;
        static constexpr int ElectricPet = 44;
        static constexpr int LightningStunEffect = 45;
        static constexpr int FlyingLightningBallRobot = 47;
        static constexpr int LightningBall = 48;
        // Sfx has a PlasmaPulse too, with the number 53. Both are ints, so a missing or wrong
        // struct name compiles and picks another row or sound.
        static constexpr int PlasmaPulse = 50;
        static constexpr int LightningShield = 51;
        static constexpr int HommingMagic2 = 52;
        // Ordinary and advanced beads are separate kinds, at rows 53 and 86, so a count of bead
        // items on the field has to ask for both.
        static constexpr int BeadItem = 53;
        static constexpr int SmallLightningBall = 54;
        static constexpr int GeneralShootingMachine = 55;
        static constexpr int BrokenEquip = 56;
        static constexpr int Arrow2 = 57;
        static constexpr int Lightning2 = 59;
        static constexpr int HommingMagic3 = 62;
        static constexpr int FlyingItemImageForUI = 65;
        static constexpr int MetalFragmentParticle = 68;
        // One digit group away from HommingMagic3 at 62, yet a different row: this is the shooter,
        // and the two are pooled separately.
        static constexpr int HommingMagic3Shooter = 69;
        static constexpr int ChargingEffect1 = 71;
        static constexpr int ThrowingWeapon2 = 72;
        static constexpr int ThrowingWeapon3 = 73;
        static constexpr int MechBomb = 75;
        static constexpr int MechShieldPiece = 76;
        static constexpr int ElectricCircle = 79;
        static constexpr int UnknownBox = 80;
        static constexpr int GrenadeMachine = 82;
        static constexpr int HommingMissle1 = 83;
        static constexpr int BrokenPieceParticle1 = 84;
        static constexpr int Missile1 = 85;
        static constexpr int AdvBeadItem = 86;
        static constexpr int WindCutter = 87;
        static constexpr int MechBrokenPieces = 88;
        static constexpr int MechFootBall = 90;
        static constexpr int JustShowTheAttackZone = 91;
        static constexpr int MechStunBall_HitGround = 92;
        static constexpr int Grenade_ElectricShock = 94;
        static constexpr int HommingMagic4 = 95;
        static constexpr int WeaponDropingMagicCircle = 96;
        static constexpr int MechHealGenerator = 97;
        static constexpr int HommingMagic5 = 98;
        static constexpr int HealingEffect1 = 99;
        static constexpr int ThrowingWeapon4 = 100;
        static constexpr int MechSawTooth = 102;
        // Also a name in Sfx, where it is 69. Here 103 is a pool row.
        static constexpr int MechShield = 103;
        static constexpr int SmokeEffectForAdding = 104;
        static constexpr int Armor1 = 105;
        static constexpr int ThrowingBladeForEnemies = 107;
        static constexpr int BrokenObjectsContainer = 110;
        static constexpr int ElectricShockBall1 = 111;
        static constexpr int CustomAttackZone = 112;
        static constexpr int LightningChainMechSticker = 116;
        static constexpr int LightningLineMovingMech = 117;
        static constexpr int ElectricShockCircleBullet = 118;
        static constexpr int ChainLightningGenerator = 119;
        // The highest row named here. The pool's tables need at least 122 entries for it,
        // otherwise CountTheActivatingObjects reports 0.
        static constexpr int ThrowingSidearmBlade = 121;
    };

    /// Animation state names of the fighter rig.
    struct Anim final {
        // Even a single state is kept in an array, so motions with one name and motions with
        // several are indexed in the same way. The length is part of the type, so a function that
        // takes any of them needs a span or a template.
        static constexpr std::array<const char*, 1> idle{"Figgan_Idle"};
        static constexpr std::array<const char*, 1> run{"Figgan_Run"};
        static constexpr std::array<const char*, 1> dash{"Figgan_Dash"};
        // Punches come first and kicks second, each right before left, so index 2 is
        // "Figgan_FrontKickR". When picking one by number, take the bound from size() so that it
        // follows the list.
        static constexpr std::array<const char*, 4> attack{"Figgan_FrontPunchR", "Figgan_FrontPunchL",
                                                           "Figgan_FrontKickR", "Figgan_FrontKickL"};
        // Index 0 is the first swing and index 1 the second.
        static constexpr std::array<const char*, 2> weaponAttack{"Figgan_WeaponAttackFirst",
                                                                 "Figgan_WeaponAttackSecond"};
        static constexpr std::array<const char*, 1> swipeAttack{"Figgan_SwipeAttack"};
        static constexpr std::array<const char*, 1> damaged{"Figgan_Damaged"};
        static constexpr std::array<const char*, 1> landing{"Figgan_Landing"};
        static constexpr std::array<const char*, 1> jumping{"Figgan_Jumping"};
        static constexpr std::array<const char*, 1> jumpingLoop{"Figgan_JumpingLoop"};
        static constexpr std::array<const char*, 1> throwing{"Figgan_Throwing"};
        static constexpr std::array<const char*, 1> guard{"Figgan_Guard"};
        // The index matches the number word at the end of the name, so 3 gives
        // "Figgan_SpecialMotionThree". The count in the type has to grow with the list: too many
        // names do not compile, while too few leave null pointers at the end.
        static constexpr std::array<const char*, 5> specialMotion{
            "Figgan_SpecialMotionZero", "Figgan_SpecialMotionOne", "Figgan_SpecialMotionTwo",
            "Figgan_SpecialMotionThree", "Figgan_SpecialMotionFour"};
        static constexpr std::array<const char*, 1> motionOfEnemy{"Figgan_MotionOfEnemy"};
        // The one state without the "Figgan_" prefix, so the prefix can't be added in one place
        // for the whole group.
        static constexpr std::array<const char*, 1> bigMechSpider{"BigMechSpiderShootingGun_NormalShoot"};
    };

    /// Sound numbers: the index of the effect source to play.
    struct Sfx final {
        // These numbers run from 0 to 94 without a gap. Inserting one in the middle would shift
        // the sources behind it, so a new sound belongs at the end, with Count raised by one.
        static constexpr int Attack1 = 0;
        static constexpr int Attack2 = 1;
        static constexpr int Attack3 = 2;
        static constexpr int Attack4 = 3;
        static constexpr int Attack5 = 4;
        // The Die sounds come in two runs, 5 to 7 and 30 to 34. A random choice from Die1 to Die8
        // by number alone would take in many unrelated sounds.
        static constexpr int Die1 = 5;
        static constexpr int Die2 = 6;
        static constexpr int Die3 = 7;
        // The explosions are scattered over 8, 43, 78 and 83, so list the constants when choosing
        // among them.
        static constexpr int Explosion1 = 8;
        static constexpr int FootStep = 9;
        static constexpr int Pain1 = 10;
        static constexpr int Pain2 = 11;
        static constexpr int Woosh1 = 12;
        static constexpr int Anvil = 13;
        static constexpr int Woosh2 = 14;
        static constexpr int ShieldHit = 15;
        // SwordHit1 to SwordHit5 are consecutive, 16 to 20, so SwordHit1 + i is valid for i from 0
        // to 4. That holds only as long as nobody renumbers them.
        static constexpr int SwordHit1 = 16;
        static constexpr int SwordHit2 = 17;
        static constexpr int SwordHit3 = 18;
        static constexpr int SwordHit4 = 19;
        static constexpr int SwordHit5 = 20;
        static constexpr int Woosh3 = 21;
        static constexpr int GroundHit1 = 22;
        static constexpr int DyingEffect1 = 23;
        static constexpr int BowRelease = 24;
        static constexpr int Gem1 = 25;
        static constexpr int Gem2 = 26;
        static constexpr int WeaponClang = 27;
        static constexpr int WeaponGrabing = 28;
        static constexpr int WeaponSpin = 29;
        static constexpr int Die4 = 30;
        static constexpr int Die5 = 31;
        static constexpr int Die6 = 32;
        static constexpr int Die7 = 33;
        static constexpr int Die8 = 34;
        static constexpr int PlayerDie = 35;
        static constexpr int Spark1 = 36;
        static constexpr int Mine = 37;
        static constexpr int ArrowHit1 = 38;
        // Several names look alike: Electricle is 39, Electricity 41, ElectricitySpark 52,
        // ElectricZap 65 and Electric1 81. Each is a different source, so check the exact name.
        static constexpr int Electricle = 39;
        static constexpr int ShockStunTrapStartup = 40;
        static constexpr int Electricity = 41;
        static constexpr int ShootMagic1 = 42;
        static constexpr int Explosion2 = 43;
        static constexpr int EnergyBlast = 44;
        // Written with a small m, unlike its neighbours, so the capitalised form does not compile.
        static constexpr int monsterDie1 = 45;
        static constexpr int SpearHitGround1 = 46;
        static constexpr int SpaceshipTakeoff = 47;
        static constexpr int SpaceshipFailling = 48;
        static constexpr int IceBroken = 49;
        static constexpr int MechDocking = 50;
        static constexpr int MechOpen = 51;
        static constexpr int ElectricitySpark = 52;
        // A sound number; the pool row of the same name in Obj is 50.
        static constexpr int PlasmaPulse = 53;
        static constexpr int ShotgunReload = 54;
        static constexpr int BrokenLightningShield = 55;
        static constexpr int ClearTheQuest = 56;
        static constexpr int GenLightningShield = 57;
        static constexpr int MechOff = 58;
        static constexpr int HitTheWall = 59;
        static constexpr int SwordCrash = 60;
        static constexpr int ArmorCrash = 61;
        static constexpr int ArmorDrop = 62;
        static constexpr int ArrowHitTheGround = 63;
        static constexpr int StoneBroken = 64;
        static constexpr int ElectricZap = 65;
        static constexpr int GlassStoneBroken = 66;
        static constexpr int Charging = 67;
        // The MetalHit sounds are 68, 74, 80 and 85, with other sounds in between.
        static constexpr int MetalHit1 = 68;
        static constexpr int MechShield = 69;
        static constexpr int MechClose = 70;
        static constexpr int MechClose2 = 71;
        static constexpr int MechCharging = 72;
        static constexpr int MetalCrush = 73;
        static constexpr int MetalHit2 = 74;
        static constexpr int MissileFlying1 = 75;
        static constexpr int MissileFlying2 = 76;
        static constexpr int LaserCharging1 = 77;
        static constexpr int Explosion3 = 78;
        static constexpr int LaserCharging2 = 79;
        static constexpr int MetalHit3 = 80;
        static constexpr int Electric1 = 81;
        static constexpr int MissileLaunch1 = 82;
        static constexpr int Explosion4 = 83;
        // A source separate from Electricity at 41, so replacing one clip leaves the other
        // unchanged. ArmorCrash_Short and ArmorCrash are a pair of the same sort.
        static constexpr int Electricity_Short = 84;
        static constexpr int MetalHit4 = 85;
        static constexpr int MechBroken1 = 86;
        static constexpr int MechBroken2 = 87;
        static constexpr int Healing1 = 88;
        static constexpr int ShootingMech1 = 89;
        static constexpr int ArmorCrash_Short = 90;
        static constexpr int MechBroken3 = 91;
        static constexpr int MechBroken4 = 92;
        static constexpr int MechFootStep1 = 93;
        static constexpr int GroundCrack1 = 94;
        // One past the last number, so it is a size and not a sound: valid numbers satisfy 0 <= n
        // < Count.
        static constexpr int Count = 95;
    };
};
