/*
 * Carries out what a taken item does: the ball powers spawn other pooled objects or heal the
 * player, and SetArmor writes the piece into the picker's list. The powers read specialSkillON and
 * mostly spawn at the item's own position, so they have to run before the copy is switched off and
 * parked.
 */
#include <array>

#include "characters/EnemySelecter.hpp"
#include "characters/HitBoxForEnemy.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/BeadItem.hpp"

namespace {
constexpr int kPlayerAttackLayer = 13;
constexpr int kThePlayer = -1;
}  // namespace

// A player who already has this shield gets no second one, but the health and its number are given
// either way.
void BeadItem::LightningShield(float duration, float addHP) {
    Player& p = Player::Get();
    if (p.defenseType != DefenseType::lightningShield && p.TF_CenterBone) {
        Spawn(Consts::Obj::LightningShield, p.TF_CenterBone->position().xy(), {specialSkillON ? 1.0f : 0.0f, duration},
              p.TF_CenterBone);
    }
    p.IncreaseHP(addHP);
    GM::Get().SpawnDamageText(p.transform()->position().xy(), addHP, 2, 1);
}

// Six shots whose second value runs 0, 60, 120 up to 300. Each carries the full power, not a sixth
// of it.
void BeadItem::HommingMagic2(float power) {
    const float kind = specialSkillON ? 1.0f : 0.0f;
    for (int i = 0; i < 6; ++i)
        Spawn(Consts::Obj::HommingMagic2, Position2D(), {kind, 60.0f * static_cast<float>(i), 20.0f, power});
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
}

void BeadItem::Grenade(float power) {
    // One throw goes straight up and the others form mirrored pairs, so both sides get the same
    // spread.
    static constexpr std::array<engine::Vec2, 5> kThrows{{{0, 11}, {8, 17}, {8, 5}, {-8, 17}, {-8, 5}}};
    const float kind = specialSkillON ? 1.0f : 0.0f;
    const float fuse = specialSkillON ? 0.8f : 1.2f;
    for (engine::Vec2 v : kThrows) Spawn(Consts::Obj::Grenade, Position2D(), {kind, v.x, v.y, fuse, power});
    PlaySFX(Consts::Sfx::MechOff);
}

// The special form is 2 here, not 1 as in the other powers. Layer and owner are the player's,
// whoever touched the ball.
void BeadItem::SmallLightningBall(float power, float stunTime) {
    Spawn(Consts::Obj::GeneralShootingMachine, Position2D(),
          {specialSkillON ? 2.0f : 0.0f, static_cast<float>(kPlayerAttackLayer), static_cast<float>(kThePlayer), power,
           stunTime});
}

bool BeadItem::SetArmor(engine::Collider2D& collision, const std::string& kind, int armorArrayNum) {
    armor = {};
    enemy = nullptr;
    if (collision.gameObject()->CompareTag("Player")) {
        Player& p = Player::Get();
        // A view of the player's own list, so the write below changes what the player wears. The
        // list must hold at least four ids.
        armor = p.usingEquipIDList;
        armor[static_cast<size_t>(armorArrayNum)] = numberOfItem;
        p.SetArmor(kind, armor[0], armor[1], armor[2], armor[3]);
    } else {
        // Only the AI fighters keep an armour list; any other picker is refused, not followed
        // into a list it does not have.
        const HitBoxForEnemy* box = collision.gameObject()->GetComponent<HitBoxForEnemy>();
        const EnemySelecter* picker = box ? box->SCRT_EnemySelecter : nullptr;
        const int n = picker ? picker->GetArrayNumForAllObjectsInfo() : engine::kNone;
        // The enemy is taken from the registry by its number; a number outside the registry gives
        // null and ends in the refusal below.
        enemy = n >= 0 && n < AllObjectsInfo::ArrayLength ? AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)]
                                                          : nullptr;
        std::vector<int>* list = enemy ? enemy->GetArmor() : nullptr;
        // Four ids are read below, so a shorter list is refused before anything is written.
        if (!list || list->size() < 4) {
            enemy = nullptr;
            return false;
        }
        armor = *list;
        armor[static_cast<size_t>(armorArrayNum)] = numberOfItem;
        enemy->SetArmor(kind, armor[0], armor[1], armor[2], armor[3]);
    }
    PlaySFX(Consts::Sfx::WeaponGrabing);
    return true;
}
