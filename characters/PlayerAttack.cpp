/*
 * Turns tap and swipe attacks into motion. The command loop in IE_Update calls SwipeAttack and
 * Attack, and a teleport to an enemy ends in Attack as well. A tap plays a randomly chosen swing,
 * while a swipe branches on the weapon kind and on whether the charging gauge is ready. Both mark
 * the fighter busy through attackingNow; melee swipes also store velocityForSwipeAttack and open
 * an attack zone. The special-motion slots depend on InitSpecialMotions having run for the held
 * weapon kind.
 */
#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

constexpr int kSword = 1, kAxe = 2, kSpear = 3, kHammer = 4, kBow = 5, kStaff = 6, kBlade = 7;

void Sound(int n) { Audio::Get().PlaySFX(n, 1.0f, 1.0f, 0.0f, Player::SoundAt()); }

void Dust(engine::Vec2 at) { Generator::Get().SpawnObj(Consts::Obj::DustEffect3, at); }

}  // namespace

// A swipe from (1, 1) to (4, 5) has length 5 and gives (0.6, 0.8). One that ends where it began
// gives zero instead of dividing by zero; callers then store no velocity and FaceTowardsX turns
// the fighter right.
engine::Vec2 Player::SwipeDirection() {
    engine::Vec2 d = TouchEvent::Get().releaseWorldPos - TouchEvent::Get().touchDownWorldPos;
    float len = d.magnitude();
    if (len <= 1e-5f) return {0.0f, 0.0f};
    return d / len;
}

void Player::Attack() {
    // A tap during a running attack is dropped before the gauge is charged. The flag is not
    // cleared here: a plain move or CanCustomLandingMotion, for example, does that.
    if (attackingNow) return;
    attackingNow = true;
    ChargingGageController::Get().AddChargingGage();
    bool armed = SCRT_WeaponAbility != nullptr;
    int count =
        armed ? static_cast<int>(Consts::Anim::weaponAttack.size()) : static_cast<int>(Consts::Anim::attack.size());
    // Draws again until the number differs from the last one, so a clip does not follow itself.
    // The list needs at least two clips for the loop to end.
    int i = engine::Random::RangeInt(0, count);
    while (i == currentAttackNumber) i = engine::Random::RangeInt(0, count);
    currentAttackNumber = i;
    AttackZoneController("BoxCol", 0.3f, 0.0f, 0.0f, "Default");
    // Bare hands count as kind 0. The kind decides how far into the clip the swing begins: the
    // Axe, kind 2, starts at 0.07, the Bow, kind 5, at 0.35, and a kind outside the table at 0.
    int kind = armed ? GetKindOfWeaponNumber() : 0;
    float start = kind >= 0 && kind < static_cast<int>(attackStartTimeList.size())
                      ? attackStartTimeList[static_cast<size_t>(kind)]
                      : 0.0f;
    const char* state =
        armed ? Consts::Anim::weaponAttack[static_cast<size_t>(i)] : Consts::Anim::attack[static_cast<size_t>(i)];
    if (at) at->Play(state, -1, start);
}

void Player::SwipeAttack() {
    engine::Vec3 p = transform()->position();
    // Kept for the landing: CanSwipeAttackGroundHitSkill grants the slam only when the swipe began
    // above y 1.
    swipeAttackStartingPos = {p.x, p.y};
    swipeDistance = (TouchEvent::Get().releaseWorldPos - TouchEvent::Get().touchDownWorldPos).magnitude();
    engine::Vec2 dir = SwipeDirection();
    ChargingGageController& gauge = ChargingGageController::Get();
    // Read once up front, because the Blade case still needs the answer after it has reset the
    // gauge.
    bool ready = gauge.isReady;
    // Shared opening of the charged Sword and Spear spins. The dust uses the centre bone when
    // there is one, else the position the body had on entry, before the Spear's lift.
    auto spinStart = [&] {
        Dust(TF_CenterBone ? engine::Vec2{TF_CenterBone->position().x, TF_CenterBone->position().y}
                           : engine::Vec2{p.x, p.y});
        if (at) at->Play(Consts::Anim::specialMotion[0], -1, 0.0f);
        AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    };
    // Cases that break share the woosh at the end. Those that return have either made their own
    // sound, in BasicSwipeAttack or with Spark1, or stay silent here.
    switch (GetKindOfWeaponNumber()) {
        case kSword:
            if (!ready) return BasicSwipeAttack(0.0f, 100.0f);
            attackingNow = true;
            SetPhysicsMaterial(0);
            velocityForSwipeAttack = dir * 100.0f;
            FaceTowardsX(dir.x);
            spinStart();
            break;
        case kSpear:
            if (!ready) return BasicSwipeAttack(0.0f, 100.0f);
            attackingNow = true;
            // Starts the launch clear of the floor, which lies at y 0.
            if (p.y < 0.5f) transform()->SetPosition({p.x, 0.5f, p.z});
            gauge.Reset();
            // The bouncing material goes with the faster launch; CheckTheWallForChargingSpinAttack
            // turns the body back at the edges.
            SetPhysicsMaterial(1);
            velocityForSwipeAttack = dir * 150.0f;
            FaceTowardsX(dir.x);
            spinStart();
            break;
        case kAxe:
        case kHammer:
            if (!ready) return BasicSwipeAttack(0.0f, 100.0f);
            attackingNow = true;
            gauge.ImmediatelyReset();
            FaceTowardsX(dir.x);
            ShootThrowingWeapon(dir, 0, "");
            if (at) at->Play(Consts::Anim::attack[0], -1, 0.2f);
            break;
        case kBlade:
            // The Blade flies on every swipe; a ready gauge makes it the charged one.
            attackingNow = true;
            if (ready) gauge.ImmediatelyReset();
            FaceTowardsX(dir.x);
            ShootThrowingWeapon(dir, ready ? 1 : 0, "");
            if (at) at->Play(Consts::Anim::attack[0], -1, 0.2f);
            break;
        case kStaff:
            // Unlike the melee cases, which restart on a new swipe, the Staff ignores a swipe
            // while an attack is running.
            if (attackingNow) return;
            attackingNow = true;
            FaceTowardsX(dir.x);
            if (at) at->Play(Consts::Anim::throwing[0], -1, 0.2f);
            return Sound(Consts::Sfx::Spark1);
        case kBow: {
            engine::Vec2 down = TouchEvent::Get().touchDownMousePos;
            engine::Vec2 up = TouchEvent::Get().releaseMousePos;
            int angle = Calc::FindAngleBetweenTwoVectors(down, up);
            // The sensor gives the current contact; the remembered flag only stands in when there
            // is no sensor.
            bool onFloor = SCRT_OnTheFloorSensor ? SCRT_OnTheFloorSensor->onTheFloorFlag : currentOnTheFloorFlag;
            // A swipe within this 60-degree fan, made on the floor, plays its own move whatever
            // the gauge says, and leaves both the gauge and attackingNow untouched.
            if (angle > 240 && angle < 300 && onFloor) {
                if (at) at->Play(Consts::Anim::specialMotion[2], -1, 0.0f);
                return;
            }
            if (!ready) {
                BasicSwipeAttack(-19.0f, 100.0f);
                return;
            }
            if (attackingNow) return;
            // Here the field holds a bare direction of length 1 at most, not a launch speed such
            // as the Sword's 100.
            velocityForSwipeAttack = dir;
            FaceTowardsX(dir.x);
            attackingNow = true;
            gauge.Reset();
            if (at) at->Play(Consts::Anim::specialMotion[0], -1, 0.0f);
            return;
        }
        default: return BasicSwipeAttack(0.0f, 100.0f);
    }
    Sound(Consts::Sfx::Woosh3);
}

// Does not test attackingNow, so a fresh swipe restarts the move. The direction (0.6, 0.8) with a
// multiplier of 100 stores (60, 80). The clip started here is the one CanSwipeAttackGroundHitSkill
// looks for at touchdown.
void Player::BasicSwipeAttack(float addRangeX, float multiplyForVelocity) {
    attackingNow = true;
    engine::Vec3 p = transform()->position();
    if (p.y < 0.5f) transform()->SetPosition({p.x, 0.5f, p.z});
    engine::Vec2 dir = SwipeDirection();
    velocityForSwipeAttack = dir * multiplyForVelocity;
    FaceTowardsX(dir.x);
    engine::Vec3 c = TF_CenterBone ? TF_CenterBone->position() : transform()->position();
    Dust({c.x, c.y});
    if (at) at->Play(Consts::Anim::swipeAttack[0], -1, 0.0f);
    AttackZoneController("CircleCol", addRangeX, 0.0f, 0.0f, "Default");
    Sound(Consts::Sfx::Woosh3);
}

// The Staff and unknown kinds give an empty list, so InitSpecialMotions changes no slot for them.
std::vector<Player::SpecialMotionClip> Player::SpecialMotionsOf(int kind) {
    constexpr const char *kZero = "Figgan_SpecialMotion0", *kOne = "Figgan_SpecialMotion1",
                         *kTwo = "Figgan_SpecialMotion2", *kGuard = "Figgan_Guard0";
    switch (kind) {
        case 0: return {{kTwo, "comboForFist", 0}};
        case kSword: return {{kZero, "specialAttack", 13}, {kOne, "comboForSword", 1}, {kTwo, "comboForSword", 0}};
        case kAxe: return {{kOne, "comboForAxe", 1}, {kTwo, "comboForAxe", 0}};
        case kSpear: return {{kZero, "specialAttack", 12}, {kOne, "comboForSpear", 1}, {kTwo, "comboForSpear", 0}};
        case kHammer: return {{kOne, "comboForHammer", 1}, {kTwo, "comboForHammer", 0}, {kGuard, "guard", 3}};
        case kBow: return {{kZero, "specialAttack", 6}, {kTwo, "specialMotion", 0}};
        case kBlade: return {{kGuard, "guard", 3}};
        default: return {};
    }
}

// Finds each row's clip list by name. An unknown list name or an index past the list's end leaves
// that slot alone. AnimClips::instance must be set before this runs, as it is dereferenced without
// a test.
void Player::InitSpecialMotions() {
    if (!animClipOverrides || !at) return;
    const AnimClips& clips = *AnimClips::instance;
    for (const SpecialMotionClip& c : SpecialMotionsOf(GetKindOfWeaponNumber())) {
        for (const auto& [name, member] : AnimClips::Lists()) {
            if (name != c.list) continue;
            const AnimClips::ClipList& list = clips.*member;
            if (c.index >= 0 && static_cast<size_t>(c.index) < list.size()) {
                animClipOverrides->Set(c.slot, list[static_cast<size_t>(c.index)]);
            }
        }
    }
    // Applied once after the rows are set, so the slots change together.
    animClipOverrides->ApplyTo(*at);
}
