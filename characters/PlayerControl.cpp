// The player's drop-in, its per-step command loop, the teleports and the bounds of the view.
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/MechSideWallController.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"

namespace {

using Cmd = Consts::motionCommander;
// Follow-up commands that IE_Update writes to itself, to carry a move over to the next physics
// step.
constexpr int kArmedMove = 1001;
constexpr int kArmedMoveToEnemy = 1002;
constexpr int kSpear = 3;
constexpr int kStaff = 6;
constexpr float kBodyTrailWidth = 2.0f;

// Without a camera transform the view counts as centred on the origin.
engine::Vec2 CamPos() { return Cam::Get().tf ? Cam::Get().tf->position().xy() : engine::Vec2{}; }
engine::Vec2 ScreenSize() { return Cam::Get().screenSize; }

void Sfx(int number, float lo = 1.0f, float hi = 1.0f, float start = 0.0f) {
    Audio::Get().PlaySFX(number, lo, hi, start, Player::SoundAt());
}

}  // namespace

bool Player::StateIs(const char* state) const { return at && at->IsName(state); }

// Clears the velocity as well, so that no leftover speed carries the body away from the parking
// spot.
void Player::Park() {
    if (tf) tf->SetPosition({kParkedPos.x, kParkedPos.y, tf->position().z});
    if (rb) rb->SetVelocity({0.0f, 0.0f});
}

void Player::Spark(engine::Vec2 pos) {
    Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, pos);
    Sfx(Consts::Sfx::HitTheWall);
}

// In the two stages with their own start signal, waits for it and takes the start x from the mode;
// in other stages the fighter drops at x 0.
engine::Routine Player::IE_SpawnPlayer() {
    float x = 0.0f;
    int stage = RealTimeData::kindOfStage;
    if (stage == Consts::Stage::BattleShipAttack || stage == Consts::Stage::RaidBoss) {
        auto started = [stage] {
            if (stage == Consts::Stage::BattleShipAttack) return Mod_BattleShipAttack::Get().gameStart;
            return Mod_RaidBoss::Get().gameStart;
        };
        // The signal is read anew at each step. Parking again each time undoes whatever moved the
        // body in between.
        while (!started()) {
            Park();
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
        co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.3f, 0.8f));
        // IE_Update discards commands for this first half second of the drop.
        freezingTime = 0.5f;
        x = stage == Consts::Stage::BattleShipAttack ? Mod_BattleShipAttack::Get().playerStartPosX
                                                     : Mod_RaidBoss::Get().playerStartPosX;
    }
    // Starts at the view's top edge, which is above the limit in CheckTheWall: with a height of
    // 20, the first step brings y down to 17. The downward speed is kept, because only upward
    // motion bounces there.
    if (tf) tf->SetPosition({x, ScreenSize().y, tf->position().z});
    if (rb) rb->SetVelocity({0.0f, kDropInSpeed});
    defenseType = DefenseType::normal;
    // Started last, once position, velocity and defence are set for the loop's first pass.
    CO_Update = StartCoroutine(IE_Update());
}

// Handles at most one command per physics step and resets it to DoNothing before acting, so it
// does not repeat. Moves take two steps: the first arms, the second teleports. The loop ends when
// hp reaches 0.
engine::Routine Player::IE_Update() {
    while (hp > 0.0f) {
        if (freezingTime > 0.0f) {
            // Commands given while frozen are thrown away, not queued, but landings are still
            // handled. At a step of 0.02 s, a freeze of 0.5 lasts about 25 steps.
            freezingTime -= engine::Time::fixedDeltaTime;
            motionCommander = Cmd::DoNothing;
            LandingAndTakeOff();
        } else {
            TouchEvent& touch = TouchEvent::Get();
            engine::Vec2 release = touch.releaseWorldPos;
            switch (motionCommander) {
                case Cmd::DoJustMove:
                case Cmd::DoMoveToTheEnemyAndAttack:
                    if (motionCommander == Cmd::DoJustMove) ++justMoveCount;
                    // Armed one step ahead of the move: the hurt box is already off when it lands.
                    motionCommander = motionCommander == Cmd::DoJustMove ? kArmedMove : kArmedMoveToEnemy;
                    if (COL_HitBox) COL_HitBox->SetEnabled(false);
                    // The 0.04 s window is counted from this arming step, not from the teleport.
                    FlashInvincibility();
                    break;
                case Cmd::DoAttackImmediately:
                    motionCommander = Cmd::DoNothing;
                    // With no target given, the fighter turns toward the touched point.
                    LookAtTheTarget(release, {kNoTarget, 0.0f});
                    Attack();
                    break;
                case Cmd::DoSwipeAttack:
                    motionCommander = Cmd::DoNothing;
                    SwipeAttack();
                    break;
                case kArmedMove:
                    motionCommander = Cmd::DoNothing;
                    BodyTrailSwtich(kBodyTrailWidth);
                    PlayerMoveToThePosition(release, {kNoTarget, 0.0f});
                    if (at) at->Play("Figgan_Dash", -1, 0.0f);
                    AttackZoneColOn(false, "BoxCol");
                    // A plain move cancels a running attack; left set, the flag would make Attack
                    // drop the next tap.
                    attackingNow = false;
                    break;
                case kArmedMoveToEnemy: {
                    motionCommander = Cmd::DoNothing;
                    AttackZoneColOn(false, "BoxCol");
                    BodyTrailSwtich(kBodyTrailWidth);
                    int n = touch.currentEnemyNumber;
                    // A number outside the table turns the command into a plain teleport to the
                    // touched point, with no attack after it.
                    bool row = n >= 0 && n < AllObjectsInfo::ArrayLength;
                    engine::Vec2 target =
                        row ? AllObjectsInfo::enemy[static_cast<size_t>(n)].pos : engine::Vec2{kNoTarget, 0.0f};
                    PlayerMoveToThePosition(release, target);
                    break;
                }
                case Cmd::DoNothing: LandingAndTakeOff(); break;
                default: break;
            }
        }
        // Runs after the command and during a freeze too, so a teleport beyond the view is pulled
        // back within the same step.
        CheckTheWall();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// A swipe clip plays on through touchdown, and so does the special motion for kinds 0 to 4. Kinds
// from 5 up may break it off to land.
bool Player::CanLandingMotion() const {
    if (StateIs("Figgan_SwipeAttack")) return false;
    if (StateIs("Figgan_SpecialMotionZero") && GetKindOfWeaponNumber() <= 4) return false;
    return true;
}

// Compares the sensor with the remembered flag: sensor on with flag off is a landing, and the
// reverse is a take-off.
void Player::LandingAndTakeOff() {
    bool sensor = SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag;
    if (sensor && !currentOnTheFloorFlag) {
        // The first to accept ends the offer, and both set the floor flag themselves. Returning
        // also skips the take-off test, which would otherwise see the clip they just started.
        if (CanSwipeAttackGroundHitSkill() || CanCustomLandingMotion()) return;
        if (CanLandingMotion()) {
            SetPhysicsMaterial(0);
            currentOnTheFloorFlag = true;
            engine::Vec3 p = tf->position();
            // During an attack the body is neither snapped to the floor nor given the landing
            // clip, but dust, sound and shake still come.
            if (!attackingNow) {
                tf->SetPosition({p.x, 0.0f, p.z});
                if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
                if (at) at->Play("Figgan_Landing", -1, 0.0f);
            }
            Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {p.x, 0.0f});
            Sfx(Consts::Sfx::FootStep, 0.9f, 1.1f);
            Cam::Get().Shake(0.1f, 0.2f);
        }
    }
    // A dash past 87 percent counts as floating even on the floor. That clears the flag, so with
    // the sensor still on the next step treats it as a fresh landing.
    bool floating = (!sensor && StateIs("Figgan_Idle")) ||
                    (StateIs("Figgan_Dash") && at->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.87f);
    if ((!sensor && currentOnTheFloorFlag) || floating) {
        currentOnTheFloorFlag = false;
        if (!attackingNow && at) at->Play("Figgan_Jumping", -1, 0.0f);
    }
}

void Player::PlayerMoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    // Drops the old speed, so that a fall or launch does not continue from the new place.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (Calc::KindOfWeapon(grabingWeaponID) != kStaff && at) at->Play("Figgan_Dash", -1, 0.0f);
    // Must come before the teleport: afterwards the fighter stands at the touched x, and no side
    // would be left to turn to.
    LookAtTheTarget(touchedPos, targetPos);
    engine::Vec3 p = tf->position();
    if (targetPos.x == kNoTarget) {
        // Places the body 2 below the touch: touching (5, 6) puts it at (5, 4). A touch at y 1
        // gives -1, which the last step raises to 0.
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, p.z});
    } else {
        int n = TouchEvent::Get().currentEnemyNumber;
        float size =
            n >= 0 && n < AllObjectsInfo::ArrayLength ? AllObjectsInfo::enemy[static_cast<size_t>(n)].hitSize : 0.0f;
        StandUpTheEnemyFront(targetPos, size);
        Attack();
    }
    p = tf->position();
    if (p.y < 0.0f) tf->SetPosition({p.x, 0.0f, p.z});
}

// When both x values are equal the fighter keeps its facing.
void Player::LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    float x = targetPos.x == kNoTarget ? touchedPos.x : targetPos.x;
    float px = tf->position().x;
    if (px > x)
        Face(false);
    else if (x > px)
        Face(true);
}

// Keeps x if the target's near edge is within reach, else steps up on the side the fighter is
// already on. With an attackRange.x of 4, a size of 1 and a target at x 10, a fighter at x 0 moves
// to 5. The resulting y can fall below 0; PlayerMoveToThePosition corrects that.
void Player::StandUpTheEnemyFront(engine::Vec2 target, float size) {
    engine::Vec3 p = tf->position();
    float nearEdge = target.x < p.x ? target.x + size : target.x - size;
    float x = p.x;
    if (!(engine::Vec2::Distance(p.xy(), {nearEdge, target.y}) < attackRange.x)) {
        float reach = attackRange.x + size;
        x = p.x > target.x ? target.x + reach : target.x - reach;
    }
    tf->SetPosition({x, target.y - 2.7f, p.z});
}

// Holds the body inside the view, then inside the arena walls when they are active. Outside an
// attack, outward speed comes back halved: 10 becomes -5. During one, only the position is
// corrected and the velocity stays.
void Player::CheckTheWall() {
    engine::Vec3 p = tf->position();
    engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    engine::Vec2 centre = TF_CenterBone ? TF_CenterBone->position().xy() : p.xy();
    if (StateIs("Figgan_SpecialMotionZero") && GetKindOfWeaponNumber() == kSpear) {
        CheckTheWallForChargingSpinAttack();
    } else {
        engine::Vec2 s = ScreenSize();
        float top = s.y - 3.0f;
        if (p.y > top) {
            p.y = top;
            tf->SetPosition(p);
            if (!attackingNow && v.y > 0.0f) {
                v.y *= -0.5f;
                if (rb) rb->SetVelocity(v);
                Spark(centre);
            }
        }
        // With the camera at 0 and s.x at 30, the body may stand from -28 to 28.
        float camX = CamPos().x;
        float left = camX - s.x + 2.0f, right = camX + s.x - 2.0f;
        bool outLeft = p.x<left, outRight = p.x> right;
        if (outLeft || outRight) {
            p.x = outLeft ? left : right;
            tf->SetPosition(p);
            bool outward = outLeft ? v.x < 0.0f : v.x > 0.0f;
            if (!attackingNow && outward) {
                v.x *= -0.5f;
                if (rb) rb->SetVelocity(v);
                Spark(centre);
                if (currentOnTheFloorFlag && at) at->Play("Figgan_Damaged", -1, 0.0f);
            }
        }
    }
    const MechSideWallController& walls = MechSideWallController::Get();
    if (!walls.isActive) return;
    // Read again because the view's bounds, or the spin's, may just have moved the body.
    p = tf->position();
    bool outLeft = p.x<walls.leftX, outRight = p.x> walls.rightX;
    if (!outLeft && !outRight) return;
    // Puts the body 2 inside the wall and throws it back at a fixed speed, attack or not: with
    // leftX at -20, a body at -21 goes to -18 and flies right at 30.
    p.x = outLeft ? walls.leftX + 2.0f : walls.rightX - 2.0f;
    tf->SetPosition(p);
    if (rb) rb->SetVelocity({outLeft ? 30.0f : -30.0f, rb->velocity().y});
    Spark({p.x, centre.y});
}

// Follows the body's x but stays on the floor line, however high the fighter is. When hp runs out
// the shadow is moved far out of view.
engine::Routine Player::IE_DrawShadow() {
    while (hp > 0.0f) {
        if (TF_Shadow) TF_Shadow->SetPosition({tf->position().x, 0.0f, TF_Shadow->position().z});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    if (TF_Shadow) TF_Shadow->SetPosition({0.0f, 9999.0f, TF_Shadow->position().z});
}

void Player::FlashInvincibility() {
    // Without this stop, an earlier timer would switch the hurt box on too soon: for a second move
    // 0.03 s after the first, only 0.01 s would remain.
    StopCoroutine(CO_FlashInvincibility);
    CO_FlashInvincibility = StartCoroutine(IE_FlashInvincibility());
}

// Only switches the hurt box back on; the caller must have switched it off, as IE_Update does when
// it arms a move.
engine::Routine Player::IE_FlashInvincibility() {
    co_await YieldInstructionCache::WaitForSeconds(0.04f);
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
}
