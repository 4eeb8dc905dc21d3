/*
 * Supplies the separate steps of a hit on a mech, from knock-back to wreckage, as static functions
 * without state of their own. The caller passes the enemy and the hit to each step and chooses the
 * order. SlowMotionTime yields the value that Stopped and Feedback take, and a true result from
 * Stopped means the hit goes no further. CountKill and Wreck belong to a kill and do not check the
 * health themselves.
 */
#include "enemies/MechHit.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/ComboText.hpp"

void MechHit::WeaponKnock(TypeOfEnemy& e, const AttackInfo& attackInfo) {
    if (attackInfo.kindOfWeapon != 1000 || !e.rb) return;
    const float fx = attackInfo.force.x;
    // Replaces the velocity instead of adding to it. A sideways force of 30 becomes 15, while 20
    // stays 20; the vertical part is never reduced.
    e.rb->SetVelocity({std::fabs(fx) > 20.0f ? fx * 0.5f : fx, attackInfo.force.y});
}

float MechHit::SlowMotionTime(const AttackInfo& attackInfo) {
    // Each 1000 points of power add 0.2 seconds to the weapon's own time.
    return attackInfo.basicHitSlowMotionTime + static_cast<float>(attackInfo.power) * 0.0002f;
}

bool MechHit::Stopped(TypeOfEnemy& e, float slowMotion) {
    // The breaking hit gets the shake and hit-stop. Since the state is now brokenShield, further
    // hits end silently at the last test until the defence type changes again.
    if (e.defenseType == DefenseType::lightningShield) {
        e.defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        e.HitStop(slowMotion);
        return true;
    }
    return e.defenseType == DefenseType::brokenShield || e.defenseType == DefenseType::brokenArmor;
}

void MechHit::TakePower(TypeOfEnemy& e, const AttackInfo& attackInfo) {
    if (e.TF_CenterBone) {
        Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, e.TF_CenterBone->position().xy());
    }
    // Must come before SetHP, or the old health would be lost.
    e.lastHP = e.hp;
    e.SetHP(e.hp - static_cast<float>(attackInfo.power));
}

void MechHit::Feedback(TypeOfEnemy& e, const AttackInfo& attackInfo, float volume, float pitch, float slowMotion) {
    Audio::Get().HitSound(attackInfo.kindOfWeapon, e.transform()->position().xy());
    Audio::Get().PlaySFX(Consts::Sfx::MechBroken4, volume, pitch, 0.0f, e.transform()->position().xy());
    ComboText::Get().AddCombo();
    // Shows the hit's full power, even when less health than that was left.
    GM::Get().SpawnDamageText(e.tf->position().xy(), static_cast<float>(attackInfo.power), 1, -1);
    e.HitStop(slowMotion);
}

void MechHit::CountKill(TypeOfEnemy& e, const AttackInfo& attackInfo) {
    // Only area stages score, 100 per area number, so a kill in area 3 gives 300. The quest count
    // below runs in every stage, provided the enemy still has its registry row.
    if (RealTimeData::kindOfStage == Consts::Stage::Area) {
        ComboText::Get().AddScore(AllAreasInfo::areaNumber * 100);
    }
    if (const Enemy* row = e.Row())
        QuestManager::Get().FindTheQuest(row->objName, e.GetKindOfWeaponNumber(), attackInfo);
}

// Without a centre bone there is neither blast nor debris.
void MechHit::Wreck(TypeOfEnemy& e, const AttackInfo& attackInfo) {
    if (!e.TF_CenterBone) return;
    const engine::Vec2 c = e.TF_CenterBone->position().xy();
    Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect4, c);
    Generator::Get().SpawnObj(Consts::Obj::BrokenObjectsContainer, c,
                              {0.0f, 0.0f, e.tf->localScale().x, attackInfo.force.x, attackInfo.force.y});
}
