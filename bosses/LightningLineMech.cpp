/*
 * Gives a line machine its parts on first wake, copies their pointers into its own fields, and
 * loads the attack record for each shot. Awake comes before Arm, which uses the record without a
 * check.
 */
#include "bosses/LightningLineMech.hpp"

#include "characters/AttackInfo.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

void LightningLineMech::Awake() {
    if (!go) go = gameObject();
    // Build must end with COL_AttackCol set, as that pointer alone tells a later wake that the
    // parts exist.
    if (!COL_AttackCol) Build();
    // Set before the base class wakes, so that it finds the trigger already in place.
    if (!col) col = COL_AttackCol;
    AttackObject::Awake();
    if (SCRT_AttackInfo) SCRT_AttackInfo->kindOfWeapon = 2000;
}

void LightningLineMech::OnDisable() {
    AttackObject::OnDisable();
    lineLook.Off();
}

void LightningLineMech::BuildLine() {
    lineLook = LightningLineLook::Build(*go);
    TF_Anchor = lineLook.anchor;
    SR_LightningLineEffect = lineLook.line;
    TF_LightningLineEffect = lineLook.line->transform();
    SR_AttackZone = lineLook.warning;
    TF_AttackZone = lineLook.warning->transform();
    COL_AttackCol = lineLook.collider;
    TF_AttackCol = lineLook.collider->transform();
}

void LightningLineMech::SizeLine(engine::Vec2 s) { lineLook.SizeLine(s.x, s.y); }

void LightningLineMech::HideLine() {
    SizeLine({});
    SR_LightningLineEffect->SetEnabled(false);
    SR_AttackZone->SetEnabled(false);
}

AttackInfo& LightningLineMech::Arm(float layer, float arrayNum, float power, float stunTime, float activetime) {
    SetAttackLayer(static_cast<int>(layer));
    AttackInfo& a = *SCRT_AttackInfo;
    // Owner and power arrive as floats and lose any fraction: 7.8 becomes 7.
    a.arrayNumber = static_cast<int>(arrayNum);
    a.power = static_cast<int>(power);
    a.time = stunTime;
    a.chance = 100.0f;
    activeTime = activetime;
    return a;
}
