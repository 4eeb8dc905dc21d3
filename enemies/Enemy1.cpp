#include "enemies/Enemy1.hpp"

void Enemy1::Init(int arrayNum, int kindOfWeapon) {
    // Weapon 0 is the empty hand: its range of 0 would never let the grunt strike.
    SetUp(arrayNum, 1.2f, kindOfWeapon > 0 ? kindOfWeapon : -1, kindOfWeapon);
    if (kindOfWeapon <= 0) ChangeCharacterAnimType(0);
}
