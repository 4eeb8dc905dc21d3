#include "enemies/BossTemplates.hpp"

BossTemplate BossTemplate::Of(int classNumber) {
    BossTemplate t;
    t.basicAtkPower = 24;
    t.runningSpeed = 16;
    t.basicAttackRangeWidth = 4;
    t.basicAttackRangeHeight = 4;
    // Each power is the one that fells a player who does nothing in about a minute where he first
    // meets the boss. A single blow stays under 90 there even at its best roll: in area 1, while
    // the best score is low, a harder one opens the beginner's dodge hint, which stops the game
    // until it is closed.
    switch (classNumber) {
        case 21:
            // The rider's big spider fights for it: the rider's own power is not used while it rides.
            // A quicker walk brings it back after its leaps carry it off the screen.
            t.basicAtkPower = 42;
            t.runningSpeed = 24;
            break;
        case 50:
            // The sword, hammer and spear bosses. The grunts carry the same sword and spear, so
            // their boss hits harder with them rather than the weapons being stronger; and it runs
            // back in after each blow has knocked the player away.
            t.heldWeaponPowerFactor = 3.2f;
            t.runningSpeed = 30;
            break;
        case 51: t.heldWeaponPowerFactor = 3.0f; break;
        case 54: t.heldWeaponPowerFactor = 2.5f; break;
        case 56: t.basicAtkPower = 30; break;
        // No one else holds the guard bosses' weapons at a first meeting, but the same tier arms
        // the archer and mage bosses, who already strike hard: a stronger tier would overshoot
        // them, so the factor is the guard bosses' own.
        case 57: t.heldWeaponPowerFactor = 2.2f; break;
        case 58:
            t.heldWeaponPowerFactor = 2.8f;
            t.runningSpeed = 26;
            break;
        case 59: t.heldWeaponPowerFactor = 2.2f; break;
        case 62: t.basicAtkPower = 36; break;
        case 64: t.heldWeaponPowerFactor = 1.8f; break;
        // In no wave table: tuned alone in area 1, the only place it is met.
        case 66: t.heldWeaponPowerFactor = 1.3f; break;
        case 100: t.basicAtkPower = 28; break;
        case 101:
            // The gorilla's reach grows with its size and its slam sends a wave: a plain fist. A
            // harder one beats the test player on some runs.
            t.basicAtkPower = 20;
            t.basicAttackRangeWidth = 3;
            t.basicAttackRangeHeight = 3;
            break;
        case 102: t.heldWeaponPowerFactor = 2.2f; break;
        case 104: t.basicAtkPower = 50; break;
        case 105: t.basicAtkPower = 44; break;
        case 106: t.basicAtkPower = 40; break;
        case 108:
            // It lands few blows in a fight, so each one is heavy.
            t.heldWeaponPowerFactor = 5.0f;
            break;
        default: break;
    }
    return t;
}
