/*
 * Plays one blast from warning to burst on a reusable object. Init clears what an earlier use
 * left, loads the hit data and starts IE_Show, which plays the clip. From there the clip's events
 * take over through Table: they open and close the collider and finally retire the object.
 */
#include "modes/EnergyBlast1.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/FighterContent.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"

void EnergyBlast1::Awake() {
    AttackObject::Awake();
    // The looks and the animator are added once; a further Awake leaves them alone.
    if (at) return;
    SR_IMG_AttackZone = AddLook("IMG_AttackZone", "energy_blast_warning", 4, false);
    sr = AddLook("Column", "energy_blast_column", 20);
    at = gameObject()->AddComponent<engine::Animator>();
    at->SetController(FighterContent::Library().FindController("EnergyBlast"));
}

void EnergyBlast1::Init(std::vector<float> data) {
    // Missing values become 0, so the fixed indices below are valid for a short list.
    data.resize(4, 0.0f);
    StopCo();
    sr->SetEnabled(false);
    // Must be set before Show, as IE_Show picks the warning by it.
    layer_ = static_cast<int>(data[2]);
    SetAttackLayer(layer_);
    tf->SetLocalScale({data[0], 1.0f, 0.0f});
    SetOwner(static_cast<int>(data[3]));
    SetRecord(data[1], 2000, {0.0f, 30.0f}, 0.1f);
    if (SCRT_AttackInfo) SCRT_AttackInfo->weaponID = 0;
    SR_IMG_AttackZone->SetEnabled(false);
    // The collider stays off through the warning, until the clip's ColOn event.
    if (col) col->SetEnabled(false);
    Show();
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) SetDangerPos();
}

void EnergyBlast1::Show() {
    StopCo();
    co[0] = StartCoroutine(IE_Show());
}

engine::Routine EnergyBlast1::IE_Show() {
    // These two layers get 0.5 s of warning and a 0.1 s gap, so the column rises after 0.6 s; on
    // other layers it rises at once.
    if (layer_ == 12 || layer_ == 17) {
        SR_IMG_AttackZone->SetEnabled(true);
        co_await YieldInstructionCache::WaitForSeconds(0.5f);
        SR_IMG_AttackZone->SetEnabled(false);
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
    sr->SetEnabled(true);
    if (at) at->Play("EnergyBlastShow", -1, 0.0f);
    const float x = Position2D().x;
    Spawn(Consts::Obj::GroundCrack, {x, 0.0f});
    Spawn(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Cam::Get().Shake(0.1f, 1.5f);
}

// Follows the column's own up direction, so a tilted column is marked along its tilt; normalizing
// takes the scale out. Upright with its base at height 0, the marks sit at heights 3, 12 and 21,
// whose stencils fill rows 0-2, 3-5 and 6-8 without a gap.
void EnergyBlast1::SetDangerPos() {
    const engine::Vec2 up = tf->TransformPoint({0.0f, 1.0f}) - tf->position().xy();
    const engine::Vec2 u = up.normalized();
    DangerZone::Get().SetDangerPos(Position2D() + engine::Vec2{0.0f, 3.0f}, 1.5f, {u * 9.0f, u * 18.0f});
}

void EnergyBlast1::ColOn() {
    if (col) col->SetEnabled(true);
}

void EnergyBlast1::ColOff() {
    if (col) col->SetEnabled(false);
}

void EnergyBlast1::EndBlast() { DeActive(); }

const engine::AnimEventTable& EnergyBlast1::Table() {
    // Built on the first call and shared by every column; the strings must match the event names
    // in the clip.
    static const auto table = engine::AnimEventTable::Of<EnergyBlast1>(
        {
            {"ColOn", &EnergyBlast1::ColOn},
            {"ColOff", &EnergyBlast1::ColOff},
            {"EndBlast", &EnergyBlast1::EndBlast},
        },
        "EnergyBlast1");
    return table;
}

const engine::AnimEventTable& EnergyBlast1::animEventTable() const { return Table(); }
