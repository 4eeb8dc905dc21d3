/*
 * Flies a healing ball to a wounded enemy of the higher character numbers and raises its HP on
 * arrival. The search walks the whole enemy table and leaves its result in member fields, from
 * which FindTarget takes the index and transform. CheckHitTheEnemy tests the enemy again, since
 * its HP can change during the flight.
 */
#include "weapons/HommingMagic5.hpp"

#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

namespace {
// The upper bound is exclusive: 50 and 999 pass, 49 and 1000 do not.
bool HealableKind(int kind) { return kind >= 50 && kind < 1000; }
}  // namespace

void HommingMagic5::Init(float angle, float moveSpeed, float addHPAmount) {
    addHP = addHPAmount;
    // ScreenLimit returns this same field, so the target search and the ball's own limit stay
    // equal.
    screenMargin = -50.0f;
    Launch(angle, moveSpeed, 0.5f);
}

int HommingMagic5::FindClosestEnemyBossNumberThePosition(engine::Vec2 pos) {
    foundCharacterArrayNumber = engine::kNone;
    // The starting distance is also a cap: an enemy 999 or more away is not chosen.
    foundDistance = 999.0f;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        engine::Vec2 m = Calc::IsVisibleCharacterOnScreen(row.pos);
        if (!(m.x > screenMargin && m.y > screenMargin) || !(row.hp > 0.0f)) continue;
        const EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
        if (!e || !HealableKind(e->kindOfCharacter) || !(e->GetHP() < e->GetMaxHP())) continue;
        currentDistance = engine::Vec2::Distance(row.pos, pos);
        // The strict comparison keeps the lower index when two enemies are equally near.
        if (currentDistance < foundDistance) {
            foundDistance = currentDistance;
            foundCharacterArrayNumber = i;
        }
    }
    return foundCharacterArrayNumber;
}

void HommingMagic5::FindTarget() {
    foundEnemyArrayNumber = FindClosestEnemyBossNumberThePosition(Position2D());
    target = nullptr;
    if (foundEnemyArrayNumber == engine::kNone) return;
    if (const EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyArrayNumber)]) {
        target = e->transform();
    }
}

void HommingMagic5::CheckHitTheEnemy() {
    if (!ReachedFoundEnemy()) return;
    EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(foundEnemyArrayNumber)];
    if (e && HealableKind(e->kindOfCharacter) && e->GetHP() < e->GetMaxHP()) {
        if (rb) rb->SetVelocity({});
        e->IncreaseHP(addHP);
        PlaySFX(Consts::Sfx::Healing1);
        engine::Transform* centre = e->GetTF_CenterBone();
        Spawn(Consts::Obj::HealingEffect1, (centre ? centre : e->transform())->position().xy());
    }
    // The ball is used up on arrival even if the enemy no longer needs healing or its list entry
    // is empty.
    DeActive();
}

void HommingMagic5::GroundEffects() {
    const float x = Position2D().x;
    Spawn(Consts::Obj::DustEffect1, {x, 0.2f});
    Spawn(Consts::Obj::ExplosionParticle, {x, 1.0f});
}
