/*
 * Flies the axe from the throw until it becomes a pickup. Init resets the copy, takes over the
 * throw's values and starts a loop that runs once per fixed step, counts the flight time down and
 * tests the position against the camera's view. When the time is up the loop merely sets dropOn;
 * the drop itself waits for a floor or side hit, where CheckBounce calls Drop. Drop clears
 * objActivating, and that ends the loop. Hits arrive separately through the trigger callback.
 */
#include "weapons/ThrowingWeapon3.hpp"

#include <stdexcept>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

void ThrowingWeapon3::Init(engine::Transform* TF_InHand, std::vector<float> data) {
    // Tested before any state changes, so a refused throw leaves this copy as it was.
    if (!TF_InHand) throw std::invalid_argument("a thrown axe needs its thrower's hand");
    StopCo();
    StopCoroutine(RefreshCol);
    SetAttackLayer(Layers::AnyAttack);
    objActivating = true;
    dropOn = false;
    // Tag and type come from the same value: -1 gives type 0 and tag "Enemy", 0 gives type 1 and
    // tag "Player".
    targetTagName = data[0] == 0.0f ? "Player" : "Enemy";
    bool byPlayer = data[0] == -1.0f;
    SCRT_AttackInfo->type = byPlayer ? 0 : 1;
    SCRT_ParentPlayer = byPlayer ? Player::instance : nullptr;
    TakeThrow(*TF_InHand, data, 3.0f);
    co[0] = StartCoroutine(MovingThrowingAxe());
    col->SetEnabled(true);
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
    WeaponChargingColor();
}

void ThrowingWeapon3::WeaponChargingColor() {
    StartBlink({1.0f, 1.0f, 0.0f, 1.0f},
               [this] { return ThrowerAlive(SCRT_AttackInfo->type, SCRT_AttackInfo->arrayNumber); });
}

engine::Routine ThrowingWeapon3::MovingThrowingAxe() {
    while (true) {
        flyingTime -= engine::Time::fixedDeltaTime;
        if (flyingTime < 0.0f) dropOn = true;
        if (WhooshDue()) PlayWhoosh();
        CheckBounce();
        // Tested after CheckBounce because Drop may have ended this copy within the same step.
        if (!objActivating) co_return;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ThrowingWeapon3::Mirror() {
    engine::Vec3 s = tf->localScale();
    tf->SetLocalScale({-s.x, s.y, s.z});
    SCRT_AttackInfo->force.x = -SCRT_AttackInfo->force.x;
}

void ThrowingWeapon3::CheckBounce() {
    View view = CurrentView();
    engine::Vec3 p = tf->position();
    engine::Vec2 v = rb->velocity();
    float top = view.size.y - 3.0f;
    if (p.y > top) {
        p.y = top;
        tf->SetPosition(p);
        if (v.y > 0.0f) {
            EdgeSpark({p.x, view.size.y - 1.0f});
            v.y = -v.y;
            rb->SetVelocity(v);
        }
    } else if (p.y < 2.0f) {
        p.y = 2.0f;
        tf->SetPosition(p);
        if (v.y < -1.0f) {
            FloorImpact(p.x, 0.9f, 1.1f);
            if (dropOn) Drop();
        }
        p.y = 3.7f;
        tf->SetPosition(p);
        v.y = -v.y;
        rb->SetVelocity(v);
    }
    // size.x acts as half the view's width: with camX 50 and size.x 30 the limits are 22 and 78.
    // An axe at 79 moving right is set to 78 and turned; one already moving left is set back
    // without spark, mirror or drop.
    float left = view.camX - view.size.x + 2.0f;
    float right = view.camX + view.size.x - 2.0f;
    if (p.x < left) {
        p.x = left;
        tf->SetPosition(p);
        if (v.x < 0.0f) {
            v.x = -v.x;
            rb->SetVelocity(v);
            Mirror();
            EdgeSpark({view.camX - view.size.x + 1.0f, p.y});
            if (dropOn) Drop();
        }
    } else if (p.x > right) {
        p.x = right;
        tf->SetPosition(p);
        if (v.x > 0.0f) {
            v.x = -v.x;
            rb->SetVelocity(v);
            Mirror();
            EdgeSpark({view.camX + view.size.x - 1.0f, p.y});
            if (dropOn) Drop();
        }
    }
}

void ThrowingWeapon3::Drop() {
    if (!objActivating) return;
    WeaponAbility* w = Generator::Get().CreateEmptyWeaponAbilityScript({0.0f, 0.0f});
    if (!w) return;
    SCRT_WeaponAbility = w;
    w->equipType = "Pickup";
    w->weaponID = weaponID;
    w->kindOfWeapon = Calc::KindOfWeapon(weaponID);
    w->transform()->SetPosition(tf->position());
    w->parent = SCRT_AttackInfo->type == 1 ? "Enemy" : "Player";
    float camX = CurrentView().camX;
    // The horizontal part points back to the view's centre: with camX 50 and the axe at 62 it is
    // (50 - 62) x 0.5 = -6.
    w->Drop("Custom1", 1, weaponID, {(camX - tf->position().x) * 0.5f, 15.0f});
    objActivating = false;
    DeActive();
}

void ThrowingWeapon3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != targetTagName) return;
    SCRT_AttackInfo->force = rb->velocity();
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    // Switching the collider off and on lets a target that is still inside it be entered again.
    RefreshColAfter(0.07f);
}
