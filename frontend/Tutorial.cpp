#include "frontend/Tutorial.hpp"

#include "characters/TouchEvent.hpp"

void Tutorial::ShowChargedAttack(int startWeaponId, const std::string& /*option*/) {
    if (TouchEvent::instance) TouchEvent::instance->StopCo();
    shown = true;
    demonstration = "ChargedAttack";
    demonstrationWeapon = startWeaponId;
}

void Tutorial::ShowCombo(int weaponID) {
    if (TouchEvent::instance) TouchEvent::instance->StopCo();
    shown = true;
    demonstration = "Combo";
    demonstrationWeapon = weaponIdForTutorial[0] != -1 ? weaponIdForTutorial[0] : weaponID;
}
