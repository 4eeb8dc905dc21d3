/*
 * Sets up a bare-fisted boss and handles its slam, landing and hits. The state specialMotion[1] is
 * the slam, and it steers several paths: it opens a short window without damage, turns a landing
 * into an impact and keeps the take-off motion from replacing it. Slam spawns the effects, then a
 * routine closes the attack zone and plays the landing. A separate short routine gives the hit box
 * back.
 */
#include "enemies/BrawlerBoss.hpp"

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;

namespace {

// Crackling sparks around the front fist, white-cyan with a blue glow.
engine::ParticleSystem* MakeFistSparks(engine::Transform& fist) {
    // Only builds the system; nothing shows until someone calls Play. One run lasts half a second
    // and gives about 40 * 0.5 = 20 sparks plus a burst of 6 to 9 at the start.
    engine::GameObject* go = fist.gameObject()->scene()->CreateGameObject("ElectricParticle", &fist);
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->main.duration = 0.5f;
    p->main.loop = false;
    p->main.playOnAwake = false;
    p->main.startLifetime = {0.12f, 0.3f};
    p->main.startSpeed = {2.0f, 6.0f};
    p->main.startSize = {0.25f, 0.55f};
    p->main.startColor = {engine::Color(0.85f, 0.97f, 1.0f, 1.0f), engine::Color(0.45f, 0.75f, 1.0f, 1.0f)};
    // Sparks stay where they were born, so a moving fist leaves a trail.
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = 40.0f;
    p->emission.bursts = {engine::Burst{0.0f, {6.0f, 9.0f}}};
    p->shape.shapeType = engine::ParticleShapeType::Circle;
    p->shape.radius = 0.3f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color.keys = {{0.0f, engine::Color::white()}, {1.0f, {0.5f, 0.8f, 1.0f, 0.0f}}};
    p->sprite = engine::SpriteLibrary::Find("electric_spark");
    p->blend = engine::BlendMode::Additive;
    p->SetSortingLayerName("Effect");
    return p;
}

}  // namespace

std::string BrawlerBoss::AppearanceKey(int /*value*/) const { return gameObject()->name(); }

void BrawlerBoss::ChangeMotionOfEnemy(int /*num*/) {
    // Its own dash clip stops the dash just past the player.
    if (animClipOverrides) {
        // If the clip is not found, the slot keeps the dash it had.
        if (const engine::AnimationClip* dash = FighterContent::Library().FindClip("Figgan_BrawlerDash"))
            animClipOverrides->Set("Figgan_Dash0", dash);
    }
    SetSlot("Figgan_SpecialMotion0", AnimClips::Get().specialAttack, 1);
    SetSlot("Figgan_SpecialMotion1", AnimClips::Get().specialAttack, 3);
}

void BrawlerBoss::AfterSetUp() {
    // A dash-through of an earlier life may have left it off.
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
    dashPending = false;
    engine::Transform* forearm = TF_BodyParts[3];
    // Looks for a particle system on the forearm's second child and builds one on the next body
    // part only if none turns up. The pointer outlives a set-up, so later lives reuse the sparks
    // instead of stacking new ones.
    if (!PS_ElectricParticle && forearm && forearm->children().size() > 1)
        PS_ElectricParticle = forearm->children()[1]->gameObject()->GetComponent<engine::ParticleSystem>();
    if (!PS_ElectricParticle && TF_BodyParts[4]) PS_ElectricParticle = MakeFistSparks(*TF_BodyParts[4]);
    // The weapon comes first because the animation type is read from its kind.
    WeaponGetOrDrop("Enemy", true, 0, 0, arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    const SpriteList* bracers = &Sprites::Get().bracersSpriteList;
    for (engine::SpriteRenderer* sr : SR_Bracers) {
        if (sr && bracers) sr->sprite = Sprites::At(*bracers, appearedCount);
    }
    ApplySlots();
}

// Extra damage on level 1 only, in proportion to the power; a blocked hit gets the same share.
float BrawlerBoss::LevelOneBonus(int power, bool /*blocked*/) const {
    return difficultyLevel == 1 ? LevelOneFactor() * static_cast<float>(power) : 0.0f;
}

bool BrawlerBoss::InState(const char* state) const { return at && at->IsName(state); }

float BrawlerBoss::StateTime() const { return at ? at->normalizedTime() : 0.0f; }

// Covers a short stretch early in the slam, both ends excluded: at 0.1 of the motion a hit is
// ignored, at 0.2 it counts. It leaves the time in tempf, so it cannot be const.
bool BrawlerBoss::ProtectedWindow() {
    if (!InState(Anim::specialMotion[1])) return false;
    tempf = StateTime();
    return tempf > 0.05f && tempf < 0.12f;
}

void BrawlerBoss::Damaged(AttackInfo& attackInfo) {
    // Returning here skips the whole base reaction, so a hit inside the window costs no health.
    if (hp <= 0.0f || ProtectedWindow()) return;
    AreaBoss::Damaged(attackInfo);
}

// Jumps straight to the player's x and keeps the height, so the slam comes down where the player
// stood at this call.
void BrawlerBoss::JumpingGroundAttackOverPlayer() {
    engine::Vec3 p = tf->position();
    tf->SetPosition({Player::Get().transform()->position().x, p.y, p.z});
}

bool BrawlerBoss::SlamState() const { return InState(Anim::specialMotion[1]); }

// Puts the boss exactly on height 0 and ends its fall but keeps its sideways speed. In a slam the
// landing motion is not played here, since the slam's routine plays it a little later.
void BrawlerBoss::Landed() {
    engine::Vec3 p = tf->position();
    tf->SetPosition({p.x, 0.0f, p.z});
    if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
    if (SlamState()) {
        Slam();
    } else {
        Play(Anim::landing[0], 0.0f);
        Cam::Get().Shake(0.1f, 0.2f);
    }
    Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {p.x, 0.0f});
    Audio::Get().PlaySFX(Consts::Sfx::FootStep, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

void BrawlerBoss::TookOff() {
    // An attack or slam that leaves the ground keeps its own motion.
    if (!InState(Anim::specialMotion[1]) && !attackingNow) Play(Anim::jumping[0], 0.0f);
}

void BrawlerBoss::AfterLandingCheck() {
    // Thrown far up: held at the ceiling.
    if (rb && tf->position().y > 50.0f && rb->velocity().y > 100.0f) {
        engine::Vec3 p = tf->position();
        tf->SetPosition({p.x, 50.0f, p.z});
        rb->SetVelocity({rb->velocity().x, 0.0f});
    }
}

// The effects share one x, moved by SlamOffset from the body to the point of impact, and differ
// only in height.
void BrawlerBoss::Slam() {
    float x = tf->position().x + SlamOffset();
    Generator& g = Generator::Get();
    g.SpawnObj(Consts::Obj::ExplosionEffect2, {x, 1.8f});
    g.SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 0.8f);
    StartCoroutine(IE_LandingForJumpingGroundAttack());
}

engine::Routine BrawlerBoss::IE_LandingForJumpingGroundAttack() {
    // The attack zone stays open for 0.05 seconds after touchdown so the impact can still hit.
    // Then the boss is free to act, and 0.05 seconds later the trail ends and the landing motion
    // starts.
    co_await YieldInstructionCache::WaitForSeconds(0.05f);
    AttackZoneColOn(false, "BoxCol");
    attackingNow = false;
    co_await YieldInstructionCache::WaitForSeconds(0.05f);
    BodyTrailSwtich(0.0f);
    Play(Anim::landing[0], 0.0f);
}

// Only gives the hit box back; switching it off is up to the caller. A repeated call restarts the
// 0.04 seconds, so an earlier run cannot end the protection too soon.
void BrawlerBoss::FlashInvincibility() {
    StopCoroutine(CO_FlashInvincibility);
    CO_FlashInvincibility = StartCoroutine(IE_FlashInvincibility());
}

engine::Routine BrawlerBoss::IE_FlashInvincibility() {
    co_await YieldInstructionCache::WaitForSeconds(0.04f);
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
}
