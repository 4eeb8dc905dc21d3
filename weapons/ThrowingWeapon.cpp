/*
 * Throws a spear out, lets it stick in the floor if it gets low, and flies it home to the boss.
 * One coroutine in co[0] runs these stages in turn and, once the way out is over, calls ReturnStep
 * each fixed step until the spear is caught or switched off. SCRT_ParentCharacter, looked up in
 * Init, decides through ThrowerAlive whether a return step homes or starts the end timer. Hits are
 * dealt separately, in OnTriggerEnter2D.
 */
#include "weapons/ThrowingWeapon.hpp"

#include <algorithm>
#include <stdexcept>

#include "bosses/Enemy103.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void ThrowingWeapon::Init(engine::Transform* TF_InHand, std::vector<float> data) {
    if (!TF_InHand) throw std::invalid_argument("a thrown spear needs its thrower's hand");
    if (!IMG_Weapon->sprite) SetSprite(0);
    speed = data[2];
    rotationSpeed = data[4] >= 0.0f ? -1300.0f : 1300.0f;
    rb->SetAngularVelocity(rotationSpeed);
    // Works out as 30 / speed, so with a unit direction the way out is about 30 units long at any
    // speed: 0.5 s at 60. speed must not be zero.
    flyingTime = 60.0f / speed * 0.5f;
    targetTagName = data[0] == 0.0f ? "Player" : "Enemy";
    SetOwner(static_cast<int>(data[1]));
    inHand = TF_InHand;
    rb->SetVelocity(engine::Vec2{data[4], data[5]} * speed);
    co[0] = StartCoroutine(MovingThrowingSpear());
    col->SetEnabled(true);
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
    // Without an Enemy103 above the hand this is null, ThrowerAlive answers false and the spear
    // ends by its timer instead of coming home.
    SCRT_ParentCharacter = data[0] == 0.0f ? TF_InHand->gameObject()->GetComponentInParent<Enemy103>() : nullptr;
    SCRT_AttackInfo->type = 1;
    orgAttackPower = data[3];
    SCRT_AttackInfo->power = static_cast<int>(data[3]);
    SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
}

bool ThrowingWeapon::ThrowerAlive() const {
    const Enemy103* boss = SCRT_ParentCharacter;
    // A boss copy switched off (and maybe started again as another life) is not the thrower.
    return boss && boss->gameObject()->activeInHierarchy() && boss->hp > 0.0f &&
           boss->arrayNumForAllObjectsInfo == SCRT_AttackInfo->arrayNumber;
}

void ThrowingWeapon::SetSprite(int entry) {
    // The flying spear spins about its middle; the stuck one stands on its own pivot, the buried tip.
    if (const engine::Sprite* s = Sprites::At(Sprites::Get().weaponThrowingSpearList, entry))
        ShowPicture(s, entry == 0);
}

engine::Routine ThrowingWeapon::MovingThrowingSpear() {
    float elapsed = 0.0f;
    bool stuck = false;
    while (elapsed < flyingTime) {
        if (WhooshDue()) PlayWhoosh();
        // Height alone decides, not the direction of flight, so a spear released below kStickY
        // sticks on the first pass.
        if (tf->position().y < kStickY) {
            stuck = true;
            break;
        }
        elapsed += engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    if (stuck) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
        SetSprite(1);
        engine::Vec3 p = tf->position();
        tf->SetPosition({p.x, kStuckY, p.z});
        // One toss picks the lean and the side of the effects: 18 degrees with x + 1.5, or -18
        // degrees with x - 1.5.
        bool positive = engine::Random::RangeInt(0, 2) == 0;
        tf->SetRotation(positive ? 18.0f : -18.0f);
        col->SetEnabled(false);
        const float s = positive ? 1.5f : -1.5f;
        Spawn(Consts::Obj::GroundCrack, {p.x + s, 0.0f});
        Spawn(Consts::Obj::ExplosionParticle, {p.x + s, 1.0f});
        PlaySFX(Consts::Sfx::GroundHit1, 0.9f, 1.0f);
        PlaySFX(Consts::Sfx::SwordHit5, 0.9f, 1.0f);
        Spawn(Consts::Obj::DustEffect1, {p.x + s, 0.0f});
        Shake(0.1f, 0.4f);
        co_await YieldInstructionCache::WaitForSeconds(0.8f);
        Shake(0.1f, 0.3f);
        rb->SetVelocity({0.0f, speed});
        SetSprite(0);
        rb->SetAngularVelocity(rotationSpeed);
        col->SetEnabled(true);
        Spawn(Consts::Obj::ExplosionParticle, {tf->position().x + s, 1.0f});
        PlaySFX(Consts::Sfx::SpearHitGround1, 0.95f, 1.0f);
        // Gives the spear time to rise from kStuckY past kStickY. ReturnStep reverses the vertical
        // velocity of a spear below kStickY, which would turn this climb downwards. At speed 60 it
        // rises about 12 units.
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
    }
    bool timerStarted = false;
    while (true) {
        ReturnStep(timerStarted);
        // A catch in ReturnStep calls DeActive while this coroutine is still executing; the test
        // ends it before it waits for another step.
        if (!go->activeSelf() || !co[0].IsRunning()) co_return;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ThrowingWeapon::ReturnStep(bool& timerStarted) {
    if (WhooshDue()) PlayWhoosh();
    if (ThrowerAlive()) {
        HomeTo(inHand->position().xy());
        engine::Transform* hand = SCRT_ParentCharacter->TF_InHands[0];
        if (hand && (hand->position().xy() - Position2D()).magnitude() < kCatchDistance) {
            SCRT_ParentCharacter->GrabThrowingSpear();
            PlaySFX(Consts::Sfx::WeaponGrabing, 0.9f, 1.0f);
            col->SetEnabled(false);
            DeActive();
            return;
        }
    } else if (!timerStarted) {
        // The flag lives in the coroutine across steps, so the timer is started once and not again
        // by each new step.
        timerStarted = true;
        DeActiveTimer();
    }
    engine::Vec3 p = tf->position();
    if (p.y >= kStickY) return;
    tf->SetPosition({p.x, kStickY, p.z});
    engine::Vec2 v = rb->velocity();
    // On the way home the floor reflects the spear instead of holding it: -20 becomes 18.
    rb->SetVelocity({v.x, -0.9f * v.y});
    Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
    Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
    Spawn(Consts::Obj::DustEffect1, {p.x, 0.0f});
    PlaySFX(Consts::Sfx::SpearHitGround1, 0.95f, 1.0f);
    PlaySFX(Consts::Sfx::GroundHit1, 0.95f, 1.0f);
    Shake(0.1f, 0.3f);
}

void ThrowingWeapon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != targetTagName) return;
    // Rolled from orgAttackPower each time, so rolls do not build on one another: 40 gives 40 to
    // 60.
    SCRT_AttackInfo->power = static_cast<int>(orgAttackPower * engine::Random::RangeFloat(1.0f, 1.5f));
    SCRT_AttackInfo->force = rb->velocity();
    if (targetTagName == "Player") Player::Get().Damaged(*SCRT_AttackInfo);
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
}
