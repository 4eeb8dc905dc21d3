/*
 * Gives the gorilla its own set-up, entrance, decision loop and death. SetUp closes the getDamage
 * gate, and Motions raises the health, shows the speech, opens the gate and then calls Tick until
 * the boss's row is gone or out of hp. Tick chooses between punch, spin and slam, with
 * groundHitCount limiting the slams between two spins. During a spin the bounce methods count
 * ricochets and renew the push of its hits.
 */
#include "bosses/Enemy199.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/TextBubble.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;

namespace {
constexpr const char* kSpinState = "Figgan_MotionOfEnemy";
}  // namespace

const char* Enemy199::SpinState() const { return kSpinState; }

void Enemy199::SetUp(int weaponID) {
    // The base set-up runs first so that the values below replace what it set.
    Enemy101::SetUp(weaponID);
    ChangeCharacterAnimType(kAnimType);
    getDamage = false;
    const int n = unlockedCount;
    // Hidden level 10 with four pieces gives 70; with no pieces it stays at 50.
    spinAttackSpeed = static_cast<float>(HiddenLevelController::hiddenLevel * n) * 0.5f + 50.0f;
    // Unlike the first gorilla it grows with every bracers piece.
    characterScale = 1.7f + 0.1f * static_cast<float>(n);
    bool playerOnLeft = PlayerPos().x < tf->position().x;
    // A positive x scale faces left, so the sign turns the gorilla to the player while the size is
    // applied.
    tf->SetLocalScale({playerOnLeft ? characterScale : -characterScale, characterScale, 1.0f});
    ChangeSizeHitBoxCollider(arrayNumForAllObjectsInfo, characterScale * 0.8f);
}

engine::Routine Enemy199::Motions() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    BodyTrailSwtich(2.0f);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    currentOnTheFloorFlag = false;
    Appear();
    LookAtThePlayer(true);
    // The extra health is its health now, not a larger bar.
    SetHP(maxHP * (1.0f + 0.15f * static_cast<float>(HiddenLevelController::hiddenLevel)));
    if (RealTimeData::kindOfStage == Consts::Stage::HiddenBoss) co_await YieldInstructionCache::WaitForSeconds(0.5f);
    if (RB_IKList[0]) {
        engine::Vec2 at = RB_IKList[0]->transform()->position().xy() + engine::Vec2{-2.0f, 7.0f};
        TextBubble::Get().Show(at, SpeechLine(), 1.5f);
    }
    if (RealTimeData::kindOfStage == Consts::Stage::HiddenBoss) co_await YieldInstructionCache::WaitForSeconds(1.8f);
    // Outside the hidden boss stage both pauses are skipped, and the gate opens as soon as the
    // speech is shown.
    getDamage = true;
    entranceDone = true;

    for (;;) {
        const Enemy* row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        if (!Player::Alive()) {
            while (!Player::Alive()) co_await engine::NextFrame{};
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            // Read again because the row may have changed while the loop waited for the player.
            row = Row();
            if (!row || row->hp <= 0.0f) co_return;
        }
        lastMove = Tick();
        co_await YieldInstructionCache::WaitForSeconds(LoopDelay());
    }
}

AreaBoss::Move Enemy199::Tick() {
    // The farther it is off screen, the faster it runs: -80 gives speed 80, while -50 and above
    // give the normal speed. Set before the busy test so that it is refreshed during actions too.
    runningSpeed = isVisibleOnScreen.x < -50.0f ? static_cast<int>(-isVisibleOnScreen.x) : orgRunningSpeed;
    if (CheckAction("")) return Move::Busy;
    if (!Player::Alive()) return Move::None;
    LookAtThePlayer(true);
    if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, characterScale * 3.0f, 0.0f)) {
        motionCommander = 1;
        TypeOfEnemy::Attack();
        return Move::Attack;
    }
    if (engine::Random::RangeInt(0, 2) == 0) {
        ShowMotionOfEnemy();
        // A spin allows two new slams and starts the ricochet count afresh; a punch resets
        // neither.
        bounceCount = groundHitCount = 0;
        return Move::Spin;
    }
    if (groundHitCount <= 1) {
        HitTheGround();
        ++groundHitCount;
        return Move::GroundSlam;
    }
    // After two slams only a punch or a spin is left, so it may pass several ticks idle until the
    // spin roll succeeds.
    return Move::None;
}

void Enemy199::ShowMotionOfEnemy() {
    // Set by hand because the spin does not go through TypeOfEnemy::Attack.
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::specialMotion[0], static_cast<float>(HiddenLevelController::hiddenLevel) * 0.005f);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
}

void Enemy199::HitTheGround() {
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::attack[1], 0.0f);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
}

void Enemy199::BossDeath(AttackInfo& attackInfo) {
    GravityAtDeath();
    // Stopping the old routine first leaves one death routine running.
    StopCoroutine(CO_Die);
    CO_Die = StartCoroutine(IE_Die(attackInfo.force));
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, GetKindOfWeaponNumber(), attackInfo);
}

// Leaves short pauses between the start of the death, the weapon drop and the end, and hands the
// push of the last hit to HiddenDeathEnds.
engine::Routine Enemy199::IE_Die(engine::Vec2 forceVel) {
    HiddenDeathBegins();
    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    Play(Anim::idle[0], 1.0f);
    // Without a weapon component the ID falls back to 0.
    WeaponGetOrDrop("Enemy", false, 1, SCRT_WeaponAbility ? SCRT_WeaponAbility->weaponID : 0, -100);
    AttackZoneColOn(false, "BoxCol");
    Audio::Get().PlaySFX(Consts::Sfx::monsterDie1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    HiddenDeathEnds(forceVel);
}

void Enemy199::WallBounced(engine::Vec2 /*sparkAt*/) {
    // Hits after a ricochet push along the spin velocity held at this moment, not along the one
    // from before the bounce.
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = spinVelocity;
    ++bounceCount;
}

void Enemy199::FloorBounced(engine::Vec3 p, engine::Vec2 bone) {
    // Floor bounces add to the same bounceCount as wall bounces.
    WallBounced(bone);
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Generator& g = Generator::Get();
    // Only the x of the contact is used; the crack lies at height 0 and the particles start at 1.
    g.SpawnObj(Consts::Obj::GroundCrack, {p.x, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
    Cam::Get().Shake(0.1f, 1.5f);
}
