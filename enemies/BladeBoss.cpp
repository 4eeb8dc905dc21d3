/*
 * Runs a boss around one blade: it aims, throws, fights bare-handed and catches. TryThrow picks
 * the throw, ShowMotionOfEnemy starts the wind-up and stores the direction, and ShootBlade later
 * sends the blade along that stored direction. GrabThrowingWeapon fills the hand again. Whether
 * SCRT_WeaponAbility is set decides between weapon and fists, and throwingBladeArray leads to the
 * record shared with the blade.
 */
#include "enemies/BladeBoss.hpp"

#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/ThrowingBladeForEnemiesData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;

std::string BladeBoss::AppearanceKey(int /*value*/) const { return gameObject()->name(); }

void BladeBoss::ChangeMotionOfEnemy(int /*num*/) {
    const AnimClips& clips = *AnimClips::instance;
    SetSlot("Figgan_SpecialMotion0", clips.throwing, 5);
    SetSlot("Figgan_SpecialMotion1", clips.enemy65Motions, 0);
    SetSlot("Figgan_Guard0", clips.guard, 3);
}

void BladeBoss::AfterSetUp() {
    // A boss set up again must not write into the record of a blade from its earlier life.
    throwingBladeArray = engine::kNone;
    if (SR_Helm) SR_Helm->sprite = Sprites::At(Sprites::Get().helmSpriteList, 14);
    ApplySlots();
}

// An index outside the list gives null, so callers must check. Catching the blade does not clear
// the index: the last blade's record stays reachable until the next throw or set-up.
ThrowingBladeForEnemiesData* BladeBoss::BladeRecord() const {
    auto& records = RealTimeData::throwingBladeForEnemies;
    if (throwingBladeArray < 0 || throwingBladeArray >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<size_t>(throwingBladeArray)];
}

bool BladeBoss::InState(const char* state) const { return at && at->IsName(state); }

float BladeBoss::PlayerX() const { return Player::Get().transform()->position().x; }

float BladeBoss::PlayerY() const { return Player::Get().transform()->position().y; }

bool BladeBoss::PlayerInZone(float addX, float addY) const {
    return PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, addX, addY);
}

// In the air the aim is the player's own position. On the ground, with the boss at x 10 and a
// player at x 4 and height 3, the target becomes (-10, 0).
void BladeBoss::GetTagetPos() {
    targetPos = Player::Get().transform()->position().xy();
    // A low player is aimed at along the ground ahead, where the blade skims.
    if (targetPos.y < 5.0f && Grounded()) {
        float side = targetPos.x >= tf->position().x ? 1.0f : -1.0f;
        targetPos = {tf->position().x + 20.0f * side, 0.0f};
    }
}

bool BladeBoss::IsThePlayerInMyThrowingBladeAttackRange(int allow, float dist) const {
    engine::Vec2 me = tf->position().xy(), player = Player::Get().transform()->position().xy();
    if ((player - me).magnitude() > dist) return false;
    int a = Calc::FindAngleBetweenTwoVectors(me, player);
    // Angles run round the full circle, so the level directions need three ranges. An allow of 20
    // accepts 0 to 20, 160 to 200 and 340 to 360.
    return a <= allow || (a >= 180 - allow && a <= 180 + allow) || a >= 360 - allow;
}

bool BladeBoss::IsThePlayerUnderMe(float dist) const {
    engine::Vec2 me = tf->position().xy(), player = Player::Get().transform()->position().xy();
    if ((player - me).magnitude() > dist) return false;
    int a = Calc::FindAngleBetweenTwoVectors(me, player);
    // What remains of the lower half is 181 to 224 and 316 to 359 degrees.
    return a > 180 && a < 360 && !(a >= 225 && a <= 315);
}

void BladeBoss::ShowMotionOfEnemy(int kind) {
    attackingNow = true;
    motionCommander = 1;
    // Other kinds get only the two flags set above; their motion is left to the derived classes.
    if (kind != 0 && kind != 1) return;
    Play(Anim::specialMotion[0], 0.0f);
    // Turning comes before the x scale is read below, and the aim before the direction is worked
    // out from it.
    LookAtThePlayer(true);
    GetTagetPos();
    engine::Vec2 me = tf->position().xy();
    throwingVelocity = (targetPos - me).normalized();
    // Out of a jump at a target above: a level throw toward its side.
    if (kind == 1 && !(targetPos.y < me.y)) throwingVelocity = {targetPos.x >= me.x ? 1.0f : -1.0f, 0.0f};
    // A positive x scale means facing left. Flipping x for the other side gives a forward throw
    // the same warning angle either way: (1, 0) while facing right becomes (-1, 0).
    bool facingLeft = tf->localScale().x > 0.0f;
    engine::Vec2 v{facingLeft ? throwingVelocity.x : -throwingVelocity.x, throwingVelocity.y};
    AttackZoneController("BoxCol", ThrowWarning(), 1.0f, Calc::FindAngleFromVelocity(v) + 180.0f, "Default");
    SlowMotionControl(ThrowHitStop());
}

// Tries the air throw first, then the ground throw. The move is written only when a throw starts,
// so on false the caller's value stands.
bool BladeBoss::TryThrow(Move& move) {
    float vy = rb ? rb->velocity().y : 0.0f;
    bool jumping = InState(Anim::jumping[0]) || InState(Anim::jumpingLoop[0]);
    if (jumping && BodyY() > 4.0f && AirThrowTest()) {
        // Slows the jump for the throw: a rise of 10 becomes 8, while a fall of 6 turns into a
        // lift of 5.
        if (rb) rb->SetVelocity({rb->velocity().x * 0.5f, vy > 0.0f ? 0.8f * vy : 5.0f});
        ShowMotionOfEnemy(1);
        move = Move::AirThrow;
        return true;
    }
    if (Grounded() && GroundThrowTest()) {
        ShowMotionOfEnemy(0);
        move = Move::GroundThrow;
        return true;
    }
    return false;
}

// Uses the direction stored at the wind-up, so a player who has moved since then is not followed.
void BladeBoss::ShootBlade() {
    // Only a blade in hand leaves it: a late event after a refused catch throws nothing.
    if (!HoldsBlade()) return;
    engine::Vec2 head = TF_Head ? TF_Head->position().xy() : tf->position().xy();
    const WeaponAbility& w = *SCRT_WeaponAbility;
    float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * 0.7f;
    throwingBladeArray = Generator::Get().SpawnObj(
        Consts::Obj::ThrowingBladeForEnemies, head,
        {1.0f, static_cast<float>(arrayNumForAllObjectsInfo), 60.0f, throwingVelocity.x, throwingVelocity.y,
         static_cast<float>(grabingWeaponID), power, static_cast<float>(w.kindOfSpecialEffect), 0.0f, w.chance, w.time},
        tf);
    // The hand empties only if the blade really appeared. After a refused spawn the boss keeps it
    // and can throw again.
    if (throwingBladeArray != Generator::kNone) {
        WeaponGetOrDrop("Enemy", false, 1, grabingWeaponID, -99);
        ChangeCharacterAnimType(0);
    }
    if (!Grounded() && rb) rb->SetVelocity({rb->velocity().x * 0.5f, 3.0f});
}

void BladeBoss::GrabThrowingWeapon(int weaponIDNumber) {
    // The old weapon goes first, while grabingWeaponID still names it; the new ID is stored after
    // that.
    if (SCRT_WeaponAbility) WeaponGetOrDrop("Enemy", false, 1, grabingWeaponID, -100);
    grabingWeaponID = weaponIDNumber;
    WeaponGetOrDrop("Enemy", true, 1, weaponIDNumber, arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    Play(Anim::guard[0], 0.05f);
    attackingNow = false;
}

void BladeBoss::ThrowingBladeBounceKickMotion(bool swt) {
    if (ThrowingBladeForEnemiesData* r = BladeRecord()) r->ThrowingBladeBounceKickMotion = swt;
}

// Weapon and fists draw from separate motion lists, so the number means something only together
// with the hand's state at this moment.
void BladeBoss::Attack() {
    if (!Player::Alive()) return;
    attackingNow = true;
    const char* state;
    if (HoldsBlade()) {
        currentAttackNumber = engine::Random::RangeInt(0, 2);
        state = Anim::weaponAttack[static_cast<size_t>(currentAttackNumber)];
    } else {
        currentAttackNumber = engine::Random::RangeInt(0, 4);
        state = Anim::attack[static_cast<size_t>(currentAttackNumber)];
    }
    temp = currentAttackNumber;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(state, 0.0f);
    SlowMotionControl(MeleeHitStop());
}

void BladeBoss::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    SetFreezing(attackInfo);
    if (BlastAndShield(attackInfo)) return;
    // A broken shield or armour still shows every hit, but the hp only falls while "normal".
    int power = attackInfo.power;
    Spark(Consts::Obj::ExplosionEffect3);
    lastHP = hp;
    // On level 1 a hit of 50 costs 60 health, yet ShowLandedHit still gets the plain 50.
    const float bonus = difficultyLevel == 1 ? 0.2f * static_cast<float>(power) : 0.0f;
    SetHP(defenseType == DefenseType::normal ? hp - (static_cast<float>(power) + bonus) : hp);
    ShowLandedHit(attackInfo, power, true);
    if (hp <= 0.0f)
        BossDeath(attackInfo);
    else if (!attackingNow)
        ShowDamagedMotion(3, 0.3f);
}
