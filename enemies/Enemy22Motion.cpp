/*
 * Runs the snake's behaviour and draws its body through four coroutines that work side by side.
 * Motions surfaces the snake and then asks Tick for a decision every kTick seconds, while
 * RefreshPosition reports its place to the registry and IE_Update bends the segments on each
 * physics step. IE_LED only swaps sprites. They meet in shared fields: RefreshPosition writes
 * isVisibleOnScreen, which Tick and ShootingMotion read, and shootingMotion blocks new decisions
 * and holds the aim during a spit.
 */
#include <algorithm>
#include <cmath>

#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy22.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
// Used as the registry height during the burrow clip, far enough down that distance searches do
// not reach the snake.
constexpr float kUnder = -99999.0f;
// Body curve: the tail starts this far under the ground; the segments spread along the neck.
constexpr float kTailDepth = 1.2f;
// IE_Shooting multiplies this by 1.2, so the aimed part of the launch speed is 24.
constexpr float kSpitSpeed = 20.0f;

// Quadratic curve from a at t = 0 to c at t = 1. b only pulls the curve and is not passed through
// in general: at t = 0.5 the weights are 0.25, 0.5 and 0.25.
engine::Vec2 Bezier(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float t) {
    float u = 1.0f - t;
    return a * (u * u) + b * (2.0f * u * t) + c * (t * t);
}
}  // namespace

// Ends when health runs out, while IE_Update goes on, so the body is still placed during the death
// sequence.
engine::Routine Enemy22::Motions() {
    BurrowAndAppear(0.7f);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    TypeOfEnemy::LookAtThePlayer(true);
    while (hp > 0.0f) {
        lastMove = Tick();
        co_await YieldInstructionCache::WaitForSeconds(kTick);
    }
}

Enemy22::Move Enemy22::Tick() {
    if (freezingTime > 0.0f) {
        // Takes off a fixed kTick, so the stun is right only if Tick runs once per kTick. A stun
        // of 0.25 blocks three ticks: 0.15, 0.05, then -0.05.
        freezingTime -= kTick;
        return Move::Stunned;
    }
    // This test has to come before the animator is switched off below, or a running clip would
    // freeze halfway.
    if (CheckAction("") || shootingMotion == 1) return Move::Busy;
    TypeOfEnemy::LookAtThePlayer(true);
    // The pose holds while it waits; every action switches the animator on again.
    if (at) at->SetEnabled(false);
    if (static_cast<float>(engine::Time::time) < allowAttackTime || !Player::Alive()) return Move::Resting;
    // Too far off screen to fight, so it dives to come up near the player again.
    if (isVisibleOnScreen.x <= -2.0f) {
        BurrowAndAppear(0.0f);
        return Move::Dive;
    }
    if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, -2.0f)) {
        // In reach, 0 dives, 1 and 2 spit, 3 to 6 bite, and higher draws let the tick pass, which
        // leaves gaps between attacks.
        int r = Random::RangeInt(0, 10);
        if (r == 0) {
            BurrowAndAppear(0.0f);
            return Move::Dive;
        }
        if (r <= 2) {
            ShootingMotion();
            return Move::Spit;
        }
        if (r <= 6) {
            Attack();
            return Move::Bite;
        }
        return Move::None;
    }
    // Out of reach there is no bite: 0 dives, 1 and 2 spit, the rest wait for the next tick.
    int r = Random::RangeInt(0, 5);
    if (r == 0) {
        BurrowAndAppear(0.0f);
        return Move::Dive;
    }
    if (r <= 2) {
        ShootingMotion();
        return Move::Spit;
    }
    return Move::None;
}

engine::Routine Enemy22::RefreshPosition() {
    for (;;) {
        engine::Vec3 p = tf->position();
        // Above ground the registry gets a point 2 units over the root, while the screen test uses
        // the root itself.
        engine::Vec2 at2 = UnderGround() ? engine::Vec2{p.x, kUnder} : engine::Vec2{p.x, p.y + 2.0f};
        if (Enemy* row = Row()) row->pos = at2;
        isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(UnderGround() ? at2 : p.xy());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine Enemy22::IE_Update() {
    for (;;) {
        const Enemy* row = Row();
        // Zero health is not enough to stop here; the loop runs until the row is gone or its
        // health has dropped to -1000.
        if (!row || row->hp <= -1000.0f) co_return;
        // During a spit the look point and the sway stand still, but the segments still follow the
        // clip's bones.
        if (shootingMotion == 0) HeadLookAtThePlayer();
        PlaceSegments();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Swings the sway height between 1 and 20 and lets the look point trail the player. Each step
// covers a share of the remaining gap, so the ends are only approached and the direction turns at
// 19.5 and 1.00001. With a step of 0.02 and speed 5, a height of 10 rises to 10.2, while on the
// way down 20 drops to 18.67.
void Enemy22::HeadLookAtThePlayer() {
    const float step = engine::Time::fixedDeltaTime;
    float& h = TF_LookAtPointPosY;
    if (TF_LookAtPointPosYswt) {
        h += (20.0f - h) * std::clamp(step * lookAtSpeed * 0.2f, 0.0f, 1.0f);
        if (h > 19.5f) TF_LookAtPointPosYswt = false;
    } else {
        h += (1.0f - h) * std::clamp(step * lookAtSpeed * 0.7f, 0.0f, 1.0f);
        if (h < 1.00001f) TF_LookAtPointPosYswt = true;
    }
    // A new speed for each step makes the sway uneven; it takes effect on the next call.
    lookAtSpeed = Random::RangeFloat(2.0f, 6.0f);
    Player& player = Player::Get();
    if (TF_LookAtPointIK) {
        engine::Transform* c = player.TF_CenterBone ? player.TF_CenterBone : player.transform();
        engine::Vec3 now = TF_LookAtPointIK->position();
        TF_LookAtPointIK->SetPosition(now + (c->position() - now) * std::clamp(step * 5.0f, 0.0f, 1.0f));
    }
    if (TF_LookAtPoint) TF_LookAtPoint->SetLocalPosition({0.0f, h, 0.0f});
}

void Enemy22::PlaceSegments() {
    if (!TF_SnakeHead || !TF_CenterBone) return;
    // The body hangs from the rig's body bone (moved by the clips) down into the ground; the head
    // leans toward the point that follows the player, the neck sways with the sway point.
    const engine::Vec2 base = tf->position().xy() - engine::Vec2{0.0f, kTailDepth};
    const engine::Vec2 head = TF_CenterBone->position().xy();
    // Sway height 20 shifts the bend 0.3 to the right, height 1 shifts it 0.27 to the left.
    float sway = (TF_LookAtPointPosY - 10.0f) * 0.03f;
    engine::Vec2 bend{base.x + sway, base.y + (head.y - base.y) * 0.75f};
    engine::Vec2 look = TF_LookAtPointIK ? TF_LookAtPointIK->position().xy() : head;
    for (int i = 0; i < kSegments; ++i) {
        // The head sits at t = 1 and the last segment at 1/6, so no segment lies on the buried
        // base point itself.
        float t = 1.0f - static_cast<float>(i) / static_cast<float>(kSegments);
        engine::Vec2 p = Bezier(base, bend, head, t);
        engine::Vec2 q = Bezier(base, bend, head, std::max(0.0f, t - 0.05f));
        engine::SpriteRenderer* sr = SR_Bodies[static_cast<size_t>(i)];
        engine::Transform* s = sr->transform();
        s->SetPosition({p.x, p.y, 0.0f});
        // The head points at the look point; the others follow the curve, using a point slightly
        // nearer the tail to find its direction.
        engine::Vec2 dir = i == 0 ? look - p : p - q;
        s->SetRotation(Calc::FindAngleFromVelocity(dir) - 90.0f);
        // What is under the floor line is not drawn.
        sr->SetEnabled(p.y > -0.2f);
    }
}

// One lit segment runs from tail to head and wraps round, a full pass taking six steps of 0.07 or
// about 0.42 seconds. Adding 2 to the sprite index picks the lit twin of head or body.
engine::Routine Enemy22::IE_LED() {
    int lit = kSegments - 1;
    for (;;) {
        for (int i = 0; i < kSegments; ++i) {
            int kind = i == 0 ? 0 : 1;
            if (i == lit) kind += 2;
            SR_Bodies[static_cast<size_t>(i)]->sprite = SPR_Body[static_cast<size_t>(kind)];
        }
        lit = lit == 0 ? kSegments - 1 : lit - 1;
        co_await YieldInstructionCache::WaitForSeconds(0.07f);
    }
}

void Enemy22::ShootingMotion() {
    if (shootingMotion == 1 || !Player::Alive() || isVisibleOnScreen.x < 2.0f) return;
    shootingMotion = 1;
    // Damaged clears shootingMotion but leaves the old coroutine waiting. If it were not stopped,
    // it would clear the flag in the middle of the new spit.
    StopCoroutine(CO_Shooting);
    CO_Shooting = StartCoroutine(IE_Shooting());
}

engine::Routine Enemy22::IE_Shooting() {
    attackingNow = true;
    if (at) at->SetEnabled(true);
    AttackZoneController("CircleCol", 0.7f, 0.0f, 0.0f, "Default");
    Play(Anim::specialMotion[0], 0.0f);
    SlowMotionControl(0.5f - 0.01f * static_cast<float>(difficultyLevel));
    Player& player = Player::Get();
    if (TF_SnakeHead) {
        engine::Transform* c = player.TF_CenterBone ? player.TF_CenterBone : player.transform();
        engine::Vec2 to = c->position().xy() - TF_SnakeHead->position().xy();
        float dist = to.magnitude();
        // A target on top of the head has no direction, so the shot goes straight up instead of
        // dividing by almost zero.
        engine::Vec2 d = dist > 1e-5f ? to * (1.0f / dist) : engine::Vec2{0.0f, 1.0f};
        // Lobbed: the added height makes up for the ball's fall.
        shootingVelocity = {1.2f * kSpitSpeed * d.x, 1.2f * kSpitSpeed * d.y + dist};
    }
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    shootingMotion = 0;
}

// Uses the velocity stored when the spit began but the head's present position, so a player who
// moves in between can get out of the line.
void Enemy22::Shooting0() {
    if (TF_SnakeHead) {
        Generator::Get().SpawnObj(Consts::Obj::SmallLightningBall, TF_SnakeHead->position().xy(),
                                  {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), lightningBallPower,
                                   shootingVelocity.x, shootingVelocity.y, 100.0f, lightningBallStunTime, -2.0f});
    }
    Audio::Get().PlaySFX(Consts::Sfx::LaserCharging1, 1.0f, 1.0f, 0.4f, transform()->position().xy());
}
