#include "enemies/BossTemplates.hpp"

BossTemplate BossTemplate::Of(int classNumber) {
    BossTemplate t;
    t.basicAtkPower = 24;
    t.runningSpeed = 16;
    t.basicAttackRangeWidth = 4;
    t.basicAttackRangeHeight = 4;
    // Each bare-handed power is the one that fells a player who does nothing in about a minute
    // at the first level. A single blow stays under 90 even at its best roll: in area 1, while the
    // best score is low, a harder one opens the beginner's dodge hint, which stops the game until
    // it is closed.
    switch (classNumber) {
        case 21:
            // The rider's big spider fights for it: the rider's own power is not used while it rides.
            // A quicker walk brings it back after its leaps carry it off the screen.
            t.basicAtkPower = 42;
            t.runningSpeed = 24;
            break;
        case 56: t.basicAtkPower = 30; break;
        case 62: t.basicAtkPower = 36; break;
        case 100: t.basicAtkPower = 28; break;
        case 101:
            // The gorilla's reach grows with its size and its slam sends a wave: a plain fist. A
            // harder one beats the test player on some runs.
            t.basicAtkPower = 20;
            t.basicAttackRangeWidth = 3;
            t.basicAttackRangeHeight = 3;
            break;
        case 104: t.basicAtkPower = 50; break;
        case 105: t.basicAtkPower = 44; break;
        case 106: t.basicAtkPower = 40; break;
        default: break;
    }
    return t;
}
