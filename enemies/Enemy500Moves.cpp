// The AI fighter's moves: the teleport, the blows, the swipe and the per-step wall check.
#include <algorithm>

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy500.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

namespace {
void Spawn(int kind, engine::Vec2 pos) { Generator::Get().SpawnObj(kind, pos); }
void Sfx(const engine::Component& from, int n, float low, float high) {
    Audio::Get().PlaySFX(n, low, high, 0.0f, from.transform()->position().xy());
}
constexpr std::array<const char*, 4> kBlows{"Figgan_FrontPunchR", "Figgan_FrontPunchL", "Figgan_FrontKickR",
                                            "Figgan_FrontKickL"};
}  // namespace

// The move is a jump in one step. The turn comes first, because LookAtTheTarget compares against
// the position before the jump.
void Enemy500::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    // No hit box during the jump; IE_FlashInvincibility turns it back on after a fixed step.
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    const float top = Cam::Get().screenSize.y - 1.0f;
    // At least 2, so that taking off 2 below never puts the fighter under the floor at 0. The
    // inner max keeps the clamp's bounds in order on a very low screen.
    touchedPos.y = std::clamp(touchedPos.y, 2.0f, std::max(2.0f, top));
    targetPos.y = std::clamp(targetPos.y, 2.0f, std::max(2.0f, top));
    Play("Figgan_Dash", 0.0f);
    BodyTrailSwtich(2.0f);
    LookAtTheTarget(touchedPos, targetPos);
    // The exact comparison works because only y was clamped; x still holds the constant as passed
    // in.
    if (targetPos.x == kNoPos) {
        const engine::Vec2 p{touchedPos.x, touchedPos.y - 2.0f};
        tf->SetPosition({p.x, p.y, 0.0f});
    } else {
        StandUpTheEnemyFront(targetPos);
        Attack();
    }
    // Drops a pending routine, so that the latest jump alone decides when the hit box returns.
    StopCoroutine(CO_FlashInvincibility);
    CO_FlashInvincibility = StartCoroutine(IE_FlashInvincibility());
}

void Enemy500::LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    const engine::Vec2 face = targetPos.x == kNoPos ? touchedPos : targetPos;
    const float x = tf->position().x;
    // A positive x scale faces left and a negative one right. At equal x the facing stays.
    if (x > face.x)
        tf->SetLocalScale({characterScale, characterScale, 1.0f});
    else if (x < face.x)
        tf->SetLocalScale({-characterScale, characterScale, 1.0f});
}

// Within attackRange.x the fighter keeps its x and only takes the target's height. Otherwise it
// stops on the near side: from x 0, a target at 20 with a gap of 5 puts it at 15.
void Enemy500::StandUpTheEnemyFront(engine::Vec2 targetCharacterPos) {
    float x = tf->position().x;
    if (engine::Vec2::Distance(tf->position().xy(), targetCharacterPos) >= attackRange.x) {
        const float gap = Player::Get().hitSize + attackRange.x;
        x = targetCharacterPos.x < x ? targetCharacterPos.x + gap : targetCharacterPos.x - gap;
    }
    const engine::Vec2 p{x, targetCharacterPos.y - 2.7f};
    tf->SetPosition({p.x, p.y, 0.0f});
}

engine::Routine Enemy500::IE_FlashInvincibility() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
}

void Enemy500::Attack() {
    if (attackingNow) return;
    attackingNow = true;
    // Drawn again until it differs from the last blow, so no blow comes twice in a row.
    int n = engine::Random::RangeInt(0, 4);
    while (n == currentAttackNumber) n = engine::Random::RangeInt(0, 4);
    currentAttackNumber = n;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(kBlows[static_cast<size_t>(n)], 0.0f);
}

void Enemy500::SwipeAttack() { BasicSwipeAttack(); }

// Only stores the velocity and starts the clip; ChangeVelocityForSwipeAttack puts the velocity on
// the body.
void Enemy500::BasicSwipeAttack() {
    attackingNow = true;
    ++swipes;
    engine::Vec2 dir;
    // Four swipes in five run close to level; the fifth may take any angle.
    if (engine::Random::RangeInt(0, 5) != 0) {
        dir = {engine::Random::RangeFloat(-1.0f, 1.0f), engine::Random::RangeFloat(-0.1f, 0.1f)};
    } else {
        dir = Calc::AngleToVelocity(engine::Random::RangeFloat(0.0f, 360.0f)).xy();
    }
    const float len = dir.magnitude();
    // A near-zero draw cannot be normalised and becomes a swipe on the spot. Otherwise (0.5, 0)
    // becomes (1, 0), and the speed is 100 whatever the draw.
    dir = len < 0.00001f ? engine::Vec2{0.0f, 0.0f} : dir * (1.0f / len);
    velocityForSwipeAttack = dir * 100.0f;
    LookingTowardsVelocity();
    Spawn(Consts::Obj::DustEffect3, TF_CenterBone ? TF_CenterBone->position().xy() : tf->position().xy());
    Play("Figgan_SwipeAttack", 0.0f);
    tf->SetLocalScale({velocityForSwipeAttack.x < 0.0f ? characterScale : -characterScale, characterScale, 1.0f});
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    Sfx(*this, Consts::Sfx::Woosh3, 1.0f, 1.0f);
}

void Enemy500::ChangeVelocityForSwipeAttack() {
    if (rb) rb->SetVelocity(velocityForSwipeAttack);
}

void Enemy500::CheckTheWall() {
    const float top = Cam::Get().screenSize.y;
    engine::Vec3 p = tf->position();
    engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    const float centreY = TF_CenterBone ? TF_CenterBone->position().y : p.y;
    const float centreX = TF_CenterBone ? TF_CenterBone->position().x : p.x;
    // Only a rising fighter is stopped, so one dropping in from the top edge passes freely.
    if (p.y > top - 2.0f * characterScale && v.y > 0.0f) {
        p.y = top - 3.0f;
        tf->SetPosition(p);
        // During a blow or swipe the height is held but the velocity is left alone. Otherwise the
        // fighter bounces down at half speed: 40 up becomes 20 down.
        if (!attackingNow) {
            v.y *= -0.5f;
            if (rb) rb->SetVelocity(v);
            Spawn(Consts::Obj::ExplosionEffect3, {centreX, top});
            Sfx(*this, Consts::Sfx::HitTheWall, 1.0f, 1.0f);
        }
    }
    const float left = LeftWall();
    const float right = RightWall();
    float wallX = 0.0f;
    // Past a wall the fighter is set 2 inside and sent back at 30, whatever its speed was; its
    // vertical speed is kept.
    if (p.x < left) {
        p.x = left + 2.0f;
        v.x = 30.0f;
        wallX = left + 2.0f;
    } else if (p.x > right) {
        p.x = right - 2.0f;
        v.x = -30.0f;
        wallX = right - 2.0f;
    } else {
        // Nothing is lost by leaving here, as the correction at the top has already been written.
        return;
    }
    tf->SetPosition(p);
    if (rb) rb->SetVelocity(v);
    Spawn(Consts::Obj::ExplosionEffect3, {wallX, centreY});
    Sfx(*this, Consts::Sfx::HitTheWall, 1.0f, 1.0f);
}

// Dust and footstep come with every landing, but the snap to the floor only when CanLandingMotion
// allows it. Horizontal speed is kept.
void Enemy500::Landed() {
    const float x = tf->position().x;
    if (CanLandingMotion()) {
        tf->SetPosition({x, 0.0f, 0.0f});
        if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
        // A blow cut by the landing clip never clears attackingNow, which would stall
        // every later decision; the blow plays on instead.
        if (!attackingNow) Play("Figgan_Landing", 0.0f);
    }
    Spawn(Consts::Obj::DustEffect1, {x, 0.0f});
    Sfx(*this, Consts::Sfx::FootStep, 0.9f, 1.1f);
}

bool Enemy500::TakesOff() const { return IsJumping() || IsFloatingInTheAirWithIdle(); }

void Enemy500::TookOff() {
    // As in Landed, a running blow keeps its clip so that attackingNow can still clear.
    if (!attackingNow) Play("Figgan_Jumping", 0.0f);
}
