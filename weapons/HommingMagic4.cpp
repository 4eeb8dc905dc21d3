/*
 * Turns a support ball's flight into a lightning shield for an enemy. Init keeps the shield's
 * seconds and launches the ball; FindTarget picks whom to fly to, and CheckHitTheEnemy spawns the
 * shield once that enemy is reached. Both work through foundEnemyArrayNumber, an index into the
 * shared enemy list, and both look the enemy up again instead of keeping a pointer to it.
 */
#include "weapons/HommingMagic4.hpp"

#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

namespace {
// The mech snake and the gorilla boss take no shield: a ball closest to one of them waits.
bool RefusesShield(const EnemySelecter& e) { return e.kindOfCharacter == 22 || e.kindOfCharacter == 101; }
}  // namespace

void HommingMagic4::Init(float angle, float moveSpeed, float time) {
    activeShieldTime = time;
    Launch(angle, moveSpeed, 1.0f);
}

void HommingMagic4::FindTarget() {
    foundEnemyArrayNumber = Calc::FindClosestEnemyNumberThePosition(Position2D(), -2.0f, DefenseType::normal);
    target = nullptr;
    if (foundEnemyArrayNumber == engine::kNone) return;
    const EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyArrayNumber)];
    // A refusing enemy is not replaced by the next nearest one: the ball is left without a target.
    if (!e || RefusesShield(*e)) {
        foundEnemyArrayNumber = engine::kNone;
        return;
    }
    target = e->transform();
}

void HommingMagic4::CheckHitTheEnemy() {
    if (!ReachedFoundEnemy()) return;
    EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyArrayNumber)];
    // The enemy may have gained another defense during the flight; the ball then neither shields
    // it nor ends here.
    if (!e || e->GetDefenseType() != DefenseType::normal) return;
    engine::Transform* centre = e->GetTF_CenterBone();
    if (!centre) centre = e->transform();
    // In the shield's data the 0 leaves its electric shock off and the second value is its
    // duration.
    Spawn(Consts::Obj::LightningShield, centre->position().xy(), {0.0f, activeShieldTime}, centre);
    if (rb) rb->SetVelocity({});
    DeActive();
}

void HommingMagic4::GroundEffects() {
    const float x = Position2D().x;
    PlaySFX(Consts::Sfx::Electricity_Short);
    PlaySFX(Consts::Sfx::HitTheWall);
    Spawn(Consts::Obj::DustEffect1, {x, 0.2f});
    Spawn(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Cam::Get().Shake(0.1f, 0.3f);
}
