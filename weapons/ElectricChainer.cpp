/*
 * Moves one ball by reflecting its velocity at the edges of the view and at height 0. Each shot
 * calls Init, which sets the new velocity, while a single loop started by the first shot checks
 * the edges every physics step for as long as there is a parent. The reflections keep the full
 * speed; nothing here slows the ball.
 */
#include "weapons/ElectricChainer.hpp"

#include <cmath>

#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
void Effect(int kind, engine::Vec2 at) { Generator::Get().SpawnObj(kind, at, {}); }
void Sound(const engine::Component& from, int n) {
    Audio::Get().PlaySFX(n, 1.0f, 1.0f, 0.0f, from.transform()->position().xy());
}
void Shake(float d, float m) { Cam::Get().Shake(d, m); }
}  // namespace

void ElectricChainer::Awake() {
    tf = transform();
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void ElectricChainer::Init(ElectricChainMech* parent, int idNumber, engine::Vec2 vel) {
    SCRT_Parent = parent;
    id = idNumber;
    characterScale = 0.5f;
    if (rb) rb->SetVelocity(vel);
    // Later shots find the loop already running; a second one would repeat the checks in every
    // step.
    if (!co_) co_ = StartCoroutine(IE_CheckBounce());
}

engine::Routine ElectricChainer::IE_CheckBounce() {
    while (SCRT_Parent) {
        CheckBounce();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ElectricChainer::CheckBounce() {
    if (!rb || !Cam::Get().tf) return;
    const engine::Vec2 cam = Cam::Get().tf->position().xy();
    const engine::Vec2 screen = Cam::Get().screenSize;
    engine::Vec3 p = tf->position();
    engine::Vec2 v = rb->velocity();
    // screenSize acts as a half extent: with the camera at 0, a half width of 9 and a scale of
    // 0.5, the limits are -8.5 and 8.5.
    const bool nearLeft = p.x<cam.x - screen.x + characterScale, nearRight = p.x> cam.x + screen.x - characterScale;
    // The direction is tested too, because a ball still past the limit one step after a bounce
    // would otherwise be turned back outwards.
    if ((nearLeft && v.x < 0.0f) || (nearRight && v.x > 0.0f)) {
        rb->SetVelocity({-v.x, v.y});
        Effect(Consts::Obj::ExplosionEffect3, p.xy());
        Sound(*this, Consts::Sfx::HitTheWall);
        Shake(0.1f, 0.15f);
        // Read again for a corner hit: the vertical bounce below writes both axes, and the old v.x
        // would undo the side bounce.
        v = rb->velocity();
    }
    if (p.y > screen.y - 1.0f && v.y > 0.0f) {
        rb->SetVelocity({v.x, -v.y});
        Effect(Consts::Obj::ExplosionEffect3, {p.x, screen.y});
        Sound(*this, Consts::Sfx::HitTheWall);
        Shake(0.1f, 0.15f);
    } else if (p.y < 0.0f && v.y < 0.0f) {
        // Puts a ball that sank below the ground back on it before it rises.
        tf->SetPosition({p.x, 0.0f, p.z});
        rb->SetVelocity({v.x, -v.y});
        Effect(Consts::Obj::ExplosionEffect3, {p.x, 0.0f});
        Sound(*this, Consts::Sfx::Explosion1);
        Effect(Consts::Obj::DustEffect1, {p.x, 0.0f});
        Shake(0.1f, 0.3f);
    }
}
