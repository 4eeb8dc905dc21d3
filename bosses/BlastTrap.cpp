/*
 * Drives a pooled beam turret with coroutines that hand over to one another through two flags.
 * Init binds the owner, fills the attack record and starts the hover and aim loops, which run
 * while followingTheCharacter holds. ShootBeam fires without stopping them, so the barrel keeps
 * tracking between beams; ThrowingBlasterForBoss clears the flag, leaves the body to physics, and
 * restarts the loops after its sweep. shootingON keeps the two orders apart, and both put the
 * trigger on and off through BeamOn and BeamOff. DeActive drops both flags and unlinks the owner
 * before the base class takes the object back.
 */
#include "bosses/BlastTrap.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/Enemy104.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {

// Indices into co. Hover and aim have slots of their own because they run side by side; the volley
// and the thrown sweep share one because they exclude each other.
enum Slot { kHover = 0, kAim = 1, kSalvo = 2 };
// Distance from the turret's centre to its muzzle.
constexpr float kMuzzle = 1.1f;

const SpriteList& BodySprites() { return Sprites::Get().blasterList; }

}  // namespace

// Finds the trigger and builds the pictures and the animator. The looks are made once: a further
// call stops at the SR_ElectricLineShooter test and adds no second set.
void BlastTrap::Awake() {
    // The beam's trigger sits on its own child along the barrel; the record goes with it.
    if (!col) {
        if (engine::Transform* beam = gameObject()->transform()->Find("Beam"))
            col = beam->gameObject()->GetComponent<engine::Collider2D>();
    }
    // Must follow the search above, so that the base class starts with col already pointing at the
    // beam's trigger.
    AttackObject::Awake();
    COL_Attack = col;
    if (SR_ElectricLineShooter) return;
    engine::GameObject& self = *gameObject();
    // The line and the beam start at the muzzle.
    SR_AttackZone = AddLook("WarningLine", "blast_trap_warning", 18, false);
    SR_AttackZone->transform()->SetLocalPosition({kMuzzle, 0.0f, 0.0f});
    SR_AttackZone->SetEnabled(false);
    engine::SpriteRenderer* beam = AddLook("BeamLight", "blast_trap_beam", 19);
    beam->transform()->SetLocalPosition({kMuzzle, 0.0f, 0.0f});
    beam->gameObject()->SetActive(false);
    SR_ElectricLineShooter = AddLook("Shooter", "blast_trap", 20, false);
    AT_BlastBeam = self.AddComponent<engine::Animator>();
    AT_BlastBeam->SetController(FighterContent::Library().FindController("BlastTrapBeam"));
    // A thrown turret rebounds a little off the floor before it settles.
    if (engine::Transform* body = tf->Find("Body"))
        if (auto* solid = body->gameObject()->GetComponent<engine::Collider2D>()) solid->SetMaterial({0.4f, 0.12f});
}

// Readies the turret for one use, whatever state the last one left. Missing data counts as zero:
// {6, 90} gives layer 6 and spin 90 with no start velocity and no power. The vector is a copy, so
// the padding does not reach the caller.
void BlastTrap::Init(engine::Transform* parentCharacter, std::vector<float> data) {
    data.resize(5, 0.0f);
    // Routines of an earlier use must end before the fields they read are changed.
    StopCo();
    TF_ParentCharacter = parentCharacter;
    // A parent that is no Enemy104 still serves as the point to hover by; only the link back and
    // the hp test fall away.
    SCRT_ParentCharacter = parentCharacter ? parentCharacter->gameObject()->GetComponent<Enemy104>() : nullptr;
    if (SCRT_ParentCharacter) SCRT_ParentCharacter->SetBlastTrap(this);

    SetAttackLayer(static_cast<int>(data[0]));
    if (COL_Attack) {
        // The trigger is on the child, so the child needs the attack layer too.
        COL_Attack->gameObject()->SetLayer(static_cast<int>(data[0]));
        COL_Attack->SetEnabled(false);
    }
    shootingON = false;
    rotationSpeed = data[1];
    hitForce = kHitForce;
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({data[2], data[3]});
        rb->SetAngularVelocity(0.0f);
    }
    const int owner = SCRT_ParentCharacter ? SCRT_ParentCharacter->arrayNumForAllObjectsInfo : -999;
    SetOwner(owner);
    // The push recorded here follows the barrel as it points at the spawn; BeamOn writes it anew
    // for each beam, since the turret turns meanwhile.
    SetRecord(data[4], 2000, Barrel() * hitForce, 0.1f);
    if (SCRT_AttackInfo) {
        // A beam never stuns.
        SCRT_AttackInfo->time = 0.0f;
        SCRT_AttackInfo->chance = 0.0f;
    }
    if (SR_AttackZone) SR_AttackZone->SetEnabled(false);
    // Starts the hide clip at its end, so no fading beam shows on a fresh turret; BeamOff plays
    // the same clip from its beginning.
    if (AT_BlastBeam) AT_BlastBeam->Play("BeamForBlastTrapHide", -1, 1.0f);
    Charged(false);
    StartFollowing();
}

engine::Vec2 BlastTrap::Barrel() const { return tf->right(); }

bool BlastTrap::OwnerDead() const {
    // Without an owner nothing would ever switch it off.
    if (!TF_ParentCharacter || !TF_ParentCharacter->gameObject()->activeInHierarchy()) return true;
    // Covers a boss whose hp is gone while its object is still active, as during a death motion.
    return SCRT_ParentCharacter && SCRT_ParentCharacter->hp <= 0.0f;
}

engine::Vec2 BlastTrap::HoverPoint() const {
    if (!TF_ParentCharacter) return Position2D();
    engine::Vec2 p = TF_ParentCharacter->position().xy();
    // Behind the owner: a positive x scale faces left.
    float side = TF_ParentCharacter->localScale().x >= 0.0f ? 1.0f : -1.0f;
    // An owner at (3, 1) with a positive x scale puts the point at (7, 8); with a negative one it
    // is (-1, 8), so the turret swings across when the owner turns.
    return {p.x + side * kHoverBehind, p.y + kHoverAbove};
}

void BlastTrap::StartFollowing() {
    // Set before the routines start: both test it first and would end at once if it were still
    // false. The old ones are stopped because two hover loops would move the body twice a step.
    followingTheCharacter = true;
    StopCoroutine(co[kHover]);
    co[kHover] = StartCoroutine(IE_FollowingTheCharacter());
    StopCoroutine(co[kAim]);
    co[kAim] = StartCoroutine(IE_LookAtThePlayer());
}

engine::Routine BlastTrap::IE_FollowingTheCharacter() {
    while (followingTheCharacter) {
        engine::Vec2 p = Position2D();
        // Closes a twentieth of the remaining gap each step, fast at first and then ever slower:
        // 10 units away it moves 0.5, then 0.475 of the 9.5 left.
        engine::Vec2 next = p + (HoverPoint() - p) * kEase;
        tf->SetPosition({next.x, next.y, 0.0f});
        if (OwnerDead()) {
            DeActive();
            // Ends the routine at once, so that it does not go on moving an object already given
            // back to the pool.
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Turns the barrel a fraction of the remaining angle each physics step. While the player has no
// head transform the turret keeps its angle and looks again at the next step.
engine::Routine BlastTrap::IE_LookAtThePlayer() {
    while (followingTheCharacter) {
        Player& player = Player::Get();
        if (player.TF_Head) {
            engine::Vec2 d = player.TF_Head->position().xy() - Position2D();
            destAngle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
            const auto& rates = VariousInfo::blasterRotationSpeedList;
            // Levels outside the table use its nearest end, so the table needs at least one entry.
            int level = std::clamp(HiddenLevelController::hiddenLevel, 0, static_cast<int>(rates.size()) - 1);
            float t = engine::Time::fixedDeltaTime * rates[static_cast<size_t>(level)];
            // LerpAngle goes the short way round: from 350 to 10 degrees it turns forward through
            // 20, not back through 340.
            tf->SetRotation(engine::Mathf::LerpAngle(tf->rotation(), destAngle, t));
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void BlastTrap::Charged(bool on) {
    if (!SR_ElectricLineShooter) return;
    const SpriteList& list = BodySprites();
    // Without a picture at that index the present one stays, rather than the turret vanishing.
    if (const engine::Sprite* s = Sprites::At(list, on ? 1 : 0)) SR_ElectricLineShooter->sprite = s;
}

void BlastTrap::ShootBeam(float shootingCount) {
    if (shootingON) return;
    StopCoroutine(co[kSalvo]);
    co[kSalvo] = StartCoroutine(IE_ShootBeam(shootingCount));
}

void BlastTrap::ThrowingBlasterForBoss(int shootingCount) {
    if (shootingON) return;
    StopCoroutine(co[kSalvo]);
    co[kSalvo] = StartCoroutine(IE_ThrowingBlasterForBoss(shootingCount));
}

// The trigger and the push come first, so a beam that meets no ground still hits; the early return
// below skips only the impact. The barrel is read once, which keeps the push and the ground line
// on the same direction.
void BlastTrap::BeamOn(float groundX, float groundHalf) {
    if (AT_BlastBeam) AT_BlastBeam->Play("BeamForBlastTrapShow", -1, 0.0f);
    if (COL_Attack) COL_Attack->SetEnabled(true);
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
    const engine::Vec2 barrel = Barrel();
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = barrel * hitForce;
    // The far point is 10,000 barrels from the world's origin, not from the turret: a level
    // barrel never meets the ground there.
    engine::Vec2 hit;
    // From (0, 7) with the barrel at (0.6, -0.8) the segment ends at (6000, -8000) and crosses the
    // ground near x 5.25. A barrel pointing up from above the ground finds no crossing.
    if (!Calc::LineSegmentsIntersection(Position2D(), barrel * 10000.0f, {groundX - groundHalf, 0.0f},
                                        {groundX + groundHalf, 0.0f, 0.0f}, hit))
        return;
    intersection = hit;
    isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(hit);
    // Burst, sound and shake need both margins above -10; a beam landing farther out stays
    // dangerous but is neither seen nor heard striking.
    if (isVisibleOnScreen.x > -10.0f && isVisibleOnScreen.y > -10.0f) {
        GroundImpactBurst(hit.x);
        PlaySFX(Consts::Sfx::Explosion1);
        Cam::Get().Shake(0.1f, 0.8f);
    }
}

void BlastTrap::BeamOff() {
    if (AT_BlastBeam) AT_BlastBeam->Play("BeamForBlastTrapHide", -1, 0.0f);
    if (COL_Attack) COL_Attack->SetEnabled(false);
}

// Three beams take 0.8 seconds of warning and then 0.7 each, 2.9 in all. The count is a float
// compared with whole numbers, so 2.5 also gives three beams, and zero or less gives the warning
// alone.
engine::Routine BlastTrap::IE_ShootBeam(float shootingCount) {
    shootingON = true;
    Charged(true);
    if (SR_AttackZone) SR_AttackZone->SetEnabled(true);
    PlaySFX(Consts::Sfx::Electricity);
    co_await YieldInstructionCache::WaitForSeconds(kWarning);
    if (SR_AttackZone) SR_AttackZone->SetEnabled(false);
    co_await YieldInstructionCache::WaitForSeconds(kAfterWarning);
    for (int i = 0; static_cast<float>(i) < shootingCount; ++i) {
        // Read again for each beam, because the camera may have moved during the pause.
        float camX = Cam::Get().transform()->position().x;
        BeamOn(camX, kGroundNear);
        co_await YieldInstructionCache::WaitForSeconds(kBeamTime);
        BeamOff();
        co_await YieldInstructionCache::WaitForSeconds(kVolleyPause);
    }
    Charged(false);
    shootingON = false;
}

engine::Routine BlastTrap::IE_ThrowingBlasterForBoss(int shootingCount) {
    // Ends the hover and aim loops, which would otherwise pull the body back up and turn it
    // against its spin.
    followingTheCharacter = false;
    shootingON = true;
    if (rb) {
        rb->SetGravityScale(2.0f);
        float px = Player::Get().transform()->position().x;
        float ox = TF_ParentCharacter ? TF_ParentCharacter->position().x : Position2D().x;
        // The side is judged from the owner, not from the turret hovering behind it. The steep
        // downward speed also lets the wait below begin, since that ends once the vertical speed
        // is 0.5 or less.
        rb->SetVelocity({px > ox ? 10.0f : -10.0f, engine::Random::RangeFloat(-80.0f, -60.0f)});
    }
    if (SR_AttackZone) SR_AttackZone->SetEnabled(false);
    // It falls, strikes the floor and rebounds until it hangs still for a step.
    while (rb && std::fabs(rb->velocity().y) > 0.5f) co_await YieldInstructionCache::WaitForFixedUpdate;

    if (rb) {
        // Gravity goes off once the turret has settled, so that only the spin moves it during the
        // sweep.
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({});
        rb->SetAngularVelocity(engine::Random::RangeInt(0, 2) == 0 ? rotationSpeed : -rotationSpeed);
    }
    Charged(true);
    if (SR_AttackZone) SR_AttackZone->SetEnabled(true);
    PlaySFX(Consts::Sfx::Electricity);
    co_await YieldInstructionCache::WaitForSeconds(kWarning);
    if (SR_AttackZone) SR_AttackZone->SetEnabled(false);
    co_await YieldInstructionCache::WaitForSeconds(kAfterWarning);
    for (int i = 0; i < shootingCount; ++i) {
        BeamOn(0.0f, kGroundAll);
        co_await YieldInstructionCache::WaitForSeconds(kBeamTime);
        BeamOff();
        co_await YieldInstructionCache::WaitForSeconds(kSweepPause);
    }
    BeamOff();
    Charged(false);
    if (rb) rb->SetAngularVelocity(0.0f);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);

    // The hover loop, which watches for the owner's death, has been off since the throw. A boss
    // that died meanwhile is noticed only here, after the sweep has run its course.
    if (OwnerDead()) {
        DeActive();
        co_return;
    }
    StartFollowing();
    shootingON = false;
}

// A rebound at 8 upward knocks the ground; one at exactly 6, or a body still moving down, does
// not.
void BlastTrap::OnCollisionEnter2D(const engine::Collision2D& /*c*/) {
    // Only a fast rebound knocks the ground; the slow ones of a settling turret do not.
    if (!rb || rb->velocity().y <= kKnockSpeed) return;
    GroundImpactBurst(Position2D().x);
    PlaySFX(Consts::Sfx::GroundHit1);
    Cam::Get().Shake(0.1f, 0.2f);
}

void BlastTrap::DeActive() {
    followingTheCharacter = false;
    shootingON = false;
    // Cleared only if the owner still points at this turret, so one registered later keeps its
    // link.
    if (SCRT_ParentCharacter && SCRT_ParentCharacter->SCRT_BlastTrap == this)
        SCRT_ParentCharacter->SCRT_BlastTrap = nullptr;
    if (COL_Attack) COL_Attack->SetEnabled(false);
    if (SR_AttackZone) SR_AttackZone->SetEnabled(false);
    AttackObject::DeActive();
}
