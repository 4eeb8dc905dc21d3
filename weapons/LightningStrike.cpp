/*
 * Runs a strike through its animator: AddAnimator gives the copy a controller, SetStrike fills its
 * attack record and tags, and the clip calls back through the event table. Within this code only
 * those events switch the collider, so the clip's timing decides when the strike can hit.
 */
#include "weapons/LightningStrike.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

void LightningStrike::StrikeColOn() {
    if (col) col->SetEnabled(true);
}

void LightningStrike::StrikeColOff() {
    if (col) col->SetEnabled(false);
}

// The collider goes off as well as the object, so a copy switched on again does not start with a
// live collider.
void LightningStrike::EndStrike() {
    if (col) col->SetEnabled(false);
    go->SetActive(false);
}

void LightningStrike::PlaySound(int number) { PlaySFX(number, 0.9f, 1.1f); }

const engine::AnimEventTable& LightningStrike::Table() {
    static const auto table = engine::AnimEventTable::Of<LightningStrike>(
        {
            {"StrikeColOn", &LightningStrike::StrikeColOn},
            {"StrikeColOff", &LightningStrike::StrikeColOff},
            {"EndStrike", &LightningStrike::EndStrike},
            {"PlaySound", &LightningStrike::PlaySound},
        },
        "LightningStrike");
    return table;
}

const engine::AnimEventTable& LightningStrike::animEventTable() const { return Table(); }

void LightningStrike::AddAnimator(std::string_view controllerName) {
    // A second call keeps the first animator and its controller, whatever name it brings.
    if (at) return;
    at = go->AddComponent<engine::Animator>();
    at->SetController(FighterContent::Library().FindController(controllerName));
}

void LightningStrike::SetStrike(int layer, float owner, float power, int zoneType, float chance, float time) {
    SetAttackLayer(layer);
    SetOwner(static_cast<int>(owner));
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->weaponID = 0;
        SCRT_AttackInfo->power = static_cast<int>(power);
        SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
    }
    // Has to come before the tag is copied below, since this call sets the zone tag.
    SetZoneType(zoneType, time, chance);
    // The copy carries the zone tag too, wherever its collider sits.
    if (col && col->gameObject() != go) go->SetTag(col->gameObject()->tag());
}
