/*
 * Places the two arena walls, turns their top guns towards a target, and fires gun bursts and
 * cannon beams as timed routines. Each attack warns first with danger lines, marks and a charging
 * effect, waits, and then fires. The aiming loop sits in slot 1 of co, so StopCo and Init end it,
 * while bursts and beams are held in no slot and StopCo does not reach them. A burst follows the
 * muzzle as the aiming loop turns it. Strength grows with the level read from
 * Mod_BattleShipAttack.
 */
#include "modes/MechSideWallController.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"
#include "modes/Mod_BattleShipAttack.hpp"

namespace {
void Sfx(int n, float low, float high) { Audio::Get().PlaySFX(n, low, high, 0.0f); }
void Charge(engine::ParticleSystem* ps, bool on) {
    // Null is skipped, so callers can pass list elements unchecked.
    if (!ps) return;
    if (on)
        ps->Play();
    else
        ps->Stop();
}
void Mark(engine::Vec2 p, float time, engine::Vec2 a, engine::Vec2 b) {
    DangerZone::Get().SetDangerPos(p, time, {a, b});
}
}  // namespace

void MechSideWallController::Awake() { ClaimCurrent(); }

// Read afresh at each use, so a level that rises during a burst or a row of beams counts at once.
int MechSideWallController::ModeLevel() { return Mod_BattleShipAttack::Get().level; }

void MechSideWallController::Init(bool showWall, float defaultSideWallPosLeft, float defaultSideWallPosRight,
                                  float moveSpeed, float stopDistance) {
    isActive = showWall;
    defaultSideWallPosX = {defaultSideWallPosLeft, defaultSideWallPosRight};
    sideWallMoveSpeed = moveSpeed;
    sideWallStopDistance = stopDistance;
    leftX = defaultSideWallPosLeft;
    rightX = defaultSideWallPosRight;
    // Placed before it shows: the beams' bodies join the world where they stand.
    for (size_t i = 0; i < TF_SideWallList.size(); ++i) {
        if (TF_SideWallList[i]) TF_SideWallList[i]->SetPosition({defaultSideWallPosX[i], 0.0f, 0.0f});
    }
    if (GO_Container) GO_Container->SetActive(showWall);
    StopCo();
    // Every effect starts the run switched off, whichever burst or beam last turned it on.
    for (engine::ParticleSystem* ps : PS_ChargingEffectList) Charge(ps, false);
    for (engine::ParticleSystem* ps : PS_TopGunChargingEffectList) Charge(ps, false);
}

void MechSideWallController::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        // The slot gets an empty handle, so a later stop cannot act on the old routine.
        c = {};
    }
}

void MechSideWallController::MoveWall() {
    // Only one loop may run: a second one would turn each gun twice per step.
    StopCoroutine(co[1]);
    co[1] = StartCoroutine(IE_LookAtTheTarget());
}

// Has no exit of its own and runs until StopCo or the next MoveWall stops it. It waits on the
// fixed step because AimGun scales its turn by fixedDeltaTime.
engine::Routine MechSideWallController::IE_LookAtTheTarget() {
    while (true) {
        AimGun(0);
        AimGun(1);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void MechSideWallController::AimGun(int which) {
    engine::Transform* mount = TF_TopGunRotatorList[static_cast<size_t>(which)];
    if (!mount) return;
    engine::Vec2 m = mount->position().xy();
    // The target is looked up again on each call, so the gun can switch at any step. With no
    // target the mount keeps its last angle.
    TF_Target = Calc::FindTargetTransform(Calc::FindFarthestCharacterNumberThePosition(m, -999.0f));
    if (!TF_Target) return;
    targetPos = TF_Target->position().xy();
    // A gun never aims at a point closer than 25 in front of its mount.
    if (which == 0)
        targetPos.x = std::max(targetPos.x, m.x + 25.0f);
    else
        targetPos.x = std::min(targetPos.x, m.x - 25.0f);
    // The aim goes 2 above the target's position. A left gun at (-40, 15) with a target at (-38,
    // 3) has x raised to -15, so it aims along (25, -10) instead of almost straight down.
    anchorAngle = static_cast<float>(Calc::FindAngleBetweenTwoVectors(m, {targetPos.x, targetPos.y + 2.0f}));
    // The right gun's rest pose faces left: an aim of 180 degrees becomes 360, which is rotation
    // 0.
    if (which == 1) anchorAngle += 180.0f;
    // With a 0.02 s step this closes a tenth of the remaining angle, so the turn slows near the
    // target. LerpAngle takes the short way round, so angles past 360 do no harm. A world angle is
    // written as a local one, which needs an unrotated parent.
    mount->SetLocalRotation(
        engine::Mathf::LerpAngle(mount->localRotation(), anchorAngle, 5.0f * engine::Time::fixedDeltaTime));
}

void MechSideWallController::ShootTopGun(int which) { StartCoroutine(IE_ShootTopGun(which)); }

void MechSideWallController::ShootBeam(int count) { StartCoroutine(IE_ShootBeam(count)); }

engine::Routine MechSideWallController::IE_ShootTopGun(int which) {
    // Any value other than 1 means the left gun, which keeps the index in range.
    const size_t w = static_cast<size_t>(which == 1 ? 1 : 0);
    TF_TopGunShootPoint = TF_TopGunShootingPointList[w];
    if (!TF_TopGunShootPoint) co_return;
    if (SR_IMG_TopGunDangerLineList[w]) GM::Get().ShowDangerZone(SR_IMG_TopGunDangerLineList[w], 0.3f);
    {
        engine::Vec2 m = TF_TopGunShootPoint->position().xy();
        engine::Vec2 r = TF_TopGunShootPoint->right();
        // Each start with its two vectors gives points 9 apart along the barrel, so the second
        // mark starts at 27. They show the direction at the time of the warning; the gun may turn
        // before it fires.
        Mark(m, 0.8f, r * 9.0f, r * 18.0f);
        Mark(m + r * 27.0f, 0.8f, r * 9.0f, r * 18.0f);
    }
    Charge(PS_TopGunChargingEffectList[w], true);
    Sfx(Consts::Sfx::ElectricZap, 0.9f, 0.9f);
    co_await YieldInstructionCache::WaitForSeconds(0.7f);
    // Level 1 gives 60, level 5 gives 100 and level 10 gives 150.
    topGunPower = (static_cast<float>(ModeLevel()) * 0.2f + 1.0f) * 50.0f;
    for (int i = 0; i < ModeLevel(); ++i) {
        // Read again at every shot: the mount keeps turning, and a later burst takes the muzzle.
        const float s = static_cast<float>(ModeLevel()) * 10.0f + 30.0f;
        engine::Vec2 m = TF_TopGunShootPoint->position().xy();
        engine::Vec2 r = TF_TopGunShootPoint->right();
        // The muzzle direction is scaled by s, which is 40 at level 1 and 130 at level 10.
        Generator::Get().SpawnObj(Consts::Obj::SmallLightningBall, m,
                                  {17.0f, -999.0f, topGunPower, r.x * s, r.y * s, 100.0f, 1.0f, -1.0f});
        Sfx(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
    }
    // w belongs to this burst, unlike the shared muzzle pointer, so the right effect goes out even
    // if the other gun has started since.
    Charge(PS_TopGunChargingEffectList[w], false);
}

int MechSideWallController::ShootingLineNumberForBeam() {
    TF_Temp = Calc::FindTargetTransform(Calc::FindRandomCharacterNumber());
    if (!TF_Temp) return engine::Random::RangeInt(0, kBeamLines);
    float y = TF_Temp->position().y;
    // Heights of exactly 10 and exactly 3 both fall to the middle line.
    if (y > 10.0f) return 0;
    if (y < 3.0f) return 2;
    return 1;
}

engine::Routine MechSideWallController::IE_ShootBeam(int count) {
    for (int k = 0; k < count; ++k) {
        // The line is drawn anew for each beam and then held, so a fighter can leave it during the
        // warning.
        const size_t n = static_cast<size_t>(ShootingLineNumberForBeam());
        if (AttackInfo* a = SCRT_AttackInfoForBeamForMainCannonList[n]) {
            a->type = 1;
            a->kindOfWeapon = 5;
            a->weaponID = 0;
            // Set again for each beam before its collider goes live: 300 at level 1, 600 at level
            // 4.
            a->power = static_cast<int>((static_cast<float>(ModeLevel()) * 0.5f + 1.0f) * 200.0f);
            a->force = {30.0f, 0.0f};
            a->time = 1.0f;
            a->chance = 100.0f;
        }
        if (SR_IMG_MainCannonDangerLineList[n]) GM::Get().ShowDangerZone(SR_IMG_MainCannonDangerLineList[n], 0.3f);
        if (engine::Transform* start = TF_MainCannonShootingPointList[n]) {
            engine::Vec2 p = start->position().xy();
            const engine::Vec2 a{-9.0f, 0.0f}, b{-18.0f, 0.0f};
            // The starts are 27 apart, so with the vectors the points run every 9 from -3 to -75,
            // and the last mark closes the row at -84.
            Mark(p + engine::Vec2{-3.0f, 0.0f}, 1.8f, a, b);
            Mark(p + engine::Vec2{-30.0f, 0.0f}, 1.8f, a, b);
            Mark(p + engine::Vec2{-57.0f, 0.0f}, 1.8f, a, b);
            Mark(p + engine::Vec2{-84.0f, 0.0f}, 1.8f, {}, {});
        }
        Sfx(Consts::Sfx::LaserCharging1, 0.9f, 1.0f);
        Charge(PS_ChargingEffectList[n], true);
        Charge(PS_ChargingEffectList[n + 3], true);
        co_await YieldInstructionCache::WaitForSeconds(0.8f);
        if (AT_BeamForMainCannonList[n]) AT_BeamForMainCannonList[n]->Play("BeamForMainCannonShow", -1, 0.0f);
        // The collider is on just for the 0.5 s wait below, so the beam can hit between the show
        // and hide animations and not during the charge.
        if (COL_BeamForMainCannonList[n]) COL_BeamForMainCannonList[n]->SetEnabled(true);
        Cam::Get().Shake(0.1f, 1.2f);
        Sfx(Consts::Sfx::EnergyBlast, 1.1f, 1.2f);
        co_await YieldInstructionCache::WaitForSeconds(0.5f);
        if (COL_BeamForMainCannonList[n]) COL_BeamForMainCannonList[n]->SetEnabled(false);
        if (AT_BeamForMainCannonList[n]) AT_BeamForMainCannonList[n]->Play("BeamForMainCannonHide", -1, 0.0f);
        // No wait follows, so the next beam's warning starts at once: each beam takes 1.3 s and
        // three take 3.9 s.
        Charge(PS_ChargingEffectList[n], false);
        Charge(PS_ChargingEffectList[n + 3], false);
    }
}

// Kept for the walls closing in; nothing starts it during a run.
engine::Routine MechSideWallController::IE_MoveWall() {
    while (leftX + sideWallStopDistance < rightX) {
        leftX += sideWallMoveSpeed;
        rightX -= sideWallMoveSpeed;
        for (size_t i = 0; i < TF_SideWallList.size(); ++i) {
            if (TF_SideWallList[i]) TF_SideWallList[i]->SetPosition({i == 0 ? leftX : rightX, 0.0f, 0.0f});
        }
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
}
