/*
 * Turns the player's attacks into spawned objects: thrown weapons, arrows, lightning, energy
 * balls, traps and grenades. The methods share one pattern: read the held weapon's stun values
 * where they apply, roll AttackPower, turn the direction to the side the player faces and pass it
 * all to Generator as a list of floats. The order of those floats is a contract with the spawned
 * kind, so entries cannot be moved or left out. A negative x scale means facing right throughout.
 * ShootThrowingWeapon empties the hand and GrabThrowingWeapon fills it, while the other shots keep
 * the weapon.
 */
#include <algorithm>
#include <array>

#include "characters/ChargingGageController.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kAxe = 2, kHammer = 4, kBow = 5, kStaff = 6, kBlade = 7;
// Physics layer of the player's attacks.
constexpr float kPlayerAttackLayer = 13.0f;

void Sound(int n, float pitch = 1.0f) { Audio::Get().PlaySFX(n, pitch, pitch, 0.0f, Player::SoundAt()); }

// The result comes from a field of the generator that describes its latest spawn, so it must be
// read before anything else is spawned.
bool Spawn(int kind, engine::Vec2 at, std::initializer_list<float> data, engine::Transform* target = nullptr) {
    Generator& gen = Generator::Get();
    gen.SpawnObj(kind, at, data, target);
    return gen.lastSpawned;
}

// The held weapon's stun values: special effect, chance, time.
struct Stun {
    float effect = 0.0f, chance = 0.0f, time = 0.0f;
};
Stun StunOf(const WeaponAbility* w) {
    // With no weapon ability all three values are 0, so callers can shoot without a null check of
    // their own.
    if (!w) return {};
    return {static_cast<float>(w->kindOfSpecialEffect), w->chance, w->time};
}

// v turned forward: kept when facing right (negative x scale), mirrored when facing left.
engine::Vec2 Forward(engine::Vec2 v, float scaleX) { return {scaleX < 0.0f ? v.x : -v.x, v.y}; }

engine::Vec2 UnitAt(float degrees) {
    engine::Vec3 v = Calc::AngleToVelocity(degrees);
    return {v.x, v.y};
}

}  // namespace

// Sends a flying copy of the held weapon and then empties the hand. It returns false, with the
// weapon still held, when there is no weapon ability or no copy could be spawned.
bool Player::ShootThrowingWeapon(engine::Vec2 throwingVelocity, int option, const std::string& option2) {
    if (!SCRT_WeaponAbility) return false;
    const WeaponAbility& w = *SCRT_WeaponAbility;
    engine::Transform* hand = TF_InHands[0] ? TF_InHands[0] : transform();
    engine::Vec3 h = hand->position();
    float scaleX = transform()->localScale().x;
    // The id is read before the weapon is let go and travels with the copy, which identifies the
    // weapon in flight.
    const float id = static_cast<float>(grabingWeaponID);
    Stun s = StunOf(&w);
    bool spawned = true;
    switch (GetKindOfWeaponNumber()) {
        case kBlade:
            spawned = Spawn(
                Consts::Obj::ThrowingWeapon4, {h.x, h.y},
                {-1, -1, static_cast<float>(w.comboLevel), 80, throwingVelocity.x, throwingVelocity.y, id,
                 static_cast<float>(AttackPower(0.8f, 1.0f)), s.effect, static_cast<float>(option), s.chance, s.time},
                hand);
            break;
        case kHammer: {
            // A nonzero option trades power for reach: the factor falls from 0.4 to 0.3 and the
            // hammer starts 2 units ahead per unit of scale. Facing right with scale -1, that is
            // h.x + 2.
            float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * (option != 0 ? 0.3f : 0.4f);
            engine::Vec2 at{option != 0 ? h.x - 2.0f * scaleX : h.x, h.y};
            spawned = Spawn(Consts::Obj::ThrowingWeapon2, at,
                            {-1, -1, 50, throwingVelocity.x, throwingVelocity.y, id, power, s.effect, s.chance, s.time},
                            hand);
            break;
        }
        case kAxe: {
            float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * 0.4f;
            spawned = Spawn(
                Consts::Obj::ThrowingWeapon3, {h.x, h.y},
                {-1, -1, 100, throwingVelocity.x, throwingVelocity.y, id, power, s.effect, s.chance, s.time}, hand);
            break;
        }
        default: break;
    }
    // With no free flying copy the weapon stays in the hand rather than vanish.
    if (!spawned) return false;
    // Only now, with the copy in flight, does the weapon leave the hand. Doing it earlier would
    // lose the weapon when the spawn fails.
    WeaponGetOrDrop("Player", false, 1, grabingWeaponID, -99);
    ChangeCharacterAnimType(0);
    // The text option suppresses only the motion; the throw itself still counts as done.
    if (option2 != "NoPlayThrowingMotion" && at) at->Play(Consts::Anim::specialMotion[0], -1, 0.0f);
    return true;
}

// Swaps the held weapon for the given one. The old one is let go while grabingWeaponID still names
// it, so the id may be overwritten only after that.
void Player::GrabThrowingWeapon(int weaponIDNumber) {
    if (SCRT_WeaponAbility) WeaponGetOrDrop("Player", false, 1, grabingWeaponID, -100);
    grabingWeaponID = weaponIDNumber;
    WeaponGetOrDrop("Player", true, 1, weaponIDNumber, -1);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (at) at->Play(Consts::Anim::guard[0], -1, 0.05f);
    attackingNow = false;
    // Tested again because the swap above may have changed the ability since the first check.
    if (SCRT_WeaponAbility) SCRT_WeaponAbility->WeaponChargingColor();
}

// Fires a single shot according to the weapon: the staff strikes at the current enemy and ignores
// the angle, the bow shoots along it. Other weapons do nothing.
void Player::ShootArrow1(float angle, float attackMultiply) {
    Stun s = StunOf(SCRT_WeaponAbility);
    engine::Vec3 p = transform()->position();
    switch (Calc::KindOfWeapon(grabingWeaponID)) {
        case kStaff: {
            int n = TouchEvent::Get().currentEnemyNumber;
            // Without a valid target index the staff does not fire. The check must stay ahead of
            // the table lookup below.
            if (n < 0 || n >= AllObjectsInfo::ArrayLength) return;
            engine::Vec2 row = AllObjectsInfo::enemy[static_cast<size_t>(n)].pos;
            // For a target between 0 and 25 high, the bolt moves sideways by half that height. An
            // enemy at height 10 gives x + 3 + 5, with the bolt spawned at height 0; outside the
            // range only the 3 remains.
            float c = row.y >= 0.0f && row.y < 25.0f ? row.y / 2.0f : 0.0f;
            float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * attackMultiply;
            Spawn(Consts::Obj::Lightning1, {row.x + 3.0f + c, 0.0f},
                  {-1, -1, power, kPlayerAttackLayer, s.effect, s.chance, s.time});
            return;
        }
        case kBow: {
            float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * attackMultiply;
            // The direction is mirrored before scaling, so the speed factor of 60 is the same on
            // both sides.
            engine::Vec2 v = Forward(UnitAt(angle), transform()->localScale().x) * 60.0f;
            Spawn(Consts::Obj::Arrow1, {p.x, p.y + 2.0f},
                  {kPlayerAttackLayer, -1, power, v.x, v.y, s.effect, s.chance, s.time});
            Sound(Consts::Sfx::BowRelease);
            return;
        }
        default: return;
    }
}

void Player::ShootBowRapidShot(float angle) {
    Stun s = StunOf(SCRT_WeaponAbility);
    // Rolled once, so all arrows of the volley carry the same power.
    float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * 0.8f;
    // The cap keeps the spread positive. A swipe of 0 gives 5.5, 10 gives 3.5 and 20 gives 1.5;
    // beyond 27.5 the formula would go negative and turn the fan over. The capped value is also
    // stored back in the field.
    swipeDistance = std::min(swipeDistance, 20.0f);
    // A long swipe draws the volley tight.
    float spread = 5.5f - 0.2f * swipeDistance;
    engine::Vec3 p = transform()->position();
    float scaleX = transform()->localScale().x;
    for (float entry : angleListForBowRapidShot) {
        engine::Vec2 v = Forward(UnitAt(angle + entry * spread), scaleX) * 60.0f;
        Spawn(Consts::Obj::Arrow1, {p.x, p.y + 2.0f},
              {kPlayerAttackLayer, -1, power, v.x, v.y, s.effect, s.chance, s.time});
    }
    Sound(Consts::Sfx::BowRelease);
}

// Kind 1 depends on the weapon, a trap for the bow and energy balls for the staff, while kind 0
// tosses a grenade whatever is held. Other combinations do nothing.
void Player::Throwing(int kind, bool justDroping) {
    engine::Vec3 p = transform()->position();
    int held = Calc::KindOfWeapon(grabingWeaponID);
    ChargingGageController& gauge = ChargingGageController::Get();
    if (kind == 1 && held == kBow) {
        engine::Vec2 d = SwipeDirection() * 20.0f;
        // Subtracting the scale puts the trap one step in front, because the scale is negative
        // when facing right.
        Spawn(Consts::Obj::ShockStunTrap, {p.x - transform()->localScale().x, p.y + 2.0f},
              {-1, d.x, d.y, static_cast<float>(AttackPower(1.0f, 1.0f)) * 0.2f, 1});
    } else if (kind == 1 && held == kStaff) {
        // The vector d serves both as the offset from the player and as the motion passed to the
        // ball. The divisor sets the share of power, and each ball makes its own AttackPower roll.
        auto ball = [&](engine::Vec2 d, int divisor) {
            Spawn(Consts::Obj::EnergyBall, {p.x + d.x, p.y + d.y + 2.0f},
                  {-1, d.x, d.y, static_cast<float>(AttackPower(1.0f, 1.5f) / divisor), 3});
        };
        // Without a full gauge the staff fires one ball along the swipe at a third of the power,
        // and the gauge is left as it was.
        if (!(gauge.isReady)) {
            ball(SwipeDirection() * 8.0f, 3);
            return;
        }
        gauge.Reset();
        // The diagonals use 6 and 6, a length of about 8.5, so they keep close to the 8 of the
        // straight directions.
        static constexpr std::array<engine::Vec2, 8> kRing{
            {{8, 0}, {-8, 0}, {0, 8}, {0, -8}, {6, 6}, {-6, 6}, {-6, -6}, {6, -6}}};
        for (engine::Vec2 d : kRing) ball(d, 2);
    } else if (kind == 0) {
        if (SR_InHands[0]) SR_InHands[0]->sprite = nullptr;
        engine::Vec3 h = TF_InHands[0] ? TF_InHands[0]->position() : p;
        // Timed fuse, tossed forward and up; only dropped it falls where it is.
        engine::Vec2 v = justDroping ? engine::Vec2{0.0f, 0.0f} : Forward({8.0f, 20.0f}, transform()->localScale().x);
        Spawn(Consts::Obj::Grenade, {h.x, h.y},
              {0, v.x, v.y, 1.5f, static_cast<float>(AttackPower(1.0f, 1.5f)) * 2.0f});
        Sound(Consts::Sfx::Woosh1);
    }
}

// Spends the gauge on one ball with double power. The swipe velocity sets both values: 100 along
// an axis starts the ball 1.8 away from the body centre and sends it off at 54.
void Player::ShootEnergyBallForChargingAttack() {
    ChargingGageController::Get().ImmediatelyReset();
    engine::Vec2 v = velocityForSwipeAttack * 0.018f;
    engine::Vec3 c = TF_CenterBone ? TF_CenterBone->position() : transform()->position();
    engine::Vec2 fly = v * 30.0f;
    Spawn(
        Consts::Obj::LightningBall, {c.x + v.x, c.y + v.y},
        {kPlayerAttackLayer, -1, static_cast<float>(AttackPower(1.0f, 1.5f)) * 2.0f, fly.x, fly.y, 100, 1, 1, 0, 0, 0});
    if (at) at->Play(Consts::Anim::dash[0], -1, 0.0f);
    Sound(Consts::Sfx::ShootMagic1, 0.8f);
    if (SCRT_WeaponAbility) SCRT_WeaponAbility->WeaponChargingColor();
}

// Three small balls at 0, 20 and 40 degrees, mirrored to the facing side. They share one roll at
// 0.3 each, so a target struck by all of them would take 0.9 of it. Kinds other than 1 have no
// effect.
void Player::SwipeAttackGroundHitSkill(int kind) {
    if (kind != 1) return;
    float power = static_cast<float>(AttackPower(1.0f, 1.5f)) * 0.3f;
    engine::Vec3 p = transform()->position();
    float scaleX = transform()->localScale().x;
    for (float angle : {0.0f, 20.0f, 40.0f}) {
        engine::Vec2 v = Forward(UnitAt(angle), scaleX) * 50.0f;
        Spawn(Consts::Obj::SmallLightningBall, {p.x, p.y + 2.0f}, {kPlayerAttackLayer, -1, power, v.x, v.y, 0, 1, -1});
    }
    Sound(Consts::Sfx::ShootMagic1, 0.8f);
}
