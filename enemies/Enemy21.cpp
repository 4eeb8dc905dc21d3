/*
 * Builds the big spider from parts, resets it for each use and handles the hits it takes until it
 * bursts. Init ties it to its rider, copies the rider's maximum health and starts the routines
 * that move the body, the gun, the wheel and the light. Damaged passes a hit through the shared
 * hit helpers, then chooses between a burst, a counter move and a flinch. connectStatus and
 * shootingMotion decide which reactions are open, and attackingNow keeps a move in progress from
 * being replaced.
 */
#include "enemies/Enemy21.hpp"

#include <cmath>

#include "bosses/Enemy110.hpp"
#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "enemies/MechHit.hpp"
#include "enemies/MechRig.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/ComboText.hpp"

using Anim = Consts::Anim;
using engine::Random;

// The gun pivot doubles as the mark that the parts exist, so a repeated Init does not add them
// twice. If no chest comes back, the part pointers stay null, which is why their users test them.
void Enemy21::BuildLook() {
    if (TF_ShootingGunRotator) return;
    // Its body stands on the floor only: the rider drops into its saddle instead of landing on
    // its roof, and the small fry pass under it.
    gameObject()->SetLayer(Layers::FloorOnly);
    engine::Transform* chest = MechRig::Dress(*tf, {"big_mech_spider_body", "big_mech_spider_leg_upper",
                                                    "big_mech_spider_leg_lower", "big_mech_spider_claw"});
    if (!chest) return;
    engine::Scene& scene = *gameObject()->scene();
    TF_CenterRotator =
        MechRig::AddPart(*chest, *chest, "CenterRotator", {0.2f, 0.55f, 0.0f}, "big_mech_spider_wheel", 16)
            ->transform();
    SR_LED = MechRig::AddPart(*chest, *chest, "LED", {0.85f, 1.05f, 0.0f}, "mech_spider_led", 16);
    // The gun sits on the hull's front; its barrel points ahead (-x at rest).
    TF_ShootingGunRotator = scene.CreateGameObject("ShootingGunRotator", chest)->transform();
    TF_ShootingGunRotator->SetLocalPosition({-0.55f, 1.45f, 0.0f});
    engine::SpriteRenderer* gun =
        MechRig::AddPart(*chest, *TF_ShootingGunRotator, "ShootingGun", {0.0f, 0.0f, 0.0f}, "big_mech_spider_gun", 17);
    AT_ShootingGun = gun->gameObject()->AddComponent<engine::Animator>();
    AT_ShootingGun->SetController(FighterContent::Library().FindController("BigMechSpiderShootingGun"));
    // Pivot and muzzle form the barrel's line: MuzzleAngle reads the shot direction from these two
    // points, so the muzzle must not sit on the pivot.
    TF_ShootingPoint = scene.CreateGameObject("ShootingPoint", TF_ShootingGunRotator)->transform();
    TF_ShootingPoint->SetLocalPosition({-1.25f, 0.0f, 0.0f});
    // Hangs from the pivot at the muzzle's place, so the warning turns with the barrel.
    SR_AttackZoneForShootingGun = MechRig::AddPart(*chest, *TF_ShootingGunRotator, "AttackZoneForShootingGun",
                                                   {-1.25f, 0.0f, 0.0f}, "big_mech_spider_gun_warning", 15);
    AT_AttackZoneForShootingGun = SR_AttackZoneForShootingGun->gameObject()->AddComponent<engine::Animator>();
    AT_AttackZoneForShootingGun->SetController(FighterContent::Library().FindController("AttackZone"));
}

// Links both ways, so the rider can reach its mount too. An object without the Enemy110 component
// leaves SCRT_Parent null although TF_Parent is set.
void Enemy21::SetParent(int parentArrayNum) {
    TF_Parent = Calc::FindTargetTransform(parentArrayNum);
    SCRT_Parent = TF_Parent ? TF_Parent->gameObject()->GetComponent<Enemy110>() : nullptr;
    if (SCRT_Parent) SCRT_Parent->SCRT_BigMechSpider = this;
}

// The parts come first because later steps colour, hide and turn them. The parent must be known
// before the health is copied.
void Enemy21::Init(int arrayNum, int parentArrayNum) {
    BuildLook();
    connectStatus = BigMechSpiderStatus::Empty;
    SetParent(parentArrayNum);
    arrayNumForAllObjectsInfo = arrayNum;
    SetEnemy(1.2f);
    // Ends routines from an earlier use; otherwise two decision loops would run on the same body.
    StopAllCoroutines();
    lastMove = Move::None;
    CO_Motions = StartCoroutine(IE_Motions(LoopDelay()));
    StartBaseRoutines();
    StartCoroutine(IE_LED());
    StartCoroutine(IE_ShootingGunRotation());
    StartCoroutine(IE_CenterRotation());
    ShowHideAttackZoneForShootingGun(false);
    // Without a rider there is no source for its health: the template's stands.
    if (SCRT_Parent) {
        // lastHP is set along with maxHP, so no difference from an earlier health value remains.
        maxHP = lastHP = SCRT_Parent->maxHP;
        SetHP(maxHP);
    }
    shootingMotion = 0;
    grabingWeaponID = 0;
    WeaponGetOrDrop("Enemy", true, 0, 0, arrayNum);
    // Takes no damage during the walk-in; IE_Motions switches this to normal once it has arrived.
    defenseType = DefenseType::justNoDamage;
    ChangeCharacterAnimType(34);
    InitSpecialMotions();
    if (SR_LED) SR_LED->color = ledColor;
}

// Fills the shared clip slots with this body's clips and applies them in one go at the end. The
// damaged and throwing slots come from the mechSpiderMotions list, the two special moves from its
// own. AnimClips::instance must be set beforehand.
void Enemy21::InitSpecialMotions() {
    const AnimClips& c = *AnimClips::instance;
    for (const MechRig::ClipPick& p : MechRig::SpiderGait()) PutClip(p.slot, c.*p.list, p.index);
    PutClip("Figgan_SpecialMotion0", c.bigMechSpiderMotions, 0);
    PutClip("Figgan_SpecialMotion1", c.bigMechSpiderMotions, 1);
    PutClip("Figgan_Damaged0", c.mechSpiderMotions, 1);
    PutClip("Figgan_Throwing0", c.mechSpiderMotions, 3);
    ApplyClipOverrides();
}

bool Enemy21::RiderAlive() const { return SCRT_Parent && SCRT_Parent->hp > 0.0f; }

void Enemy21::ShowAnimation(const std::string& kind) {
    if (kind == "ShootingMotion") Play(Anim::throwing[0], 0.0f);
}

void Enemy21::JumpingGroundAttack(int option) {
    if (!rb) return;
    if (option == 0)
        rb->SetVelocity({0.0f, -80.0f});
    else if (option == 1)
        rb->SetVelocity({tf->localScale().x > 0.0f ? -100.0f : 100.0f, -40.0f});
}

void Enemy21::LookAtTheParent() {
    if (!TF_Parent) return;
    FaceLeft(tf->position().x > TF_Parent->position().x);
}

bool Enemy21::CheckActionForThisObject() const {
    // Without an animator it counts as free, so decisions go on.
    if (!at) return false;
    return !(at->IsName(Anim::idle[0]) || at->IsName(Anim::run[0]) || at->IsName(Anim::jumping[0]) ||
             at->IsName(Anim::jumpingLoop[0]) || at->IsName(Anim::damaged[0]));
}

// On the floor it keeps 70 % of its horizontal speed, while in the air its momentum is untouched.
// The slow-motion value shrinks with the level: 0.5 - 0.02 * 5 gives 0.4 at level 5.
void Enemy21::Attack() {
    attackingNow = true;
    motionCommander = 1;
    if (rb && SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag) {
        engine::Vec2 v = rb->velocity();
        rb->SetVelocity({v.x * 0.7f, v.y});
    }
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(Anim::attack[0], 0.0f);
    SlowMotionControl(0.5f - 0.02f * static_cast<float>(difficultyLevel));
}

// Starts only the clip. The plunge comes from JumpingGroundAttack, and Landed recognises the slam
// or pounce by the clip still playing at touch-down.
void Enemy21::SpecialMotion(int kind) {
    attackingNow = true;
    motionCommander = 1;
    Play(kind == 0 ? Anim::specialMotion[0] : Anim::specialMotion[1], 0.0f);
    SlowMotionControl(0.2f);
}

// The order matters: freezing and knock first, then the check that may stop the hit, and only then
// the loss of health. Whatever follows can rely on the health being up to date.
void Enemy21::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    // Shock stuns never freeze it.
    if (attackInfo.kindOfAttack.find("ShockStunZone") == std::string::npos) TypeOfEnemy::SetFreezing(attackInfo);
    // A freeze sends the gun's recoil clip to its end, so the barrel does not stay stuck halfway.
    if (freezingTime > 0.0f && AT_ShootingGun && AT_ShootingGun->IsName(Anim::bigMechSpider[0])) {
        AT_ShootingGun->Play(Anim::bigMechSpider[0], -1, 1.0f);
    }
    MechHit::WeaponKnock(*this, attackInfo);
    const float slowMotion = MechHit::SlowMotionTime(attackInfo);
    if (MechHit::Stopped(*this, slowMotion)) return;
    MechHit::TakePower(*this, attackInfo);
    // The limit is strict and is read at the moment of the hit: a rider with 290 of 1000 left
    // brings the mount down, one with 310 does not.
    if (SCRT_Parent && SCRT_Parent->hp < 0.3f * SCRT_Parent->maxHP) SetHP(-9999.0f);
    if (shootingMotion == 0 && connectStatus == BigMechSpiderStatus::Carrying) LookAtThePlayer(true);
    Cam::Get().Shake(0.1f, 0.3f);
    MechHit::Feedback(*this, attackInfo, 1.0f, 1.1f, slowMotion);
    if (hp <= 0.0f) {
        Burst(attackInfo);
        return;
    }
    const bool grounded = SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag;
    // A free, grounded mount answers a hit with a bite or one of two jumps instead of flinching.
    // It returns here so that the damaged clip does not overwrite the move just started.
    if (grounded && connectStatus == BigMechSpiderStatus::Carrying && !attackingNow && shootingMotion == 0) {
        if (Random::RangeInt(0, 5) == 0 && Player::Alive() &&
            PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
            Attack();
        } else if (Random::RangeInt(0, 2) == 0) {
            JumpToTheTarget(3, 40.0f, 0.7f, Random::RangeFloat(1.0f, 1.2f), 1.0f, 1.5f);
        } else {
            JumpToTheTarget(4, 10.0f, 1.0f, Random::RangeFloat(1.3f, 1.8f), 1.2f, 1.8f);
        }
        return;
    }
    // A flinch would cut off a running attack or volley, so it plays only when neither is under
    // way.
    if (!attackingNow && shootingMotion == 0) {
        Play(Anim::damaged[0], 0.3f);
        HideAttackZone();
    }
}

// Scatters explosions around the hull and throws debris along the force of the hit, then shuts the
// machine down and signals the rider.
void Enemy21::Burst(const AttackInfo& attackInfo) {
    const engine::Vec3 p = tf->position();
    Generator& g = Generator::Get();
    for (engine::Vec2 at : {engine::Vec2{p.x, p.y + 4.5f}, engine::Vec2{p.x, p.y + 2.0f},
                            engine::Vec2{p.x - 2.0f, p.y + 3.0f}, engine::Vec2{p.x + 2.0f, p.y + 3.0f}}) {
        g.SpawnObj(Consts::Obj::ExplosionEffect2, at);
    }
    const engine::Vec2 c = TF_CenterBone ? TF_CenterBone->position().xy() : p.xy();
    const float sx = tf->localScale().x;
    g.SpawnObj(Consts::Obj::ExplosionEffect4, c);
    g.SpawnObj(Consts::Obj::BrokenObjectsContainer, c, {0.0f, 0.0f, sx, attackInfo.force.x, attackInfo.force.y});
    // The second set of debris uses half the scale, which keeps the sign and therefore the facing.
    g.SpawnObj(Consts::Obj::BrokenObjectsContainer, c, {0.0f, 0.0f, 0.5f * sx, attackInfo.force.x, attackInfo.force.y});
    g.SpawnObj(Consts::Obj::BrokenPieceParticle1, p.xy());
    Audio::Get().PlaySFX(Consts::Sfx::ElectricitySpark, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Audio::Get().PlaySFX(Consts::Sfx::MechBroken1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    StopCoroutine(CO_Shooting);
    // A volley stopped during its warning no longer reaches its own call to hide it, so that has
    // to be done here.
    ShowHideAttackZoneForShootingGun(false);
    CO_DeActive = StartCoroutine(IE_DeActive(0));
    // Ends the carrying state, so Decide and ShootingMotion refuse from now on.
    connectStatus = BigMechSpiderStatus::Broken;
    if (SCRT_Parent) SCRT_Parent->look = "ToPlayer";
}
