// The demonstrations' routines: what the finger does, step by step, for each weapon kind.
#include <array>

#include "characters/ChargingGageController.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/FingerControllerForTutorial.hpp"
#include "frontend/Tutorial.hpp"

namespace {

using engine::Vec2;
using Texts = std::array<std::array<const char*, 2>, 8>;

// Kinds the routines treat specially. The numbers double as row indices in the text tables below,
// so both must keep the same order.
constexpr int kSword = 1, kBattleAxe = 2, kBow = 5, kStaff = 6, kBlade = 7;

constexpr const char* kChargedHelp =
    "Tap on the enemy to attack until the charge is ready,\nthen swipe the screen to activate the charged attack.";

// Row = weapon kind: title, description.
const Texts kChargedAttack = {{
    {"", ""},
    {"Charged Attack : Sword", kChargedHelp},
    {"Charged Attack : Battle Axe", kChargedHelp},
    {"Charged Attack : Spear", kChargedHelp},
    {"Charged Attack : War Hammer", kChargedHelp},
    {"Charged Attack : Bow", kChargedHelp},
    {"Charged Attack : Staff", kChargedHelp},
    {"Charged Attack : Blade", kChargedHelp},
}};

const Texts kChargedAttackMore = {{
    {"", ""},
    {"Charged Attack : Sword", ""},
    {"Charged Attack : Battle Axe", ""},
    {"Charged Attack : Spear", ""},
    {"Charged Attack : War Hammer", ""},
    {"Shock Stun Ball : Bow",
     "While standing on the ground, swipe down to summon a Shock Stun Ball.\nUpon attacking enemies a certain number "
     "of "
     "times,\nChain Lightning is activated."},
    {"Charged Attack : Staff", ""},
    {"Charged Attack : Blade", ""},
}};

const Texts kCombo = {{
    {"", ""},
    {"Sword combo", "Swipe down while in mid-air.\nA finishing grab attack is performed at the end."},
    {"Battle Axe combo",
     "Swipe down while in mid-air.\nAfter a series of hits in the air, a powerful blow is delivered at the end."},
    {"Spear combo", "Swipe down while in mid-air.\nEach time one stabs in succession, the attack becomes stronger."},
    {"War Hammer combo",
     "Swipe down while in mid-air.\nThe direction of the throwing Hammer\u2019s changes depending on the swipe angle."},
    {"Bow combo", "Swipe down while in mid-air."},
    {"Staff combo", "Swipe down while in mid-air."},
    {"Blade combo",
     "Throw the blade and then swipe towards it.\nThe direction of the blade\u2019s movement changes depending on the "
     "swipe angle.\nDeflecting the blade two times in a row will trigger a powerful attack."},
}};

// A kind outside the table gets row 0, the blank one: with 8 rows, kind 8 becomes 0.
const std::array<const char*, 2>& Row(const Texts& table, int kind) {
    if (kind < 0 || kind >= static_cast<int>(table.size())) kind = 0;
    return table[static_cast<size_t>(kind)];
}

Player& P() { return Player::Get(); }
Vec2 PlayerPos() { return P().transform()->position().xy(); }
bool Attacking() { return P().attackingNow; }
bool HoldsWeapon() { return P().SCRT_WeaponAbility; }
bool Idle() { return P().at && P().at->IsName(Consts::Anim::idle[0]); }
bool OnFloor() { return P().currentOnTheFloorFlag; }
bool Active(int kind) { return Calc::CountTheActivatingObjects(kind) > 0; }

const Enemy& Row(int characterNumber) { return AllObjectsInfo::enemy[static_cast<size_t>(characterNumber)]; }
// The range test comes before the record is read, so kNone simply counts as dead.
bool Alive(int characterNumber) {
    return characterNumber >= 0 && characterNumber < AllObjectsInfo::ArrayLength && Row(characterNumber).hp > 0.0f;
}
// In the air, or out of reach; a target that died is never back in reach.
bool AwayOrAloft(int characterNumber) {
    const Enemy& e = Row(characterNumber);
    return e.pos.y > Tutorial::kGroundHeight || Vec2::Distance(e.pos, PlayerPos()) > Tutorial::kTargetReach;
}

}  // namespace

// Stops the previous demonstration, the finger and the touch handling before a new one starts, so
// two never drive the player at once. The caller starts the routine itself and keeps it in co, the
// handle stopped here next time.
void Tutorial::Begin(const char* kind, int weapon) {
    StopCoroutine(co);
    co = {};
    if (SCRT_FingerController) SCRT_FingerController->StopCO();
    TouchEvent::Get().StopCo();
    shown = true;
    demonstration = kind;
    demonstrationWeapon = weapon;
    if (GO_Container) GO_Container->SetActive(true);
}

void Tutorial::ShowChargedAttack(int startWeaponId, const std::string& option) {
    Begin("ChargedAttack", startWeaponId);
    co = StartCoroutine(IE_ShowChargedAttack(startWeaponId, option == "singleLoop"));
}

void Tutorial::ShowCombo(int weaponId) {
    Begin("Combo", weaponId);
    // A weapon reserved in slot 0 overrides the argument and is put in the player's hand; with -1
    // the player keeps what is held.
    if (weaponIdForTutorial[0] != -1) {
        weaponId = weaponIdForTutorial[0];
        demonstrationWeapon = weaponId;
        ChangeWeapon(weaponId);
    }
    weaponID = weaponId;
    kindOfWeapon = weaponId == 0 ? 0 : Calc::KindOfWeapon(weaponId);
    if (kindOfWeapon == 0) return;
    SetText(Row(kCombo, kindOfWeapon)[0], Row(kCombo, kindOfWeapon)[1]);
    co = StartCoroutine(kindOfWeapon == kBlade ? IE_BladeCombo(1.0f) : IE_GroundCombo(1.0f));
}

// A round picks a target, taps it until the gauge is full, steps away if the kind needs room,
// releases the charged attack and waits for the fighter to be ready again. tempInt names the
// target for the whole round, so test it with Alive after a pause: the enemy can die meanwhile.
// The loop has no exit; Begin or Hide ends it by stopping co.
engine::Routine Tutorial::IE_ShowChargedAttack(int startWeaponId, bool singleLoop) {
    weaponID = singleLoop ? startWeaponId : kSword;
    kindOfWeapon = Calc::KindOfWeapon(weaponID);
    ChangeWeapon(weaponID);
    SetText(Row(kChargedAttack, kindOfWeapon)[0], Row(kChargedAttack, kindOfWeapon)[1]);
    co_await YieldInstructionCache::WaitForSeconds(3.0f);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    for (;;) {
        while ((tempInt = FindValidTarget()) == engine::kNone) co_await YieldInstructionCache::WaitForFixedUpdate;
        // Tap the target until the gauge is full, one tap each time the fighter stops attacking.
        bool lost = false;
        for (;;) {
            // Read anew for each tap, since the enemy can move between attacks.
            Vec2 at = Row(tempInt).pos;
            SetTouchPos(false, at, at);
            Tap();
            // Gives the tap time to start an attack; checked at once, Attacking could still be
            // false and the wait would fall through.
            co_await YieldInstructionCache::WaitForSeconds(0.1f);
            while (Attacking()) co_await YieldInstructionCache::WaitForFixedUpdate;
            // Tested before Alive, so a blow that both fills the gauge and kills leaves lost
            // false. The Alive test after the waits then sends the round back for a new target.
            if (ChargingGageController::Ready()) break;
            if (!Alive(tempInt)) {
                lost = true;
                break;
            }
        }
        if (lost) continue;
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        while (Alive(tempInt) && AwayOrAloft(tempInt)) co_await YieldInstructionCache::WaitForSeconds(0.1f);
        if (!Alive(tempInt)) continue;
        co_await YieldInstructionCache::WaitForSeconds(1.0f);

        const Vec2 target = Row(tempInt).pos;
        // Canvas units to step back before the swipe. Spear, War Hammer, Bow and Blade get 0 and
        // swipe from where they stand.
        int away = kindOfWeapon == kSword ? 800 : kindOfWeapon == kBattleAxe ? 100 : kindOfWeapon == kStaff ? 150 : 0;
        if (away > 0) {
            MoveFromTheTarget(target, away);
            co_await YieldInstructionCache::WaitForSeconds(0.8f);
        }
        SwipeToTheClosestEnemy();
        co_await YieldInstructionCache::WaitForSeconds(0.2f);

        // The battle axe is not awaited back in the hand: once the thrown objects are gone,
        // whatever lies in the floor container is cleared, and an empty hand is refilled at the
        // end of the round. Other kinds wait until a weapon is held again.
        if (kindOfWeapon == kBattleAxe) {
            while (Active(Consts::Obj::ThrowingWeapon3)) co_await YieldInstructionCache::WaitForFixedUpdate;
            co_await YieldInstructionCache::WaitForSeconds(2.0f);
            Pool* pool = Generator::Get().pool;
            if (pool && pool->TF_EquipContainerOnFloor) pool->DeActiveChildren(pool->TF_EquipContainerOnFloor);
        } else {
            while (!HoldsWeapon()) co_await YieldInstructionCache::WaitForSeconds(0.1f);
        }
        while (!Idle()) co_await YieldInstructionCache::WaitForSeconds(0.1f);

        if (kindOfWeapon != kBow) {
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
        } else {
            while (!OnFloor()) co_await YieldInstructionCache::WaitForSeconds(0.1f);
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            SetText(Row(kChargedAttackMore, kBow)[0], Row(kChargedAttackMore, kBow)[1]);
            while (Alive(tempInt) && AwayOrAloft(tempInt)) co_await YieldInstructionCache::WaitForSeconds(0.1f);
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            // Equal x at both ends makes a straight downward swipe, from height 10 to 0 in world
            // coordinates; the player's x stands in when there is no camera transform.
            float camX = Cam::Get().tf ? Cam::Get().tf->position().x : PlayerPos().x;
            SetTouchPos(false, {camX, 10.0f}, {camX, 0.0f});
            Swipe();
            co_await YieldInstructionCache::WaitForSeconds(3.0f);
            if (Alive(tempInt)) MoveFromTheTarget(Row(tempInt).pos, 150);
            while (Active(Consts::Obj::ShockStunTrap)) co_await YieldInstructionCache::WaitForSeconds(0.5f);
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
        }

        if (!singleLoop) {
            // Weapon 1 is followed by 2 and so on; once the kind is 7 the next weapon is 1 again.
            weaponID = kindOfWeapon < kBlade ? weaponID + 1 : kSword;
            kindOfWeapon = Calc::KindOfWeapon(weaponID);
        }
        // A single loop keeps a weapon still in hand; a change of weapon or an empty hand needs
        // ChangeWeapon.
        if (!(singleLoop && HoldsWeapon())) ChangeWeapon(weaponID);
        SetText(Row(kChargedAttack, kindOfWeapon)[0], Row(kChargedAttack, kindOfWeapon)[1]);
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Shared by the kinds other than the blade: a tap lifts the fighter, then a swipe from the air
// starts the combo. The swipe must come while the fighter is still aloft, hence the short pause of
// 0.5 s. The return to idle marks the combo's end.
engine::Routine Tutorial::IE_GroundCombo(float interval) {
    co_await YieldInstructionCache::WaitForSeconds(3.0f);
    for (;;) {
        while ((tempInt = FindValidTarget()) == engine::kNone) co_await YieldInstructionCache::WaitForFixedUpdate;
        // A tap high on the screen teleports the fighter into mid-air.
        Vec2 up{0.0f, static_cast<float>(engine::Random::RangeInt(0, 100))};
        SetTouchPos(true, up, up);
        Tap();
        co_await YieldInstructionCache::WaitForSeconds(0.5f);
        SwipeToTheClosestEnemy();
        while (!Idle()) co_await YieldInstructionCache::WaitForSeconds(0.1f);
        co_await YieldInstructionCache::WaitForSeconds(interval);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine Tutorial::IE_BladeCombo(float interval) {
    co_await YieldInstructionCache::WaitForSeconds(2.0f);
    for (;;) {
        while ((tempInt = FindValidTarget()) == engine::kNone) co_await YieldInstructionCache::WaitForFixedUpdate;
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        // Player at x 2 and target at x 6 gives -500, a step left, away from the enemy. A target
        // that died during the pause gives 500.
        float side = Alive(tempInt) && PlayerPos().x < Row(tempInt).pos.x ? -500.0f : 500.0f;
        SetTouchPos(true, {side, -150.0f}, {side, -150.0f});
        Tap();
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        // The throw comes first, then two swipes at the flying blade, 0.4 s and 0.9 s after it:
        // the two deflections in a row that the combo text promises a powerful attack for. The
        // pauses are fixed, not tied to where the blade is.
        SwipeToTheClosestEnemy();
        co_await YieldInstructionCache::WaitForSeconds(0.4f);
        SwipeToTheThrowingBlade();
        co_await YieldInstructionCache::WaitForSeconds(0.5f);
        SwipeToTheThrowingBlade();
        while (!Idle()) co_await YieldInstructionCache::WaitForSeconds(0.1f);
        co_await YieldInstructionCache::WaitForSeconds(interval);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
