/*
 * Runs the big spider's decision loop, its landings and its gun. IE_Motions walks it in, then
 * calls Tick at the level's pace; Tick filters out frozen, busy and player-down states and leaves
 * the choice to Decide. Decide starts bites, special moves, jumps or volleys, and the volleys run
 * as their own routine with shootingMotion and attackingNow set until they finish. Meanwhile
 * another routine turns the gun every physics step, and each shot leaves along the barrel's real
 * direction at that moment. Slams and pounces end in Landed, which reads the current clip.
 */
#include <algorithm>
#include <cmath>

#include "bosses/Enemy110.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy21.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
bool InIdleOrRun(const engine::Animator* at) { return at && (at->IsName(Anim::idle[0]) || at->IsName(Anim::run[0])); }

// Clamps the level into the list, so with ten entries level 12 reads entry 9 and level -1 reads
// entry 0. The list must hold at least one entry.
template <typename List>
auto AtLevel(const List& list, int level) {
    return list[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

float Enemy21::LoopDelay() const { return AtLevel(VariousInfo::enemyLoopDelayList, difficultyLevel); }

engine::Routine Enemy21::IE_Motions(float loopDelay) {
    LookAtTheParent();
    // Taken from the spawn position before the next line moves the body to the right of the view.
    // Spawned at x = 40, it walks in and stops at 45 or just below.
    const float stopX = tf->position().x + 5.0f;
    tf->SetPosition({Cam::Get().transform()->position().x + Cam::Get().screenSize.x + 10.0f, 0.0f, 0.0f});
    co_await YieldInstructionCache::WaitForFixedUpdate;
    if (at) at->CrossFade(Anim::run[0], 0.1f);
    while (tf->position().x > stopX) co_await YieldInstructionCache::WaitForFixedUpdate;
    Play(Anim::throwing[0], 0.0f);
    // The walk-in is over, so from here on it can be hurt.
    defenseType = DefenseType::normal;

    while (hp > 0.0f) {
        lastMove = Tick();
        // Deciding stops for as long as the player is down. After the revive Decide is called
        // directly, so a move is chosen in this same pass.
        if (lastMove == Move::PlayerDown) {
            while (!Player::Alive()) co_await engine::NextFrame{};
            // Back from a revive: it comes back within reach of the view before it decides.
            MoveToNearScreenBorderLine();
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            // The waits above may outlast its health, and a dead mount must not decide again.
            if (hp <= 0.0f) co_return;
            lastMove = Decide();
        }
        // Covers a leap chosen by Tick as well as one chosen after a revive, which is why it
        // stands after both.
        if (lastMove == Move::LongJump) {
            // A crouch, the leap, and no decisions while it flies.
            Play(Anim::landing[0], 0.0f);
            co_await YieldInstructionCache::WaitForSeconds(0.2f);
            JumpToTheTarget(3, 60.0f, 2.0f, 3.0f, 0.7f, 0.8f);
            co_await YieldInstructionCache::WaitForSeconds(2.0f);
        }
        co_await YieldInstructionCache::WaitForSeconds(loopDelay);
    }
}

Enemy21::Move Enemy21::Tick() {
    if (freezingTime > 0.0f) {
        // One call takes off one loop pause, so the freeze lasts its proper time only when Tick
        // runs once per pause. It can run over by less than one pause.
        freezingTime -= LoopDelay();
        return Move::Stunned;
    }
    // Stands before the player check, so a running attack clip is left to finish even when the
    // player goes down.
    if (CheckActionForThisObject()) return Move::Busy;
    if (!Player::Alive()) return Move::PlayerDown;
    return Decide();
}

// Tries its rules in a fixed order, and each one that acts returns at once. The random rolls mean
// that a pass can go by with no attack although all other conditions hold; the later rules then
// keep it moving.
Enemy21::Move Enemy21::Decide() {
    if (connectStatus != BigMechSpiderStatus::Carrying || !RiderAlive()) return Move::Waiting;
    const bool firing = shootingMotion != 0;
    if (!firing) LookAtThePlayer(true);
    const bool grounded = SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag;
    const engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    const float y = tf->position().y;
    // From the floor it may bite at any time; in the air only above 4 units and while not falling
    // at 2 units per second or faster.
    if (Player::Alive() && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) &&
        (grounded || (y > 4.0f && v.y > -2.0f)) && Random::RangeInt(0, 5) == 0 && !attackingNow && !firing &&
        isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f) {
        Attack();
        return Move::Bite;
    }
    if (!attackingNow && !firing && isVisibleOnScreen.x > 0.0f) {
        // The slam starts at level 3 and is held back while the body still rises at 10 units per
        // second or more.
        if (difficultyLevel >= 3 && Random::RangeInt(0, 5) == 0 && Player::Alive() && v.y < 10.0f) {
            SpecialMotion(0);
            return Move::Slam;
        }
        // Allows no new shock bomb while one is active.
        if (Random::RangeInt(0, 2) == 0 &&
            Calc::CountTheActivatingObjects(Consts::Obj::ElectricShockCircleBullet) == 0) {
            ShootingMotion(Const_ElectricShockCircleBullet);
            return Move::ShockBombVolley;
        }
        if (Random::RangeInt(0, 5) == 0) {
            ShootingMotion(Const_SmallLightningBall);
            return Move::SmallBallVolley;
        }
    }
    // Keeps it from walking on air: the floor flag is cleared and the jump clip is entered near
    // its end.
    if (!grounded && InIdleOrRun(at)) {
        currentOnTheFloorFlag = false;
        Play(Anim::jumping[0], 0.9f);
        return Move::Airborne;
    }
    // On the floor both volleys get a second roll here, after missing the one above. If nothing
    // applies, the rules below still get their turn.
    if (grounded) {
        bool decided = false;
        Move m = GroundedRules(decided);
        if (decided) return m;
    }
    if (isVisibleOnScreen.x < -50.0f) {
        JumpToTheTarget(3, 1000.0f, 0.8f, 0.8f, 0.5f, 0.5f);
        return Move::CatchUpJump;
    }
    const bool free = !attackingNow && shootingMotion == 0;
    const engine::Vec3 player = Player::Get().transform()->position();
    const Enemy* row = Row();
    // A missing row gives a distance of 0, which rules out the long jump.
    const float d = row ? (player.xy() - row->pos).magnitude() : 0.0f;
    if (free && Player::Alive() && Random::RangeInt(0, 5) == 0 && d > 20.0f) return Move::LongJump;
    // Reacts only in the run clip: coming within 20 units turns the approach into a hop.
    if (free && Player::Alive() && std::fabs(tf->position().x - player.x) < 20.0f && at && at->IsName(Anim::run[0])) {
        JumpToTheTarget(3, 30.0f, 1.8f, 2.0f, 1.5f, 1.8f);
        return Move::CloseJump;
    }
    // A volley is fired standing, so a run that is still playing is faded to idle.
    if (shootingMotion != 0 && at && at->IsName(Anim::run[0])) {
        at->CrossFade(Anim::idle[0], 0.1f);
        return Move::StopToFire;
    }
    if (free && at && at->IsName(Anim::idle[0]) && Player::Alive()) {
        at->CrossFade(Anim::run[0], 0.1f);
        return Move::Run;
    }
    return Move::None;
}

// The flag tells a real decision from none, since the returned Move alone would not say whether
// the caller should go on.
Enemy21::Move Enemy21::GroundedRules(bool& decided) {
    decided = true;
    const bool free = !attackingNow && shootingMotion == 0;
    if (Random::RangeInt(0, 3) == 0 && free && isVisibleOnScreen.x > 0.0f &&
        Calc::CountTheActivatingObjects(Consts::Obj::ElectricShockCircleBullet) == 0) {
        ShootingMotion(Const_ElectricShockCircleBullet);
        return Move::ShockBombVolley;
    }
    if (Random::RangeInt(0, 5) == 0 && free && isVisibleOnScreen.x > 0.0f) {
        ShootingMotion(Const_SmallLightningBall);
        return Move::SmallBallVolley;
    }
    Player& player = Player::Get();
    if (difficultyLevel >= 5 && Player::Alive()) {
        // From level 5 on, a spider that is attacking or firing leaves here, before the pounce and
        // the jump.
        if (!free) {
            decided = false;
            return Move::None;
        }
        if (isVisibleOnScreen.x > 0.0f && Calc::IsLookingAtTheTarget(*tf, *player.transform()) &&
            std::fabs(player.transform()->position().x - tf->position().x) < 25.0f) {
            SpecialMotion(1);
            return Move::Pounce;
        }
    }
    const Enemy* row = Row();
    if (free && connectStatus == BigMechSpiderStatus::Carrying && Player::Alive() && row) {
        const engine::Vec2 p = player.transform()->position().xy();
        // Jumps only at a player more than 2 units above it. With a hitSize of 2 and an
        // attackRange.x of 6, the reach is 2 + 6 + 10 = 18 units.
        if ((p - row->pos).magnitude() < player.hitSize + attackRange.x + 10.0f && p.y > row->pos.y + 2.0f) {
            JumpToTheTarget(0, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            return Move::JumpAtPlayer;
        }
    }
    decided = false;
    return Move::None;
}

// The clip still playing tells which move has ended: clip 0 is the slam, clip 1 the pounce,
// anything else an ordinary landing. It must be tested before a landing clip replaces it.
void Enemy21::Landed() {
    const float x = tf->position().x;
    // Grows by 15 per level, so level 8 gives 30 + 120 = 150.
    const float lineSpeed = 30.0f + 15.0f * static_cast<float>(difficultyLevel);
    const engine::Vec2 from = TF_CenterBone ? TF_CenterBone->position().xy() : tf->position().xy();
    if (at && at->IsName(Anim::specialMotion[0])) {
        // The slam stops dead, whereas the pounce below keeps its speed and slides on.
        if (rb) rb->SetVelocity({0.0f, 0.0f});
        HeavyLanding(x);
        // The two lines start at the body's centre, with angles 20 degrees either side of 270.
        ShootLightningLineMovingMech(from, 290.0f, lineSpeed);
        ShootLightningLineMovingMech(from, 250.0f, lineSpeed);
        Cam::Get().Shake(0.1f, 1.5f);
    } else if (at && at->IsName(Anim::specialMotion[1])) {
        HeavyLanding(x);
        Cam::Get().Shake(0.1f, 1.5f);
        if (difficultyLevel >= 8) {
            ShootLightningLineMovingMech(from, 290.0f, lineSpeed);
            ShootLightningLineMovingMech(from, 250.0f, lineSpeed);
        }
    } else {
        // An ordinary landing halves the horizontal speed and frees the spider for its next
        // attack.
        if (rb) rb->SetVelocity({rb->velocity().x * 0.5f, 0.0f});
        Play(Anim::landing[0], 0.5f);
        Audio::Get().PlaySFX(Consts::Sfx::MechFootStep1, 1.0f, 1.1f, 0.0f, transform()->position().xy());
        Cam::Get().Shake(0.1f, 0.2f);
        attackingNow = false;
    }
    // Snaps to the floor last; the starting point of the lines was read before this and keeps the
    // height at touch-down.
    tf->SetPosition({x, 0.0f, 0.0f});
    Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {x, 0.0f});
}

void Enemy21::HeavyLanding(float x) {
    Play(Anim::landing[0], 0.0f);
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Generator& g = Generator::Get();
    g.SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
}

void Enemy21::ShootLightningLineMovingMech(engine::Vec2 shootPosition, float lineAngle, float moveSpeed) {
    const float power = 0.6f * static_cast<float>(AttackPower(1.0f, 1.5f));
    Generator::Get().SpawnObj(
        Consts::Obj::LightningLineMovingMech, shootPosition,
        {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), power, lineAngle, moveSpeed, 0.0f, 5.0f});
}

// Measures from straight ahead on either side by reversing the vector when facing left. A target
// 10 left and 10 up gives (10, -10), which is -45 degrees; when facing right, a target 10 right
// and 10 up gives 45.
void Enemy21::SetWeaponDestAngle(engine::Vec3 targetPos, float limitAngle) {
    if (!TF_ShootingGunRotator) return;
    const engine::Vec2 gun = TF_ShootingGunRotator->position().xy();
    const bool left = tf->localScale().x > 0.0f;
    const float a = Calc::FindAngleFromVelocity(left ? gun - targetPos.xy() : targetPos.xy() - gun);
    destAngle = std::clamp(a, -limitAngle, limitAngle);
}

float Enemy21::MuzzleAngle() const {
    // Without the gun parts the shot goes straight ahead: 180 degrees to the left, 0 to the right.
    if (!TF_ShootingPoint || !TF_ShootingGunRotator) return tf->localScale().x > 0.0f ? 180.0f : 0.0f;
    const engine::Vec2 d = TF_ShootingPoint->position().xy() - TF_ShootingGunRotator->position().xy();
    return Calc::VelocityToEulerAngle({d.x, d.y, 0.0f}).z;
}

// Turns the barrel a little each physics step, whether or not a volley is running. The aim
// therefore trails a moving player, and shots follow the barrel, not the wanted angle.
engine::Routine Enemy21::IE_ShootingGunRotation() {
    for (;;) {
        if (TF_ShootingGunRotator) {
            Player& player = Player::Get();
            const bool facingLeft = tf->localScale().x > 0.0f;
            engine::Vec3 target;
            if (Player::Alive() && connectStatus == BigMechSpiderStatus::Carrying &&
                Calc::IsLookingAtTheTarget(*tf, *player.transform())) {
                const engine::Vec3 p = player.transform()->position();
                // Aims 2 units above the player's position.
                target = {p.x, p.y + 2.0f, 0.0f};
            } else {
                const engine::Vec3 g = TF_ShootingGunRotator->position();
                // With nobody to aim at, a point ahead at the pivot's own height brings the barrel
                // back to level.
                target = {g.x + (facingLeft ? -10.0f : 10.0f) * characterScale, g.y, 0.0f};
            }
            SetWeaponDestAngle(target, 90.0f);
            // Under the mirror of a right-facing body a local turn shows the other way round.
            const float local = facingLeft ? destAngle : -destAngle;
            // The turning rate depends on hiddenLevel, not on difficultyLevel, and AtLevel keeps
            // the index inside the list.
            const float rate =
                AtLevel(VariousInfo::bigMechSpiderblasterRotationSpeedList, HiddenLevelController::hiddenLevel);
            TF_ShootingGunRotator->SetLocalRotation(engine::Mathf::LerpAngle(
                TF_ShootingGunRotator->localRotation(), local, engine::Time::fixedDeltaTime * rate));
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Refuses without touching the flags, so a refused volley blocks nothing. Otherwise both flags are
// set before the routine starts, and an older volley is stopped so that only one runs.
void Enemy21::ShootingMotion(int kind) {
    if (!Player::Alive() || connectStatus != BigMechSpiderStatus::Carrying) return;
    shootingMotion = 1;
    attackingNow = true;
    StopCoroutine(CO_Shooting);
    CO_Shooting = StartCoroutine(kind == Const_SmallLightningBall ? IE_ShootSmallLightningBalls()
                                                                  : IE_ShootElectricShockCircleBullet());
}

void Enemy21::ShowHideAttackZoneForShootingGun(bool swt) {
    if (SR_AttackZoneForShootingGun) SR_AttackZoneForShootingGun->SetEnabled(swt);
    if (AT_AttackZoneForShootingGun) {
        AT_AttackZoneForShootingGun->SetEnabled(swt);
        // Rewinds the warning on every show; without this it could resume where the last one was
        // switched off.
        if (swt) AT_AttackZoneForShootingGun->Play("AttackZoneShow", -1, 0.0f);
    }
}

float Enemy21::BallPower() { return 0.5f * static_cast<float>(AttackPower(1.0f, 1.5f)); }

// Reads the barrel's direction once and keeps it in angle, because the paired balls of a volley
// spread around it. The speed is 20 plus 3 per level, so 35 at level 5.
engine::Vec2 Enemy21::Shot() {
    angle = MuzzleAngle();
    Play(Anim::throwing[0], 0.0f);
    if (AT_ShootingGun) AT_ShootingGun->Play(Anim::bigMechSpider[0], -1, 0.0f);
    if (rb) {
        const engine::Vec2 v = rb->velocity();
        // Recoil takes a fifth of the horizontal speed and stops a fall, but leaves a rise as it
        // is.
        rb->SetVelocity({v.x * 0.8f, std::max(v.y, 0.0f)});
    }
    Audio::Get().PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f, 0.0f, transform()->position().xy());
    const engine::Vec3 dir = Calc::AngleToVelocity(angle);
    return engine::Vec2{dir.x, dir.y} * (20.0f + 3.0f * static_cast<float>(difficultyLevel));
}

void Enemy21::ShootSmallLightningBalls(int kind, engine::Vec2 shootVel) {
    if (!TF_ShootingPoint) return;
    (void)kind;
    Generator::Get().SpawnObj(Consts::Obj::SmallLightningBall, TF_ShootingPoint->position().xy(),
                              {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), BallPower(), shootVel.x,
                               shootVel.y, 100.0f, 0.2f, -1.0f});
}

void Enemy21::ShootElectricShockCircleBullet(engine::Vec2 shootVel) {
    if (!TF_ShootingPoint) return;
    // Levels below 4 get 1.5, the others twice that.
    const float bounceTime = difficultyLevel < 4 ? 1.5f : 3.0f;
    Generator::Get().SpawnObj(Consts::Obj::ElectricShockCircleBullet, TF_ShootingPoint->position().xy(),
                              {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), 0.0f, bounceTime, BallPower(),
                               shootVel.x, shootVel.y, 0.3f, 0.5f, 1.0f});
}

// Warns for half a second, then fires its shots 0.15 s apart, each one re-reading the barrel, so a
// volley can follow the player while it runs.
engine::Routine Enemy21::IE_ShootSmallLightningBalls() {
    ShowHideAttackZoneForShootingGun(true);
    if (at) at->CrossFade(Anim::idle[0], 0.1f);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    ShowHideAttackZoneForShootingGun(false);
    // Up to level 5 the random range is empty and the base is 2; at level 8 it is 2 plus
    // RangeInt(0, 3).
    shootingAmount = 2 + Random::RangeInt(0, std::max(0, difficultyLevel - 5));
    const float speed = 20.0f + 3.0f * static_cast<float>(difficultyLevel);
    for (int i = 0; i < shootingAmount; ++i) {
        const engine::Vec2 v = Shot();
        // Every second shot becomes a pair, 5 to 15 degrees to each side. With the barrel at 180,
        // draws of 10 and 7 send balls at 190 and 173. Shot still runs for these, as it supplies
        // angle and the recoil.
        if (i % 2 == 1) {
            for (float a : {angle + Random::RangeFloat(5.0f, 15.0f), angle - Random::RangeFloat(5.0f, 15.0f)}) {
                const engine::Vec3 d = Calc::AngleToVelocity(a);
                ShootSmallLightningBalls(Const_SmallLightningBall, engine::Vec2{d.x, d.y} * speed);
            }
        } else {
            ShootSmallLightningBalls(Const_SmallLightningBall, v);
        }
        co_await YieldInstructionCache::WaitForSeconds(0.15f);
    }
    // Both flags have to be cleared together; if either stayed set, Decide would go on treating
    // the spider as occupied.
    shootingMotion = 0;
    attackingNow = false;
}

// Gives the same half-second warning as the small balls but fires once, then frees the spider
// after the short recoil pause.
engine::Routine Enemy21::IE_ShootElectricShockCircleBullet() {
    ShowHideAttackZoneForShootingGun(true);
    if (at) at->CrossFade(Anim::idle[0], 0.1f);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    ShowHideAttackZoneForShootingGun(false);
    ShootElectricShockCircleBullet(Shot());
    co_await YieldInstructionCache::WaitForSeconds(0.15f);
    shootingMotion = 0;
    attackingNow = false;
}

engine::Routine Enemy21::IE_CenterRotation() {
    for (;;) {
        // At 5 degrees per physics step a full turn takes 72 steps.
        if (TF_CenterRotator) TF_CenterRotator->SetLocalRotation(TF_CenterRotator->localRotation() + 5.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine Enemy21::IE_LED() {
    for (;;) {
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        // The off phase is opaque black rather than transparent, so the lamp stays visible as a
        // dark spot for 0.05 s.
        if (SR_LED) SR_LED->color = {0.0f, 0.0f, 0.0f, 1.0f};
        co_await YieldInstructionCache::WaitForSeconds(0.05f);
        if (SR_LED) SR_LED->color = ledColor;
    }
}
