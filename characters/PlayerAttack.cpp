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

void Sound(int n) {
    if (Audio::instance) Audio::instance->PlaySFX(n, 1.0f, 1.0f, 0.0f);
}

void Dust(engine::Vec2 at) {
    if (Generator::instance) Generator::instance->SpawnObj(Consts::Obj::DustEffect3, at);
}

// One special-motion slot of a weapon kind: the AnimClips list and the index in it.
struct SlotClip {
    AnimClips::ClipList AnimClips::*list = nullptr;
    int index = 0;
};
struct SpecialMotions {
    SlotClip zero, one, two, guard;
};

// Slots not named for a kind keep the clip they had.
SpecialMotions SpecialMotionsOf(int kind) {
    switch (kind) {
        case 0: return {{}, {}, {&AnimClips::comboForFist, 0}, {}};
        case kSword: return {{&AnimClips::specialAttack, 13}, {&AnimClips::comboForSword, 1}, {&AnimClips::comboForSword, 0}, {}};
        case kAxe: return {{}, {&AnimClips::comboForAxe, 1}, {&AnimClips::comboForAxe, 0}, {}};
        case kSpear: return {{&AnimClips::specialAttack, 12}, {&AnimClips::comboForSpear, 1}, {&AnimClips::comboForSpear, 0}, {}};
        case kHammer: return {{}, {&AnimClips::comboForHammer, 1}, {&AnimClips::comboForHammer, 0}, {&AnimClips::guard, 3}};
        case kBow: return {{&AnimClips::specialAttack, 6}, {}, {&AnimClips::specialMotion, 0}, {}};
        case kBlade: return {{}, {}, {}, {&AnimClips::guard, 3}};
        default: return {};
    }
}

}  // namespace

engine::Vec2 Player::SwipeDirection() {
    if (!TouchEvent::instance) return {0.0f, 0.0f};
    engine::Vec2 d = TouchEvent::instance->releaseWorldPos - TouchEvent::instance->touchDownWorldPos;
    float len = d.magnitude();
    if (len <= 1e-5f) return {0.0f, 0.0f};
    return d / len;
}

void Player::Attack() {
    if (attackingNow) return;
    attackingNow = true;
    if (ChargingGageController::instance) ChargingGageController::instance->AddChargingGage();
    bool armed = SCRT_WeaponAbility != nullptr;
    int count = armed ? static_cast<int>(Consts::Anim::weaponAttack.size()) : static_cast<int>(Consts::Anim::attack.size());
    int i = engine::Random::RangeInt(0, count);
    while (i == currentAttackNumber) i = engine::Random::RangeInt(0, count);
    currentAttackNumber = i;
    AttackZoneController("BoxCol", 0.3f, 0.0f, 0.0f, "Default");
    int kind = armed ? GetKindOfWeaponNumber() : 0;
    float start = kind >= 0 && kind < static_cast<int>(attackStartTimeList.size()) ? attackStartTimeList[static_cast<size_t>(kind)] : 0.0f;
    const char* state = armed ? Consts::Anim::weaponAttack[static_cast<size_t>(i)] : Consts::Anim::attack[static_cast<size_t>(i)];
    if (at) at->Play(state, -1, start);
}

void Player::SwipeAttack() {
    engine::Vec3 p = transform()->position();
    swipeAttackStartingPos = {p.x, p.y};
    if (TouchEvent::instance) {
        swipeDistance = (TouchEvent::instance->releaseWorldPos - TouchEvent::instance->touchDownWorldPos).magnitude();
    }
    engine::Vec2 dir = SwipeDirection();
    ChargingGageController* gauge = ChargingGageController::instance;
    bool ready = gauge && gauge->isReady;
    auto spinStart = [&] {
        Dust(TF_CenterBone ? engine::Vec2{TF_CenterBone->position().x, TF_CenterBone->position().y} : engine::Vec2{p.x, p.y});
        if (at) at->Play(Consts::Anim::specialMotion[0], -1, 0.0f);
        AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    };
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
            if (p.y < 0.5f) transform()->SetPosition({p.x, 0.5f, p.z});
            gauge->Reset();
            SetPhysicsMaterial(1);
            velocityForSwipeAttack = dir * 150.0f;
            FaceTowardsX(dir.x);
            spinStart();
            break;
        case kAxe:
        case kHammer:
            if (!ready) return BasicSwipeAttack(0.0f, 100.0f);
            attackingNow = true;
            gauge->ImmediatelyReset();
            FaceTowardsX(dir.x);
            ShootThrowingWeapon(dir, 0, "");
            if (at) at->Play(Consts::Anim::attack[0], -1, 0.2f);
            break;
        case kBlade:
            // The Blade flies on every swipe; a ready gauge makes it the charged one.
            attackingNow = true;
            if (ready) gauge->ImmediatelyReset();
            FaceTowardsX(dir.x);
            ShootThrowingWeapon(dir, ready ? 1 : 0, "");
            if (at) at->Play(Consts::Anim::attack[0], -1, 0.2f);
            break;
        case kStaff:
            if (attackingNow) return;
            attackingNow = true;
            FaceTowardsX(dir.x);
            if (at) at->Play(Consts::Anim::throwing[0], -1, 0.2f);
            return Sound(Consts::Sfx::Spark1);
        case kBow: {
            engine::Vec2 down = TouchEvent::instance ? TouchEvent::instance->touchDownMousePos : engine::Vec2{};
            engine::Vec2 up = TouchEvent::instance ? TouchEvent::instance->releaseMousePos : engine::Vec2{};
            int angle = Calc::FindAngleBetweenTwoVectors(down, up);
            bool onFloor = SCRT_OnTheFloorSensor ? SCRT_OnTheFloorSensor->onTheFloorFlag : currentOnTheFloorFlag;
            if (angle > 240 && angle < 300 && onFloor) {
                if (at) at->Play(Consts::Anim::specialMotion[2], -1, 0.0f);
                return;
            }
            if (!ready) {
                BasicSwipeAttack(-19.0f, 100.0f);
                return;
            }
            if (attackingNow) return;
            velocityForSwipeAttack = dir;
            FaceTowardsX(dir.x);
            attackingNow = true;
            gauge->Reset();
            if (at) at->Play(Consts::Anim::specialMotion[0], -1, 0.0f);
            return;
        }
        default:
            return BasicSwipeAttack(0.0f, 100.0f);
    }
    Sound(Consts::Sfx::Woosh3);
}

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

void Player::InitSpecialMotions() {
    if (!animClipOverrides || !AnimClips::instance || !at) return;
    const AnimClips& clips = *AnimClips::instance;
    SpecialMotions m = SpecialMotionsOf(GetKindOfWeaponNumber());
    auto put = [&](const char* slot, const SlotClip& c) {
        if (!c.list) return;
        const AnimClips::ClipList& list = clips.*(c.list);
        if (c.index < 0 || static_cast<size_t>(c.index) >= list.size()) return;
        animClipOverrides->Set(slot, list[static_cast<size_t>(c.index)]);
    };
    put("Figgan_SpecialMotion0", m.zero);
    put("Figgan_SpecialMotion1", m.one);
    put("Figgan_SpecialMotion2", m.two);
    put("Figgan_Guard0", m.guard);
    animClipOverrides->ApplyTo(*at);
}
