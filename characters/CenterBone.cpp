#include "characters/CenterBone.hpp"

#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

void CenterBone::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!rb || !at || at->enabled()) return;
    // The body's own velocity has already been resolved by the contact; the impact is the
    // relative velocity of the hit (positive y when landing on a floor).
    if (!(c.relativeVelocity.y > kImpactSpeed)) return;
    ++impacts;
    float x = rb->position().x;
    Generator& gen = Generator::Get();
    gen.SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    gen.SpawnObj(Consts::Obj::DustEffect1, {x, 0.2f});
    gen.SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Audio::Get().PlaySFX(Consts::Sfx::GroundHit1, 1.0f, 1.0f, 0.0f, engine::Vec2{x, 0.0f});
    Cam::Get().StartCoroutine(Cam::Get().IE_Shake(0.1f, 0.2f));
}
