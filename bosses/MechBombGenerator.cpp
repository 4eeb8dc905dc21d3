/*
 * Flies a drone back and forth along the top of the camera's view while a second routine drops a
 * bomb at a fixed interval. Create assembles the object, Awake picks up the body, and Start sets
 * the speeds and launches both routines. The movement routine steers only by the body's velocity,
 * so the first push in Start is what sets the patrol going. Each shot draws its own speed and
 * hands velocity, fuse and power to the spawner.
 */
#include "bosses/MechBombGenerator.hpp"

#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

MechBombGenerator* MechBombGenerator::Create(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* go = scene.CreateGameObject("MechBombGenerator", parent);
    go->SetLayer(Layers::FloorOnly);
    // The body is added before the drone component because Awake looks it up on the same object.
    // Without gravity and rotation it keeps a level course between turns.
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetFreezeRotation(true);
    engine::GameObject* look = scene.CreateGameObject("IMG_BombDrone", go->transform());
    auto* sr = look->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Find("bomb_drone");
    sr->SetSortingLayerName("Enemy");
    sr->sortingOrder = 5;
    return go->AddComponent<MechBombGenerator>();
}

void MechBombGenerator::Awake() {
    tf = transform();
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
}

// These values replace whatever the fields held before. The first leg goes left at 20 and later
// legs run at mechBombGeneratorMoveSpeed, 30.
void MechBombGenerator::Start() {
    attackPower = 100.0f;
    mechBombGeneratorMoveSpeed = 30.0f;
    mechBombMoveSpeed = 100.0f;
    if (rb) rb->SetVelocity({-20.0f, 0.0f});
    StartCoroutine(IE_Moving());
    StartCoroutine(IE_Shoot());
}

engine::Routine MechBombGenerator::IE_Moving() {
    while (true) {
        if (Cam& cam = Cam::Get(); rb) {
            const engine::Vec3 p = tf->position();
            // The height is written again each step, so the drone follows a change in the view's
            // size; x is left to the body's velocity.
            tf->SetPosition({p.x, cam.screenSize.y, p.z});
            const float cx = cam.transform()->position().x, w = cam.screenSize.x;
            const float vx = rb->velocity().x;
            // A turn needs both the position past the limit and a velocity still leading outward.
            // With the camera at 10 and w = 20, it turns at x < -10 when moving left; on the way
            // back the velocity is positive, so it is not turned again while still outside.
            if (p.x < cx - w && vx < 0.0f)
                rb->SetVelocity({mechBombGeneratorMoveSpeed, 0.0f});
            else if (p.x > cx + w && vx > 0.0f)
                rb->SetVelocity({-mechBombGeneratorMoveSpeed, 0.0f});
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine MechBombGenerator::IE_Shoot() {
    while (true) {
        // The wait comes first, so no bomb falls in the first two seconds.
        co_await YieldInstructionCache::WaitForSeconds(2.0f);
        ShootMechBomb(-90);
    }
}

void MechBombGenerator::ShootMechBomb(int angle) {
    const float s = static_cast<float>(engine::Random::RangeInt(50, 100));
    mechBombMoveSpeed = s;
    // A positive x scale counts as facing left. The slanted cases mirror on it: angle -30 becomes
    // -160 degrees facing left and -20 facing right, both 20 degrees below level.
    const bool left = tf->localScale().x > 0.0f;
    auto along = [&](float degrees) { return Calc::AngleToVelocity(degrees).xy() * s; };
    engine::Vec2 v{};
    switch (angle) {
        case -90: v = {0.0f, -s}; break;
        case -30: v = along(left ? -160.0f : -20.0f); break;
        case 0: v = {left ? -s : s, 0.0f}; break;
        case 30: v = along(left ? 160.0f : 20.0f); break;
        case 360: v = along(left ? 180.0f : 0.0f); break;
        default: break;
    }
    // The four numbers follow the order of MechBomb::Init: velocity x and y, a fuse of 3.5 s, then
    // power.
    Generator::Get().SpawnObj(Consts::Obj::MechBomb, tf->position().xy(), {v.x, v.y, 3.5f, attackPower});
    Audio::Get().PlaySFX(Consts::Sfx::PlasmaPulse, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}
