/*
 * Plays the mode's trap script. One long-running coroutine walks the current level's row of the
 * trap table, hands each trap number to a switch that fires it, then raises the level until the
 * last row, which repeats. A trap is either spawned at once or runs as its own coroutine beside
 * the script, so slow traps can overlap the next ones. They share the level, from which most
 * strengths and speeds are worked out. The box drop, the lightning volley and the homing ring copy
 * stopCount before waiting and give up when it has changed.
 */
#include <algorithm>

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "modes/Mod_BattleShipAttack.hpp"

namespace {

int Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data, engine::Transform* target = nullptr) {
    return Generator::Get().SpawnObj(kind, pos, data, target);
}
void Sfx(int n, float pitch) { Audio::Get().PlaySFX(n, pitch, pitch, 0.0f); }
float LeftWall() { return MechSideWallController::Get().leftX; }
float RightWall() { return MechSideWallController::Get().rightX; }
float ViewTop() { return Cam::Get().screenSize.y; }
// Without a ship or its centre, shots start from (0, 12), so the shooting traps still work.
engine::Vec2 Muzzle(const BattleShipController* ship) {
    return ship && ship->TF_Center ? ship->TF_Center->position().xy() : engine::Vec2{0.0f, 12.0f};
}

}  // namespace

// Stopping the old handle first keeps a single script loop running. The level is left as it is, so
// a restart goes on from the current one.
void Mod_BattleShipAttack::SpawnTraps() {
    ++trapStarts;
    StopCoroutine(co[3]);
    co[3] = StartCoroutine(IE_SpawnTraps());
}

void Mod_BattleShipAttack::ShowLevel() {
    if (CanvasList::Get().TXT_Score) CanvasList::Get().TXT_Score->text = "LEVEL " + std::to_string(level);
}

// A pass over level 1 takes 1 + 5 + 10 * 2 s for its three entries and 2.2 s after them, 28.2 s in
// all. A null table ends the routine before anything fires.
engine::Routine Mod_BattleShipAttack::IE_SpawnTraps() {
    ShowLevel();
    MechSideWallController::Get().MoveWall();
    if (SCRT_DangerZone) SCRT_DangerZone->Hide(0.2f);
    co_await YieldInstructionCache::WaitForSeconds(0.2f);
    while (trapSpawnProgress) {
        // Levels count from 1 and rows from 0: level 1 reads row 0, and anything above 10 reads
        // row 9.
        const TrapSpawnProgress& row = (*trapSpawnProgress)[static_cast<size_t>(std::clamp(level, 1, 10) - 1)];
        for (size_t p = 0; p < row.kind.size(); ++p) {
            // The amount is a float compared with a whole counter, so 10 fires ten times and a
            // fraction would round up.
            for (int i = 0; static_cast<float>(i) < row.amount[p]; ++i) {
                SpawnObject(row.kind[p]);
                co_await YieldInstructionCache::WaitForSeconds(row.delay[p]);
            }
        }
        // The new level counts at once, but its number is shown 2 s later.
        if (level < static_cast<int>(trapSpawnProgress->size())) ++level;
        co_await YieldInstructionCache::WaitForSeconds(2.0f);
        ShowLevel();
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
    }
}

// The upper argument is 12 at level 1, grows by one per level and stays at 17 from level 6 on, so
// higher trap numbers join as the level rises.
int Mod_BattleShipAttack::RandomTrapNumber(int level) { return engine::Random::RangeInt(10, std::min(level + 11, 17)); }

// 1000 must be replaced by a real trap number before the switch. Numbers without a case, such as
// the script's 9999, do nothing and leave just the delay of their entry.
void Mod_BattleShipAttack::SpawnObject(int num) {
    if (num == 1000) num = RandomTrapNumber(level);
    MechSideWallController& walls = MechSideWallController::Get();
    switch (num) {
        case 0: StartCoroutine(IE_SpawnUnknownBox(level == 1 ? 0 : 1)); break;
        case 1: StartCoroutine(IE_SpawnUnknownBox(1)); break;
        case 10: ShootMultipleSmallLightningBall(); break;
        case 11: GrenadeMachine(); break;
        // Started on the walls rather than on the mode, so the routine belongs to the walls'
        // object.
        case 12: walls.StartCoroutine(walls.IE_ShootTopGun(engine::Random::RangeInt(0, 2))); break;
        case 13:
        case 999: ShootMissile1(); break;
        case 14: ShootHommingMagic1(); break;
        case 15: walls.StartCoroutine(walls.IE_ShootBeam(1)); break;
        case 16: GeneralShootingMachine(0, (static_cast<float>(level) * 0.5f + 1.0f) * 50.0f); break;
        case 17: EnergyBlast(); break;
        default: break;
    }
}

// Drops 2 to 8 boxes, 0.1 s apart: no survivors still gives 2, and 12 give 8. Kind 0 gives every
// box content 0; any other kind gives content 1 unless the draw comes out as 0.
engine::Routine Mod_BattleShipAttack::IE_SpawnUnknownBox(int kind) {
    const int count = std::clamp(survivorCount, 2, 8);
    const int run = stopCount;
    for (int i = 0; i < count && run == stopCount; ++i) {
        const float x = engine::Random::RangeFloat(LeftWall() + 10.0f, RightWall() - 10.0f);
        const float content = kind != 0 && engine::Random::RangeInt(0, 5) != 0 ? 1.0f : 0.0f;
        Spawn(Consts::Obj::UnknownBox, {x, ViewTop() + 10.0f}, {content});
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
}

void Mod_BattleShipAttack::ShootMultipleSmallLightningBall() {
    co[4] = StartCoroutine(IE_ShootMultipleSmallLightningBall());
}

// Aims once, warns for 0.5 s, then fires five balls 0.2 s apart. The muzzle is read again for each
// ball, so the shots follow a moving ship while the base angle stays.
engine::Routine Mod_BattleShipAttack::IE_ShootMultipleSmallLightningBall() {
    BattleShipController* ship = SCRT_BattleShipController;
    const engine::Vec2 m = Muzzle(ship);
    TF_Target = Calc::FindTargetTransform(Calc::FindRandomCharacterNumber());
    // With no target the shot goes to a random point below the muzzle, up to 10 to either side.
    const engine::Vec2 t = TF_Target ? TF_Target->position().xy()
                                     : engine::Vec2{m.x + engine::Random::RangeFloat(-10.0f, 10.0f), m.y - 5.0f};
    anchorAngle = Calc::FindAngleBetweenTwoVectors(m, {t.x, t.y + 2.0f});
    // 75 at level 1, 300 at level 10.
    power = (static_cast<float>(level) * 0.5f + 1.0f) * 50.0f;
    if (ship) ship->ShowDangerLine(anchorAngle + 180);
    const engine::Vec2 d = Calc::AngleToVelocity(static_cast<float>(anchorAngle)).xy();
    if (SCRT_DangerZone) {
        SCRT_DangerZone->SetDangerPos(m, 0.8f, {d * 9.0f, d * 18.0f});
        SCRT_DangerZone->SetDangerPos(m + d * 27.0f, 0.8f, {d * 9.0f, d * 18.0f});
    }
    if (ship) ship->Charging(true);
    Sfx(Consts::Sfx::ElectricZap, 0.9f);
    // Taken before the wait, so that a stop during the warning also cancels the balls.
    const int run = stopCount;
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    for (int i = 0; i < 5; ++i) {
        if (run != stopCount) co_return;
        // The aim and power are the mode's: a newer volley's take over the balls still to come.
        const float speed = static_cast<float>(level) * 10.0f + 30.0f;
        const float a = static_cast<float>(anchorAngle + engine::Random::RangeInt(-20, 20));
        // The speed is 40 at level 1 and 130 at level 10; the angle strays from the aim by up to
        // 20 degrees.
        const engine::Vec2 v = Calc::AngleToVelocity(a).xy() * speed;
        Spawn(Consts::Obj::SmallLightningBall, Muzzle(ship), {17.0f, -999.0f, power, v.x, v.y, 100.0f, 1.0f, -1.0f});
        Sfx(Consts::Sfx::ShootMagic1, 0.8f);
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
    }
    if (ship) ship->Charging(false);
}

void Mod_BattleShipAttack::GrenadeMachine() {
    BattleShipController* ship = SCRT_BattleShipController;
    // The machine is placed at the first shooter, so without a ship or that shooter nothing is
    // spawned.
    if (!ship || ship->TF_ShooterList.empty() || !ship->TF_ShooterList[0]) return;
    Spawn(Consts::Obj::GrenadeMachine, ship->TF_ShooterList[0]->position().xy(),
          {(static_cast<float>(level) * 0.5f + 1.0f) * 200.0f}, ship->TF_Center);
}

void Mod_BattleShipAttack::ShootMissile1() {
    // A new call cuts off a series still running, so two series started here do not overlap.
    StopCoroutine(co[5]);
    co[5] = StartCoroutine(IE_ShootMissle1());
}

engine::Routine Mod_BattleShipAttack::IE_ShootMissle1() {
    TF_Temp = Calc::FindTargetTransform(Calc::FindRandomCharacterNumber());
    // The centre is fixed for the whole series: later missiles land around where the target stood
    // at the start.
    const float centre = TF_Temp ? TF_Temp->position().x : static_cast<float>(engine::Random::RangeInt(-10, 10));
    for (int i = 0;; ++i) {
        // Drawn afresh on every pass. From level 5 on the draw is at least 3, so three missiles
        // are certain and each further one needs a draw above i.
        const int bound = level == 3 || level == 4 ? 3 : engine::Random::RangeInt(3, level);
        if (i >= bound) break;
        float x = engine::Random::RangeFloat(centre - 10.0f, centre + 10.0f);
        // Keeps missiles 5 inside the walls: with the left wall at -20, an x of -18 becomes -15.
        if (x < LeftWall() + 5.0f)
            x = LeftWall() + 5.0f;
        else if (x > RightWall() - 5.0f)
            x = RightWall() - 5.0f;
        Spawn(Consts::Obj::Missile1, {x, -5.0f},
              {17.0f, -999.0f, 130.0f, (static_cast<float>(level) * 0.5f + 1.0f) * 300.0f});
        co_await YieldInstructionCache::WaitForSeconds(2.0f);
    }
}

void Mod_BattleShipAttack::ShootHommingMagic1() { co[6] = StartCoroutine(IE_ShootHommingMagic1()); }

engine::Routine Mod_BattleShipAttack::IE_ShootHommingMagic1() {
    BattleShipController* ship = SCRT_BattleShipController;
    // Turns the whole ring: with 20 the six shots leave at 20, 80, 140, 200, 260 and 320 degrees.
    addAngle = engine::Random::RangeInt(0, 60);
    if (ship) {
        ship->ShowDangerCircle(8);
        ship->Charging(true);
    }
    Sfx(Consts::Sfx::LaserCharging2, 1.0f);
    const int run = stopCount;
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    if (run != stopCount) co_return;
    engine::Transform* player = Player::Get().transform();
    for (int k = 0; k < 6; ++k) {
        Spawn(Consts::Obj::HommingMagic1, Muzzle(ship),
              {17.0f, -999.0f, static_cast<float>(addAngle + 60 * k), static_cast<float>(level) * 10.0f + 770.0f,
               static_cast<float>(level + 1) * 80.0f},
              player);
    }
    if (ship) ship->Charging(false);
}

void Mod_BattleShipAttack::GeneralShootingMachine(int kind, float turretPower) {
    const float x = engine::Random::RangeFloat(LeftWall() + 20.0f, RightWall() - 20.0f);
    // Kind 0 is kept at a height of 15 or more, other kinds at 5 or more.
    const float y = engine::Random::RangeFloat(kind == 0 ? 15.0f : 5.0f, ViewTop() - 5.0f);
    Spawn(Consts::Obj::GeneralShootingMachine, {x, y}, {static_cast<float>(kind), 17.0f, -999.0f, turretPower, 1.0f});
}

void Mod_BattleShipAttack::EnergyBlast() {
    const float x = engine::Random::RangeFloat(LeftWall() + 20.0f, RightWall() - 20.0f);
    const float lv = static_cast<float>(level);
    // The second value is 0.35 at level 1 and stops growing at 1.35 from level 5; the third keeps
    // rising with the level.
    Spawn(Consts::Obj::EnergyBlastGenerator, {x, 0.0f},
          {x, std::min(lv * 0.5f, 2.5f) * 0.5f + 0.1f, lv * 0.5f + 101.0f, 3.0f, 17.0f, -999.0f});
}
