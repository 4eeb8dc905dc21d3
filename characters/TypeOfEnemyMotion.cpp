/*
 * Moves and turns an enemy's body, throws what it holds and decides when it has landed or left the
 * floor. IE_Update runs once per fixed step and compares the floor sensor with
 * currentOnTheFloorFlag, the remembered state; a mismatch is a landing or a take-off, and the flag
 * is brought up to date before the reaction runs. Jumps are made by writing the rigidbody
 * velocity, from the character's registry row and the player's position. Animation state names act
 * as the enemy's current state, so several checks ask the animator rather than a field.
 */
#include <algorithm>
#include <vector>

#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {

const SpriteList& SingleSprites() { return Sprites::Get().singleSpriteList; }

// A null animator counts as being in no state, so callers need no check of their own.
bool InState(const engine::Animator* at, const char* a, const char* b = nullptr) {
    return at && (at->IsName(a) || (b && at->IsName(b)));
}

}  // namespace

// A positive x scale faces left, and Throwing reads the facing back from that sign. The size is
// set to characterScale again on each call, while y and z are kept.
void TypeOfEnemy::FaceLeft(bool left) {
    engine::Vec3 s = tf->localScale();
    tf->SetLocalScale({left ? characterScale : -characterScale, s.y, s.z});
}

// Passing forward as false turns the back to the player. At equal x the player counts as being on
// the right.
void TypeOfEnemy::LookAtThePlayer(bool forward) {
    if (!Player::Alive()) return;
    bool playerOnLeft = tf->position().x > Player::Get().transform()->position().x;
    FaceLeft(forward ? playerOnLeft : !playerOnLeft);
}

// True means the run blend was started by this call; from any state but the first idle one nothing
// changes.
bool TypeOfEnemy::RunFromIdle() {
    if (!at || !at->IsName(Anim::idle[0]) || !Player::Alive()) return false;
    at->CrossFade(Anim::run[0], 0.1f);
    return true;
}

// Clearing the flag here keeps IsJumping from reporting the same take-off again. Until the sensor
// leaves the floor, IsLanding reads true.
bool TypeOfEnemy::TakeOffFromIdleOrRun() {
    if (!at || !(at->IsName(Anim::idle[0]) || at->IsName(Anim::run[0]))) return false;
    currentOnTheFloorFlag = false;
    Play(Anim::jumping[0], 0.0f);
    return true;
}

// A horizontal velocity of exactly 0 faces right.
void TypeOfEnemy::LookingTowardsVelocity() {
    if (rb) FaceLeft(rb->velocity().x < 0.0f);
}

// The kind picks a velocity formula, with P the player and E this enemy's registry position. For
// kind 0 and a player 10 units to the right at equal height, x comes to 10 to 12 and y to 18 to
// 25.5. The four options matter only to kinds 3 and 4. limitDistance must not be negative, because
// std::clamp needs its low bound at or below its high one.
void TypeOfEnemy::JumpToTheTarget(int kind, float limitDistance, float option1, float option2, float option3,
                                  float option4) {
    if (!Player::Alive() || !rb) return;
    Enemy* row = Row();
    if (!row) return;
    engine::Vec3 p3 = Player::Get().transform()->position();
    engine::Vec2 P{p3.x, p3.y};
    engine::Vec2 E = row->pos;
    auto f = [](float a, float b) { return Random::RangeFloat(a, b); };
    auto n = [](int a, int b) { return static_cast<float>(Random::RangeInt(a, b)); };
    engine::Vec2 v;
    switch (kind) {
        case 0: v = {(P.x - E.x) * f(1.0f, 1.2f), (P.y - E.y) + 15.0f * f(1.2f, 1.7f)}; break;
        case 1: v = {0.0f, 1.2f * (P.y - E.y) + 13.0f * f(1.0f, 1.5f)}; break;
        // E minus P, the reverse of kind 0, sends the jump away from the player; kind 4 does the
        // same.
        case 2: v = {f(1.3f, 1.7f) * (E.x - P.x), 20.0f * f(1.0f, 1.5f)}; break;
        case 3: v = {(P.x - E.x) * f(option1, option2), 20.0f * f(option3, option4)}; break;
        case 4: v = {f(option1, option2) * (E.x - P.x), 20.0f * f(option3, option4)}; break;
        case 100: v = {(P.x - E.x) * f(1.8f, 2.4f), 10.0f * f(1.2f, 1.5f)}; break;
        case 104: {
            // Below 4 the leap is certain, otherwise a random draw decides. A leap goes towards
            // the player; the other branch is a steep hop of 5 to 8 away.
            bool leap = isVisibleOnScreen.x < 4.0f || Random::RangeInt(0, 2) == 1;
            float towards = tf->position().x < p3.x ? 1.0f : -1.0f;
            v = leap ? engine::Vec2{towards * n(16, 20), n(15, 22)} : engine::Vec2{-towards * n(5, 8), 24.0f};
            break;
        }
        default: v = rb->velocity(); break;
    }
    // Only x is limited: with a limit of 8, an x of 12 becomes 8 and the jump keeps its height.
    // The default kind passes through here too.
    v.x = std::clamp(v.x, -limitDistance, limitDistance);
    rb->SetVelocity(v);
}

// The horizontal speed is 0.3 to 0.8 of the gap to the camera, so an enemy 10 units left of it
// gets 3 to 8 to the right.
void TypeOfEnemy::AppearJump() {
    Enemy* row = Row();
    if (!rb || !row) return;
    float camX = Cam::Get().transform()->position().x;
    rb->SetVelocity(
        {(camX - row->pos.x) * Random::RangeFloat(0.3f, 0.8f), static_cast<float>(Random::RangeInt(20, 25))});
}

// With the camera at 0 and screenSize.x at 10, an enemy at 40 is moved to 15. One already inside
// the limits is not touched, not even its z.
void TypeOfEnemy::MoveToNearScreenBorderLine() {
    float cx = Cam::Get().transform()->position().x;
    float w = Cam::Get().screenSize.x + 5.0f;
    engine::Vec3 p = tf->position();
    if (p.x < cx - w)
        tf->SetPosition({cx - w, p.y, 0.0f});
    else if (p.x > cx + w)
        tf->SetPosition({cx + w, p.y, 0.0f});
}

// The sprite shown in the hand is the record of the held item, compared by pointer with the shared
// sprite list.
TypeOfEnemy::HandItem TypeOfEnemy::ItemInHand() const {
    const engine::SpriteRenderer* sr = SR_InHands[0];
    if (!sr || !sr->sprite) return HandItem::None;
    const SpriteList& list = SingleSprites();
    auto is = [&](int i) { return Sprites::At(list, i) == sr->sprite; };
    if (is(0)) return HandItem::Grenade;
    if (is(2) || is(3)) return HandItem::ElectricGrenade;
    if (is(4)) return HandItem::HealGenerator;
    return HandItem::None;
}

void TypeOfEnemy::Throwing(int kind, bool justDroping) {
    // Read before the sprite is cleared below; in the other order the result would always be None.
    HandItem item = ItemInHand();
    if (SR_InHands[0]) SR_InHands[0]->sprite = nullptr;
    float dx = Player::Get().transform()->position().x - tf->position().x;
    // A drop zeroes one entry and keeps the rest. With dx = 10, a kind 1 grenade gets {0, 9, 3,
    // 1.5, 500} when thrown and {0, 9, 0, 1.5, 500} when dropped.
    auto unlessDropping = [&](float v) { return justDroping ? 0.0f : v; };
    int pool = -1;
    std::vector<float> data;
    if (item == HandItem::Grenade) {
        pool = Consts::Obj::Grenade;
        if (kind == 1)
            data = {0.0f, 0.9f * dx, unlessDropping(3.0f), 1.5f, 500.0f};
        else if (kind == 2)
            data = {0.0f, 0.5f * dx, unlessDropping(-25.0f), 1.5f, 500.0f};
        else
            data = {0.0f, 0.35f * dx, unlessDropping(20.0f), 3.5f, 500.0f};
    } else if (item == HandItem::ElectricGrenade) {
        // The share of dx comes first in this list but second in the grenade's, so the two layouts
        // cannot be swapped.
        pool = Consts::Obj::Grenade_ElectricShock;
        if (kind == 1) {
            data = {1.2f * dx, unlessDropping(3.0f), 1.5f, 1.0f};
        } else if (kind == 2) {
            float x = Random::RangeFloat(0.3f, 0.7f) * dx;
            data = {x, unlessDropping(Random::RangeFloat(-25.0f, -20.0f)), 1.5f, 1.0f};
        } else {
            data = {0.5f * dx, unlessDropping(25.0f), 0.0f, 0.0f};
        }
    } else if (item == HandItem::HealGenerator && kind != 1 && kind != 2) {
        pool = Consts::Obj::MechHealGenerator;
        bool facingRight = tf->localScale().x < 0.0f;
        float side = facingRight ? 1.0f : -1.0f;
        // The sign carries the facing and the size tells a drop from a throw: 999 is a drop to the
        // right, -1 a throw to the left.
        data = {justDroping ? 999.0f * side : side};
    }
    // The pool stays -1 for an empty hand, and for a heal generator with kind 1 or 2. The hand is
    // emptied and the sound plays all the same.
    if (pool >= 0 && TF_InHands[0]) {
        Generator::Get().SpawnObj(pool, TF_InHands[0]->position().xy(), std::span<const float>(data));
    }
    Audio::Get().PlaySFX(Consts::Sfx::Woosh1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

// False lets the current attack motion go on through a landing: Landed then skips the snap to the
// floor and the landing animation. The names must match in full, "(Clone)" included.
bool TypeOfEnemy::CanLandingMotion() const {
    const Enemy* row = Row();
    const std::string& name = row ? row->objName : gameObject()->name();
    bool weaponAttack = InState(at, Anim::weaponAttack[0], Anim::weaponAttack[1]);
    if (GetKindOfWeaponNumber() == 5 && weaponAttack) return false;
    if (name == "Enemy107(Clone)" && weaponAttack) return false;
    // This one blocks only the first 80 percent of the motion; at 0.8 and later the landing may
    // interrupt it.
    if (name == "Enemy108(Clone)" && at && at->IsName(Anim::specialMotion[0]) &&
        at->GetCurrentAnimatorStateInfo().normalizedTime < 0.8f) {
        return false;
    }
    if (name == "Enemy109(Clone)" && InState(at, Anim::specialMotion[0], Anim::specialMotion[1])) return false;
    return true;
}

// True from the moment the sensor touches until the flag catches up, so it marks a change and not
// a lasting state. IsJumping is its mirror image.
bool TypeOfEnemy::IsLanding() const {
    return SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag && !currentOnTheFloorFlag;
}

bool TypeOfEnemy::IsJumping() const {
    return SCRT_OnTheFloorSensor && !SCRT_OnTheFloorSensor->onTheFloorFlag && currentOnTheFloorFlag;
}

bool TypeOfEnemy::IsFloatingInTheAirWithIdle() const {
    return SCRT_OnTheFloorSensor && !SCRT_OnTheFloorSensor->onTheFloorFlag && InState(at, Anim::idle[0]);
}

bool TypeOfEnemy::IsTheMeleeSwipeAttacking() const {
    return InState(at, Anim::specialMotion[0]) && GetKindOfWeaponNumber() < 5;
}

engine::Routine TypeOfEnemy::IE_Update() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        // Checked after the wait, so a character that died in between ends the loop before any
        // landing code runs.
        if (!RowAlive()) co_return;
        BeforeLandingCheck();
        // An attack order skips one step of the landing check.
        if (motionCommander != 0) {
            motionCommander = 0;
        } else if (IsLanding()) {
            // Set even when Landed refuses the landing motion, so dust, sound and shake come once
            // per landing and not on each step.
            currentOnTheFloorFlag = true;
            Landed();
        } else if (TakesOff()) {
            currentOnTheFloorFlag = false;
            TookOff();
        }
        AfterLandingCheck();
    }
}

void TypeOfEnemy::Landed() {
    const float x = tf->position().x;
    if (CanLandingMotion()) {
        // The floor lies at y = 0. The vertical speed is cleared as well, or the body would go on
        // sinking from the snapped position; the horizontal speed is kept.
        tf->SetPosition({x, 0.0f, 0.0f});
        if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
        Play(Anim::landing[0], 0.0f);
    }
    LandingEffects(x, Consts::Sfx::FootStep, 0.9f, 1.1f);
}

void TypeOfEnemy::LandingEffects(float x, int footStep, float pitchLow, float pitchHigh) {
    Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {x, 0.0f});
    Audio::Get().PlaySFX(footStep, pitchLow, pitchHigh, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 0.2f);
}

void TypeOfEnemy::TookOff() {
    // An attack keeps its own animation in the air, unless the run state is still showing.
    if (!attackingNow || InState(at, Anim::run[0])) Play(Anim::jumping[0], 0.0f);
}
