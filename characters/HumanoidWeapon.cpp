// Taking and dropping the weapon in hand; the weapon object's own life in the hand and on the
// floor is WeaponAbility's.
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/Humanoid.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kCustomWeaponBase = 10000;
constexpr int kStaff = 6;

// A Staff floats its bearer; a custom weapon never does.
bool Floats(int kind, int weaponid) {
    return kind == 1 && weaponid < kCustomWeaponBase && Calc::KindOfWeapon(weaponid) == kStaff;
}

const char* DropMode(int code) {
    switch (code) {
        case -100: return "Normal";
        case -99: return "RemoveImmediately";
        case -98: return "AllowPickup";
        case -97: return "NoPickup";
        default: return nullptr;
    }
}

const char* ZoneTagOf(const WeaponAbility& w) {
    if (w.kindOfSpecialEffect == 1) return "ShockStunZone";
    if (w.kindOfSpecialEffect == 2) return "LightingStunZone";
    return "AttackZone";
}

}  // namespace

void Humanoid::WeaponGetOrDrop(const std::string& who, bool get, int kind, int weaponid, int parentArrayNumORDropType) {
    if (get && kind == 1) {
        SCRT_WeaponAbility = Generator::Get().CreateEmptyWeaponAbilityScript({0.0f, 0.0f});
        if (WeaponAbility* w = SCRT_WeaponAbility) {
            w->Get(1, who, TF_InHands[0], weaponid, parentArrayNumORDropType);
            bool stuns = w->kindOfSpecialEffect == 1 || w->kindOfSpecialEffect == 2;
            SetExpandAttackInfo(ZoneTagOf(*w), stuns ? w->time : 0.0f, stuns ? w->chance : 0.0f);
            if (who == "Enemy" && heldWeaponPowerFactor != 1.0f) {
                // On the object too: the shots and throws of the weapon read its power.
                w->attackPower =
                    static_cast<int>(std::lround(static_cast<float>(w->attackPower) * heldWeaponPowerFactor));
                w->attackPowerForEnemy = w->attackPower;
            }
            // The owner itself, also before its registry slot is bound.
            basicWeaponAtkPower = w->attackPower;
            if (at) at->Play("Figgan_FrontPunchL", -1, 0.45f);
        }
    } else if (!get && SCRT_WeaponAbility) {
        // Any other code leaves the object where it is.
        if (const char* mode = DropMode(parentArrayNumORDropType)) {
            SCRT_WeaponAbility->Drop(mode, kind, weaponid, {0.0f, 0.0f});
        }
        SCRT_WeaponAbility = nullptr;
        SetExpandAttackInfo("AttackZone", 0.0f, 0.0f);
        if (SCRT_AttackInfo) SCRT_AttackInfo->kindOfWeapon = 0;
        grabingWeaponID = 0;
    }
    // The rule reads the given id on a drop too, so a dropped Staff leaves its bearer floating.
    if (rb) rb->SetGravityScale(Floats(get ? kind : 1, weaponid) ? 0.0f : characterGravity);
    attackRange = AttackRange();
    if (who == "Player") {
        if (auto* p = dynamic_cast<Player*>(this)) p->InitSpecialMotions();
    }
}
