/*
 * Looks up registry rows by character number, resets a prop's row for a new life, filters contacts
 * down to zone records with an owner, and plays the response to a hit. No state is kept here: rows
 * live in the shared enemy table.
 */
#include "characters/PropHit.hpp"

#include <string>

#include "characters/AttackInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/None.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

Enemy* PropHit::Row(int n) {
    if (n < 0 || n >= AllObjectsInfo::ArrayLength) return nullptr;
    return &AllObjectsInfo::enemy[static_cast<size_t>(n)];
}

void PropHit::PutRow(int n, const std::string& name, engine::Vec2 pos, float hp, float hitSize, engine::Transform& tf) {
    Enemy* row = Row(n);
    // A number outside the table leaves both the table and the transform untouched.
    if (!row) return;
    *row = Enemy{};
    row->objName = name;
    row->pos = pos;
    row->hp = hp;
    row->hitSize = hitSize;
    tf.SetPosition({row->pos.x, row->pos.y, tf.position().z});
}

AttackInfo* PropHit::OwnedZoneRecord(engine::GameObject& from) {
    // The tag matches by substring, so "Zone" may stand anywhere in it.
    if (from.tag().find("Zone") == std::string::npos) return nullptr;
    AttackInfo* a = from.GetComponent<AttackInfo>();
    return a && a->arrayNumber != engine::kNone ? a : nullptr;
}

void PropHit::Feedback(engine::Vec2 at, const AttackInfo& attack) {
    // The battleship's own traps and fighters knock props without the hit-stop the player's blows get.
    if (!(RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack && attack.type == 1)) {
        Cam::Get().Shake(0.1f, 0.3f);
        const engine::Vec2 m = Calc::IsVisibleCharacterOnScreen(at);
        // Stronger hits hold longer: a power of 1000 adds 0.02 to the attack's basic time. The
        // last argument is true when both margins exceed -2.
        GM::Get().SlowMotion(0.02f, attack.basicHitSlowMotionTime + static_cast<float>(attack.power) * 0.00002f,
                             m.x > -2.0f && m.y > -2.0f);
    }
    Audio::Get().HitSound(attack.kindOfWeapon, at);
    GM::Get().SpawnDamageText(at, static_cast<float>(attack.power), 1, -1);
}
