/*
 * Carries the shield dive from its wind-up to its end. ShowMechShieldSpinAttack stores the
 * direction and plays the clip, whose event launches the boss along it and starts CO_CheckBounce.
 * That loop tests the screen's edges and the floor on each physics step for as long as the clip is
 * the current one. The last edge and the player's touch end the dive by switching to the jump
 * pose, which stops the loop; a landing leaves it directly. The direction and the rebound count
 * must be set before the clip's event, since the launch only uses them.
 */
#include <algorithm>
#include <cmath>

#include "bosses/Enemy108.hpp"
#include "bosses/MechShield.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;

namespace {
constexpr float kForceShare = 0.6f;
constexpr float kHopUp = 13.0f;
constexpr float kLastEdgeSpeed = 30.0f;
// Feet this near the floor stand on it.
constexpr float kFloorReach = 0.1f;

void Sfx(const engine::Component& from, int n, float low = 1.0f, float high = 1.0f) {
    Audio::Get().PlaySFX(n, low, high, 0.0f, from.transform()->position().xy());
}

// The direction normalised; a vector too short to point anywhere gives (0, 0).
engine::Vec2 Normalised(engine::Vec2 v) {
    const float m = v.magnitude();
    return m < 0.00001f ? engine::Vec2{} : v * (1.0f / m);
}
}  // namespace

AreaBoss::Move Enemy108::ShowMechShieldSpinAttack(const std::string& kind) {
    if (attackingNow || !Player::Alive()) return Move::None;
    attackingNow = true;
    motionCommander = 1;
    currentBounceCount = 0;
    LookAtThePlayer(true);
    const engine::Vec2 p = Player::Get().transform()->position().xy();
    const engine::Vec2 b = tf->position().xy();
    const float vx = rb ? rb->velocity().x : 0.0f;
    if (kind == "onTheGround" || kind == "towardPlayer") {
        sameAttackCount = 0;
        // The aim is 3 above the player's position: from (0, 3) in the air at a player at (10, 0)
        // it is level, (1, 0).
        dir = Normalised({p.x - b.x, p.y + 3.0f - b.y});
        // The direction is already fixed, so this hop shifts where the dive starts but does not
        // turn it.
        if (kind == "towardPlayer" && rb) rb->SetVelocity({vx * 0.2f, kHopUp});
    } else if (kind == "downAttack") {
        sameAttackCount = 1;
        dir = {0.0f, -1.0f};
        if (rb) rb->SetVelocity({vx * 0.2f, kHopUp});
    }
    // From the floor it never dives into the ground.
    if (Grounded() && dir.y < 0.1f) dir.y = 0.1f;
    Play(Anim::specialMotion[0], 0.0f);
    OrbPlay("MechShieldSpinAttack", 0.0f);
    const float s = tf->localScale().x > 0.0f ? 1.0f : -1.0f;
    // Mirroring x by the facing gives both sides the same angle: a level dive ahead is 180 + 180 =
    // 360, a straight drop -90 + 180 = 90.
    const float angle = std::atan2(dir.y, s * dir.x) * 180.0f / 3.14159265f + 180.0f;
    AttackZoneController("BoxCol", 15.0f, 1.0f, angle, "Default");
    // The value shrinks with the level: 0.3 at level 5.
    SlowMotionControl(0.4f - 0.02f * static_cast<float>(difficultyLevel));
    return Move::Special;
}

// The attack's force follows the velocity, so a rebound turns it as well: a dive at 80 pushes with
// 48. The moves that end a dive set the body directly and leave the force alone.
void Enemy108::SetVelocity(engine::Vec2 v) {
    if (rb) rb->SetVelocity(v);
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = v * kForceShare;
}

void Enemy108::VelocityForMechShieldSpinAttack() {
    SetVelocity(dir * mechShieldAttackMoveSpeed);
    // Two loops at once would each count rebounds and each handle the landing.
    StopCoroutine(CO_Bounce);
    CO_Bounce = StartCoroutine(CO_CheckBounce());
}

void Enemy108::Spark() {
    if (TF_CenterBone) {
        Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, TF_CenterBone->position().xy());
    }
}

engine::Routine Enemy108::CO_CheckBounce() {
    engine::Vec2 before = rb ? rb->velocity() : engine::Vec2{};
    co_await YieldInstructionCache::WaitForFixedUpdate;
    while (at && at->IsName(Anim::specialMotion[0]) && rb) {
        const engine::Vec2 p = tf->position().xy();
        const float cx = Cam::Get().transform()->position().x;
        const float w = Cam::Get().screenSize.x;
        const float vx = rb->velocity().x;
        // The edges lie at cx - w and cx + w. The test of the direction keeps one contact from
        // counting twice, since after a rebound the boss may still be past the edge while already
        // moving inwards.
        if (p.x < cx - w + characterScale && vx < 0.0f) {
            BounceWall();
            FaceLeft(false);
        } else if (p.x > cx + w - characterScale && vx > 0.0f) {
            BounceWall();
            FaceLeft(true);
        }
        // Read again because BounceWall may have changed it; in a corner the top then flips y on
        // the new x.
        const engine::Vec2 v = rb->velocity();
        const float top = Cam::Get().screenSize.y - 2.0f * characterScale;
        if (p.y > top && v.y > 0.0f) {
            // The top uses up none of the allowed rebounds.
            SetVelocity({v.x, -v.y});
            Spark();
            // Looks a hundredth of a second ahead, to catch the fall while its speed is still
            // known: at height 0.5 and falling at 80, 0.5 - 0.8 is below 0.
            Sfx(*this, Consts::Sfx::HitTheWall);
        } else if (p.y + 0.01f * v.y < 0.0f && v.y < 0.0f) {
            GroundHit(v);
            break;
        } else if (before.y < 0.0f && v.y > 0.5f * before.y && p.y < kFloorReach) {
            // The floor stopped a fall that the look-ahead above had not yet seen reach it.
            GroundHit(before);
            break;
        }
        // If the floor stops the body first, this is the only record of the impact speed. After a
        // fall at 60, any v.y above -30 close to the floor counts as stopped.
        before = v;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // Cut short (a stun, the clip's end): the orb's glow goes out too.
    if (SCRT_MechShield && SCRT_MechShield->at && SCRT_MechShield->at->IsName("MechShieldSpinAttack")) {
        OrbPlay("MechShieldIdle", 0.0f);
    }
    CO_Bounce = {};
}

// Takes the velocity from before the impact, since both the burst and the hop are worked out from
// it. The loop has tested rb before it calls this.
void Enemy108::GroundHit(engine::Vec2 v) {
    AttackZoneColOn(false, "BoxCol");
    Play(Anim::jumping[0], 0.0f);
    if (difficultyLevel >= kBurstLevel && v.y < -kBurstSpeed) {
        OrbPlay("MechShieldRelease", 1.0f);
        if (SCRT_MechShield) SCRT_MechShield->Shoot();
        Sfx(*this, Consts::Sfx::ArmorCrash, 1.2f, 1.4f);
    } else {
        OrbPlay("MechShieldRelease", 0.0f);
    }
    engine::Vec2 up{v.x * 0.1f, v.y * -0.4f};
    // Both limits matter: a fall at 80 would give 32 and is held to 25, one at 10 would give 4 and
    // is raised to 10.
    up.y = std::clamp(up.y, 10.0f, 25.0f);
    rb->SetVelocity(up);
    Spark();
    Sfx(*this, Consts::Sfx::Explosion1);
    const float x = tf->position().x;
    Generator& g = Generator::Get();
    g.SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Cam::Get().Shake(0.1f, 1.5f);
}

void Enemy108::EndDivePose() {
    AttackZoneColOn(false, "BoxCol");
    Play(Anim::jumping[0], 0.0f);
    OrbPlay("MechShieldRelease", 0.0f);
}

void Enemy108::BounceWall() {
    const engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    if (currentBounceCount < maxBounceCount) {
        ++currentBounceCount;
        SetVelocity({-v.x, v.y});
    } else {
        EndDivePose();
        engine::Vec2 out{v.x * -0.3f, v.y * 0.7f};
        // Only the sign of the reversed x survives: a dive into the left edge at -80 gives 24,
        // which becomes 30 to the right.
        if (out.x != 0.0f) out.x = std::copysign(kLastEdgeSpeed, out.x);
        if (rb) rb->SetVelocity(out);
    }
    Spark();
    Sfx(*this, Consts::Sfx::HitTheWall);
    Cam::Get().Shake(0.1f, 1.0f);
}

void Enemy108::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->tag() != "Player") return;
    // Contact outside the dive clip has no effect here.
    if (!at || !at->IsName(Anim::specialMotion[0])) return;
    // The touch frees the boss for its next move at once; the endings at an edge or on the floor
    // leave this flag as it is.
    attackingNow = false;
    EndDivePose();
    if (rb) rb->SetVelocity({rb->velocity().x * -0.1f, 12.0f});
    Sfx(*this, Consts::Sfx::HitTheWall);
}
