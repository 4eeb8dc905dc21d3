/*
 * Moves one released pet through its run: Init takes the dock, owner, mode and power and starts a
 * coroutine that warns, discharges, flies home and hands the pet back to its ring. The throw run
 * first picks points through SetPos, where pets keep apart by sharing the ring's list of targets.
 * A discharge is two coroutines started together, one for damage and one for the flash, which
 * agree on a 0.15 s wind-up. The ring counts the pets that are out, so a homecoming has to go
 * through Dock to lower that count.
 */
#include "bosses/ElectricPet.hpp"

#include <algorithm>

#include "bosses/ElectricPetController.hpp"
#include "bosses/Enemy105.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

using engine::Vec2;

namespace {
enum Slot { kRun = 0, kDischarge = 1, kFlash = 2 };
// Bounded redraws: a crowded list must not hang the pet.
constexpr int kMaxDraws = 200;
}  // namespace

void ElectricPet::Awake() {
    AttackObject::Awake();
    if (!SCRT_AttackInfo) SCRT_AttackInfo = gameObject()->AddComponent<AttackInfo>();
    if (IMG_CircleAttackZone) return;
    IMG_CircleAttackZone = AddLook("CircleAttackZone", "electric_pet_warning", 14, false);
    PS_ElectricCircle = AddLook("ElectricCircle", "electric_pet_discharge", 16);
    PS_ElectricCircle->SetEnabled(false);
    CopyPicture("electric_pet", "Effect");
}

// A higher enemySpeedTimeByLevel shortens the wait: at 0.1, each of the throw's three waits per
// point takes 0.4 s instead of 0.5 s.
float ElectricPet::WarningTime() { return 0.5f - RealTimeData::enemySpeedTimeByLevel; }

void ElectricPet::Init(engine::Transform* parentDock, std::vector<float> data) {
    // Pads a short list with zeros, so an absent mode reads as 0, the throw, and an absent power
    // as 0.
    data.resize(6, 0.0f);
    StopCo();
    Warning(false);
    if (PS_ElectricCircle) PS_ElectricCircle->SetEnabled(false);
    const auto& speeds = VariousInfo::electricPetMoveSpeedList;
    int level = std::clamp(HiddenLevelController::hiddenLevel, 0, static_cast<int>(speeds.size()) - 1);
    moveSpeed = speeds[static_cast<size_t>(level)];
    SetAttackLayer(12);
    SetOwner(static_cast<int>(data[0]));
    SetRecord(data[5], 2000, {}, SCRT_AttackInfo->basicHitSlowMotionTime);
    SCRT_AttackInfo->time = 0.5f;
    SCRT_AttackInfo->chance = 100.0f;
    attackRange = kAttackRange;
    TF_ParentDock = parentDock;
    parentDockNumber = std::clamp(static_cast<int>(data[1]), 0, ElectricPetController::kDocks - 1);
    // The chain is dock, dock holder, ring. A missing link leaves no controller, and OwnerDead
    // then answers true, so a throw ends without docking.
    engine::Transform* ring = parentDock && parentDock->parent() ? parentDock->parent()->parent() : nullptr;
    SCRT_ElectricPetController = ring ? ring->gameObject()->GetComponent<ElectricPetController>() : nullptr;
    TF_Target = Player::Get().TF_CenterBone;
    Spin(1000.0f);
    // A mode other than 0 or 1 starts no run and leaves the pet spinning where it is.
    const int mode = static_cast<int>(data[2]);
    if (mode == 0)
        MoveToThePlayerAndElectricCircleAttack(kThrowTargets);
    else if (mode == 1)
        StandingAttack();
}

void ElectricPet::Spin(float degreesPerSecond) {
    if (rb) rb->SetAngularVelocity(degreesPerSecond);
}

void ElectricPet::Warning(bool on) {
    if (!IMG_CircleAttackZone) return;
    IMG_CircleAttackZone->color.a = on ? 0.5f : 0.0f;
}

bool ElectricPet::OwnerDead() const {
    const Enemy105* owner = SCRT_ElectricPetController ? SCRT_ElectricPetController->SCRT_ParentCharacter : nullptr;
    return !owner || owner->hp <= 0.0f;
}

Vec2 ElectricPet::TargetPoint() const {
    if (TF_Target) return TF_Target->position().xy();
    return Player::Get().transform()->position().xy();
}

void ElectricPet::MoveToThePlayerAndElectricCircleAttack(int shootingCount) {
    StopCoroutine(co[kRun]);
    co[kRun] = StartCoroutine(IE_MoveToThePlayerAndElectricCircleAttack(shootingCount));
}

void ElectricPet::StandingAttack() {
    StopCoroutine(co[kRun]);
    co[kRun] = StartCoroutine(IE_StandingAttack());
}

void ElectricPet::ElectricCircleAttack() {
    StopCoroutine(co[kDischarge]);
    co[kDischarge] = StartCoroutine(IE_ElectricCircleAttack());
    StopCoroutine(co[kFlash]);
    co[kFlash] = StartCoroutine(IE_Flash());
}

Vec2 ElectricPet::SetPos() {
    ElectricPetController* ring = SCRT_ElectricPetController;
    const Vec2 centre = TargetPoint();
    Vec2 p = centre;
    // The pet of dock 0 clears the shared points and aims at the player himself; the others
    // scatter around him.
    if (ring && parentDockNumber == 0) {
        ring->ResetThrowredElectricPetPosList();
    } else if (ring) {
        // If no draw keeps its distance, the last one is used as it is, so a pet still gets a
        // target.
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            // The x range is relative to the player, but the height is a world height from 2 to
            // 17, wherever he stands.
            p = {centre.x + engine::Random::RangeFloat(-30.0f, 30.0f), engine::Random::RangeFloat(2.0f, 17.0f)};
            bool clear = true;
            // The pet's own last point is in the list too, so its second target also lands at
            // least 10 away from its first, unless dock 0 has cleared the list in between.
            for (int i = 0; i < ring->dockAmount && clear; ++i) {
                Vec2 other = ring->throwredElectricPetPosList[static_cast<size_t>(i)];
                if (other.x == ElectricPetController::kNoPoint && other.y == ElectricPetController::kNoPoint) continue;
                clear = (p - other).magnitude() >= kTargetSpacing;
            }
            if (clear) break;
        }
    }
    if (ring) ring->throwredElectricPetPosList[static_cast<size_t>(parentDockNumber)] = p;
    return p;
}

void ElectricPet::EaseToward(Vec2 p) {
    // Each step covers a fixed share of the distance left, so the pet slows as it nears. With a
    // step of 0.02 s and speed 4 the share is 0.08: from 10 away it moves 0.8. It closes in
    // without quite arriving, which is why the callers stop at a distance and not at the point
    // itself. The clamp prevents overshooting.
    float f = std::clamp(engine::Time::fixedDeltaTime * moveSpeed, 0.0f, 1.0f);
    Vec2 next = Position2D() + (p - Position2D()) * f;
    tf->SetPosition({next.x, next.y, 0.0f});
}

bool ElectricPet::NearDock() const {
    // No dock counts as near, which keeps the return loops from reading a null dock.
    return !TF_ParentDock || (Position2D() - TF_ParentDock->position().xy()).magnitude() < 3.0f;
}

void ElectricPet::Dock() {
    if (TF_ParentDock) tf->SetPosition(TF_ParentDock->position());
    // Draws the pet on the ring again and lowers shootingAmount, which the ring's attack is
    // waiting on.
    if (SCRT_ElectricPetController) SCRT_ElectricPetController->ReturnThrowingPet(parentDockNumber);
    DeActive();
}

engine::Routine ElectricPet::IE_MoveToThePlayerAndElectricCircleAttack(int shootingCount) {
    const float w = WarningTime();
    for (int i = 0; i < shootingCount; ++i) {
        targetPos = SetPos();
        while ((Position2D() - targetPos).magnitude() >= 1.0f) {
            EaseToward(targetPos);
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
        Warning(true);
        co_await YieldInstructionCache::WaitForSeconds(w);
        Spin(1500.0f);
        Warning(false);
        ElectricCircleAttack();
        // With w at 0.5 the two waits after the discharge starts last 1 s, longer than its 0.65 s
        // of wind-up and damage, so the pet stays put until it is over.
        co_await YieldInstructionCache::WaitForSeconds(w);
        Spin(300.0f);
        co_await YieldInstructionCache::WaitForSeconds(w);
    }
    if (OwnerDead()) {
        // Its boss is gone: it stays where it is and fades out of the fight.
        co_await YieldInstructionCache::WaitForSeconds(3.0f);
        // This exit skips Dock, so the ring's shootingAmount stays up until the ring's own Init
        // sets it to 0.
        DeActive();
        co_return;
    }
    // The dock turns with its ring, so the goal is read again every step.
    while (!NearDock()) {
        EaseToward(TF_ParentDock->position().xy());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    Dock();
}

engine::Routine ElectricPet::IE_StandingAttack() {
    Spin(1500.0f);
    Warning(true);
    co_await YieldInstructionCache::WaitForSeconds(WarningTime());
    Warning(false);
    ElectricCircleAttack();
    // Covers the 0.15 s wind-up and the 0.5 s of damage, so the pet does not fly off while it
    // discharges.
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    // The dock turns with its ring, so the goal is read again every step.
    while (!NearDock()) {
        EaseToward(TF_ParentDock->position().xy());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    Dock();
}

engine::Routine ElectricPet::IE_Flash() {
    if (!PS_ElectricCircle) co_return;
    PS_ElectricCircle->SetEnabled(true);
    for (float t = 0.0f; t < 0.15f + kDischargeTime; t += engine::Time::fixedDeltaTime) {
        // The scale flips between 0.85 and 1.0 every 0.04 s.
        float pulse = 0.85f + 0.15f * static_cast<float>(static_cast<int>(t / 0.04f) % 2);
        PS_ElectricCircle->transform()->SetLocalScale({pulse, pulse, 1.0f});
        PS_ElectricCircle->color.a = t < 0.15f ? 0.4f : 1.0f;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    PS_ElectricCircle->SetEnabled(false);
}

engine::Routine ElectricPet::IE_ElectricCircleAttack() {
    // Matches the dim part of IE_Flash, so the flash turns to full alpha as the damage begins.
    co_await YieldInstructionCache::WaitForSeconds(0.15f);
    PlaySFX(Consts::Sfx::Electricity);
    const float y = Position2D().y;
    if (y > -2.0f && y < 4.0f) {
        PlaySFX(Consts::Sfx::Explosion1);
        GroundImpactBurst(Position2D().x);
        Cam::Get().Shake(0.1f, 0.8f);
    }
    // The reach is tested on every physics step, so a player who comes in late is still hit. The
    // loop keeps no note of a landed hit; the tests on hp, defenseType and distance decide whether
    // a later step hits again.
    for (float elapsed = 0.0f; elapsed < kDischargeTime; elapsed += engine::Time::fixedDeltaTime) {
        Player& player = Player::Get();
        // A missing player only ends this step's test; the discharge goes on.
        if (TF_Target && player.hp > 0.0f && player.defenseType == DefenseType::normal) {
            Vec2 centre = TF_Target->position().xy();
            if ((Position2D() - centre).magnitude() < player.hitSize + attackRange) {
                // Measured from 1 below the pet, which tilts the push upward. A player 3 to the
                // right at the same height gives d = (3, 1) and a force of about (47.4, 15.8).
                Vec2 d = centre - (Position2D() - Vec2{0.0f, 1.0f});
                // A zero vector has no direction, so a player exactly on that point gets no push.
                SCRT_AttackInfo->force = d.magnitude() > 0.0f ? d.normalized() * kPush : Vec2{};
                player.Damaged(*SCRT_AttackInfo);
                Spawn(Consts::Obj::LightningStunEffect, centre, {SCRT_AttackInfo->time}, TF_Target);
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
