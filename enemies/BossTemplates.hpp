#pragma once

/// The template values of the area bosses (class numbers 50 to 66), the hidden-stage bosses
/// (100 to 110) and the big spider (21) that carries the last of them: the health before the
/// scaling of the stage, the run speed, the bare-handed power and reach. A boss holding a weapon
/// strikes with the weapon's power and reach; its shots and bare-handed moves use these. Chosen
/// so that a player who does nothing falls within about a minute and a half at the first level,
/// while one who fights wins.
struct BossTemplate {
    float maxHP = 450.0f;
    int runningSpeed = 10;
    int basicAtkPower = 14;
    int basicAttackRangeWidth = 3;
    int basicAttackRangeHeight = 3;

    /// The values of a boss class; a class number that is no boss gets the defaults.
    static BossTemplate Of(int classNumber);
};
