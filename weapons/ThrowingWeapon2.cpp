/*
 * Flies a weapon thrown by the player or an enemy out and back, bouncing it off the floor all the
 * way. MovingThrowingHammer does the flight and hands the weapon to its thrower on the catch; type
 * and arrayNumber in the attack record tell whose it is. CheckInTheScreen runs beside it and
 * controls the collider. bounceCount, raised by BounceGround, lowers the power OnTriggerEnter2D
 * writes for a hit.
 */
#include "weapons/ThrowingWeapon2.hpp"

#include <algorithm>
#include <stdexcept>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

void ThrowingWeapon2::Init(engine::Transform* TF_InHand, std::vector<float> data) {
    // Refused before anything changes: the thrower keeps its weapon.
    if (!TF_InHand) throw std::invalid_argument("a thrown hammer needs its thrower's hand");
    StopCo();
    StopCoroutine(CO_CheckInTheScreen);
    StopCoroutine(CO_DestroyTimer);
    StopCoroutine(RefreshCol);
    SetAttackLayer(Layers::AnyAttack);
    bounceCount = 0;
    bool byPlayer = data[0] == -1.0f;
    SCRT_AttackInfo->type = byPlayer ? 0 : 1;
    SCRT_ParentPlayer = byPlayer ? Player::instance : nullptr;
    power = static_cast<int>(data[6]);
    // Comes before the coroutines, which read flyingTime and inHand; nothing else in Init sets
    // these.
    TakeThrow(*TF_InHand, data, 0.5f);
    co[0] = StartCoroutine(MovingThrowingHammer());
    CO_CheckInTheScreen = StartCoroutine(CheckInTheScreen());
    col->SetEnabled(true);
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
    WeaponChargingColor();
}

void ThrowingWeapon2::WeaponChargingColor() {
    StartBlink({1.0f, 1.0f, 0.0f, 1.0f}, [this] { return ThrowerAlive(); });
}

bool ThrowingWeapon2::ThrowerAlive() const {
    return ThrownWeapon::ThrowerAlive(SCRT_AttackInfo->type, SCRT_AttackInfo->arrayNumber);
}

void ThrowingWeapon2::DeActive() {
    // CheckInTheScreen writes the collider's state every step, so it is stopped before the base
    // class shuts the weapon down.
    StopCoroutine(CO_CheckInTheScreen);
    ThrownWeapon::DeActive();
}

engine::Routine ThrowingWeapon2::MovingThrowingHammer() {
    float elapsed = 0.0f;
    while (elapsed < flyingTime) {
        if (WhooshDue()) PlayWhoosh();
        BounceGround();
        elapsed += engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    bool timerStarted = false;
    while (true) {
        if (WhooshDue()) PlayWhoosh();
        if (ThrowerAlive()) {
            HomeTo(inHand->position().xy());
            if ((inHand->position().xy() - Position2D()).magnitude() < kCatchDistance) {
                int n = SCRT_AttackInfo->arrayNumber;
                if (SCRT_AttackInfo->type == 1) {
                    if (EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)])
                        e->GrabThrowingWeapon(weaponID);
                } else {
                    Player::Get().GrabThrowingWeapon(weaponID);
                }
                PlaySFX(Consts::Sfx::WeaponGrabing);
                DeActive();
                co_return;
            }
        } else if (!timerStarted) {
            timerStarted = true;
            DeActiveTimer();
        }
        BounceGround();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ThrowingWeapon2::BounceGround() {
    engine::Vec3 p = tf->position();
    if (p.y >= kFloorY) return;
    engine::Vec2 v = rb->velocity();
    // A touch at -1 or slower rebounds without effects and is not counted. A faster one has both:
    // -20 rebounds at 18 to 19 and costs later hits one point of power.
    if (v.y < -1.0f) {
        FloorImpact(p.x, 0.95f, 1.0f);
        ++bounceCount;
    }
    tf->SetPosition({p.x, kBounceY, p.z});
    rb->SetVelocity({v.x, -v.y * engine::Random::RangeFloat(0.9f, 0.95f)});
}

engine::Routine ThrowingWeapon2::CheckInTheScreen() {
    while (true) {
        isVisibleOnScreen = ScreenMargin();
        // The weapon can hit up to 2 units beyond the screen edge and no farther.
        col->SetEnabled(isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ThrowingWeapon2::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject()->tag();
    int owner = SCRT_AttackInfo->arrayNumber;
    // The thrower passes through its own weapon: the player by owner number -1, an enemy by its
    // own number. Other enemies are hit even by an enemy's throw.
    if (tag == "Player" && owner == -1) return;
    if (tag == "Enemy" && CharacterNumberOf(*other.gameObject()) == owner) return;
    if (tag != "Player" && tag != "Enemy") return;
    // Each counted bounce takes one point off, down to 10: 40 after 3 bounces hits with 37, 12
    // after 5 bounces with 10. power itself stays unchanged.
    SCRT_AttackInfo->power = power - bounceCount > 10 ? power - bounceCount : 10;
    SCRT_AttackInfo->force = rb->velocity();
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    RefreshColAfter(0.07f);
}
