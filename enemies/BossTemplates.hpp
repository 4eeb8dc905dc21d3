#pragma once

/// The template values of the area bosses (class numbers 50 to 66), the hidden-stage bosses
/// (100 to 110) and the big spider (21) that carries the last of them: the health before the
/// scaling of the stage, the run speed, the bare-handed power and reach, and the factor on a held
/// weapon's power. A boss holding a weapon strikes with the weapon's reach and its enemy power
/// times that factor; its bare-handed moves use the bare-handed power. Chosen so that a player who
/// does nothing falls within a minute and a half where he meets the boss, while one who fights
/// wins.
struct BossTemplate {
    float maxHP = 450.0f;
    int runningSpeed = 10;
    int basicAtkPower = 14;
    int basicAttackRangeWidth = 3;
    int basicAttackRangeHeight = 3;
    /// The grunts hold the same weapons (every tier-0 id): this keeps theirs as they are.
    float heldWeaponPowerFactor = 1.0f;

    /// The values of a boss class; a class number that is no boss gets the defaults.
    static BossTemplate Of(int classNumber);
};
