#include "enemies/BossTemplates.hpp"

BossTemplate BossTemplate::Of(int classNumber) {
    BossTemplate t;
    t.basicAtkPower = 24;
    t.runningSpeed = 16;
    t.basicAttackRangeWidth = 4;
    t.basicAttackRangeHeight = 4;
    switch (classNumber) {
        case 101:
            // The gorilla's reach grows with its size and its slam sends a wave: a plain fist.
            t.basicAtkPower = 24;
            t.basicAttackRangeWidth = 3;
            t.basicAttackRangeHeight = 3;
            break;
        default: break;
    }
    return t;
}
