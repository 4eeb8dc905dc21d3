/*
 * Launches a small blade, bends its path with a constant force and rebounds it from the edges
 * around the camera. Init works out launch, force and bounce deadline, then IE_CheckBounce does
 * the flight in one loop, testing the edges and renewing the hit force each step. Leaving that
 * loop goes through End, which switches the copy off at the end of the frame; contact with an
 * enemy switches it off at once.
 */
#include "weapons/ThrowingSidearmBlade.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
engine::Vec2 Along(float degrees) {
    engine::Vec3 v = Calc::AngleToVelocity(degrees);
    return {v.x, v.y};
}
}  // namespace

void ThrowingSidearmBlade::Awake() {
    AttackObject::Awake();
    if (sr) return;
    engine::GameObject* img = go->scene()->CreateGameObject("Blade", tf);
    sr = img->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = 30;
}

void ThrowingSidearmBlade::Init(std::vector<float> data) {
    StopCo();
    int owner = static_cast<int>(data[0]);
    SetOwner(owner);
    const Pool* pool = Generator::Get().pool;
    int id = static_cast<int>(data[1]);
    sr->sprite = pool && id >= 0 && static_cast<size_t>(id) < pool->SPR_WeaponList.size()
                     ? pool->SPR_WeaponList[static_cast<size_t>(id)]
                     : nullptr;
    SetAttackLayer(owner == -1 ? Layers::PlayerAttack : Layers::HostileAttack);
    SCRT_AttackInfo->kindOfWeapon = 5;
    SCRT_AttackInfo->basicHitSlowMotionTime = 0.05f;
    float size = data[2];
    sr->transform()->SetLocalScale({size, size, 1.0f});
    if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(col)) circle->SetRadius(size);
    // Until IE_ColEnable switches it on after 0.12 s, the blade can touch nobody.
    col->SetEnabled(false);
    speed = data[5];
    const float base = data[3], offset = data[4];
    // Starting at 0.9 of speed leaves the blade below the limit IE_CheckBounce tests, so the force
    // can act as soon as 0.08 s have passed.
    rb->SetVelocity(Along(base + offset) * (0.9f * speed));
    // An offset of 180 launches against the base angle, and the force points back along it.
    // Otherwise the force leans across the base: with base 0 and offset 40 it acts at 20 - 100 =
    // -80 degrees, 120 away from the launch; offset -40 mirrors this to 80. An offset of 0 takes
    // the -100 branch.
    if (offset == 180.0f)
        addForce = Along(base + 180.0f) * (-5.0f * speed);
    else
        addForce = Along(base + 0.5f * offset + (offset < 0.0f ? 100.0f : -100.0f)) * (5.0f * speed);
    rb->SetAngularVelocity(2000.0f);
    SCRT_AttackInfo->power = static_cast<int>(data[6]);
    engine::Vec2 v = rb->velocity();
    SCRT_AttackInfo->force = {0.3f * v.x, v.y};
    margin = RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack ? engine::Vec2{-100.0f, -5.0f}
                                                                          : engine::Vec2{-5.0f, -5.0f};
    justExplosion = true;
    bounceTime = static_cast<float>(engine::Time::time) + data[7];
    flyingTime = 0.0f;
    co[0] = StartCoroutine(IE_CheckBounce());
    co[1] = StartCoroutine(IE_ColEnable());
}

engine::Routine ThrowingSidearmBlade::IE_ColEnable() {
    co_await YieldInstructionCache::WaitForSeconds(0.12f);
    col->SetEnabled(true);
}

void ThrowingSidearmBlade::Clink() const {
    PlaySFX(Consts::Sfx::HitTheWall);
    PlaySFX(Consts::Sfx::MetalHit1, 0.9f, 1.1f);
}

engine::Routine ThrowingSidearmBlade::IE_CheckBounce() {
    while (true) {
        isVisibleOnScreen = ScreenMargin();
        if (isVisibleOnScreen.x < margin.x || isVisibleOnScreen.y < margin.y) break;
        flyingTime += engine::Time::fixedDeltaTime;
        // The force rests while the blade is at speed or faster and resumes below it, so it bends
        // the path without driving the blade ever faster.
        if (flyingTime > 0.08f && rb->velocity().magnitude() < speed) rb->AddForce(addForce);
        Cam& cam = Cam::Get();
        engine::Vec2 screen = cam.screenSize;
        float camX = cam.tf ? cam.tf->position().x : 0.0f;
        bool bouncing = static_cast<float>(engine::Time::time) < bounceTime;
        engine::Vec3 p = tf->position();
        engine::Vec2 v = rb->velocity();
        // The test for a rising blade keeps one that is still above the line on the next step from
        // being flipped back. With screen.y 20 the line is at 18.4. Once bounceTime is over the
        // blade passes through; the floor below ends it at any time.
        if (p.y > screen.y * 0.92f && v.y > 0.0f && bouncing) {
            rb->SetVelocity({v.x, -v.y});
            Spawn(Consts::Obj::ExplosionEffect3, {p.x, screen.y - 1.0f});
            Clink();
        } else if (p.y < 1.0f && v.y < 0.0f) {
            Clink();
            Spawn(Consts::Obj::ExplosionEffect3, {p.x, 0.2f});
            Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
            cam.Shake(0.05f, 0.05f);
            break;
        }
        // Read again because the top may just have reversed y; with the old value a side rebound
        // would restore the climb.
        v = rb->velocity();
        float left = camX - screen.x + 2.5f, right = camX + screen.x - 2.5f;
        int side = p.x < left && v.x < 0.0f ? -1 : p.x > right && v.x > 0.0f ? 1 : 0;
        if (side != 0 && bouncing) {
            p.x = side < 0 ? left : right;
            tf->SetPosition(p);
            Spawn(Consts::Obj::ExplosionEffect3, {side < 0 ? camX - screen.x + 1.0f : camX + screen.x - 1.0f, p.y});
            Clink();
            rb->SetVelocity({-v.x, v.y});
            engine::Vec3 s = tf->localScale();
            tf->SetLocalScale({-s.x, s.y, s.z});
        }
        if (SideWallsStand() && (p.x < LeftWallX() || p.x > RightWallX())) {
            PlaySFX(Consts::Sfx::Explosion1);
            Spawn(Consts::Obj::ExplosionEffect3, {p.x < LeftWallX() ? LeftWallX() : RightWallX(), p.y});
            break;
        }
        SCRT_AttackInfo->force = rb->velocity();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    End();
}

void ThrowingSidearmBlade::End() {
    col->SetEnabled(false);
    // IE_End has no slot in co, so it outlasts StopCo and can still switch the copy off.
    StartCoroutine(IE_End());
    StopCo();
}

engine::Routine ThrowingSidearmBlade::IE_End() {
    co_await YieldInstructionCache::WaitForEndOfFrame;
    go->SetActive(false);
}

void ThrowingSidearmBlade::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != "Enemy" || !justExplosion) return;
    Spawn(Consts::Obj::ExplosionEffect3, Position2D());
    StopCo();
    go->SetActive(false);
}
