// The AI fighter's armour, hits and death. The mode's rule: only hostile attacks cost it hp.
#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/HPBarOnCharacter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy500.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {
// The durability by which the damage split reports that a piece broke on this hit.
constexpr float kBrokenPiece = -99999.0f;
constexpr int kPlayerSide = 0;
constexpr int kAIFighterKind = 500;

void Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data = {}) {
    Generator::Get().SpawnObj(kind, pos, data);
}

// Id 0 means no piece, so it gives null, as do a negative id, an id past the end and a missing
// list.
const Equip* RowOf(const std::vector<Equip>* list, int id) {
    return list && id > 0 && static_cast<size_t>(id) < list->size() ? &(*list)[static_cast<size_t>(id)] : nullptr;
}
}  // namespace

// "Init" dresses all three slots, while "Helm", "Bracers" and "Boots" change just their own. Any
// other word only recolours the cape, which is read from usingEquipIDList[3].
void Enemy500::SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                        int /*selectecCloakID*/) {
    const bool init = swt == "Init";
    if (init) {
        // Each "Init" call adds a survivor, so it belongs once in a life.
        Mod_BattleShipAttack::Get().AddSurvivorCount(1);
        grabingWeaponID = 0;
        WeaponGetOrDrop("Enemy", false, 2, grabingWeaponID, -99);
        ChangeCharacterAnimType(GetKindOfWeaponNumber());
    }
    const AllEquipInfo& table = AllEquipInfo::Get();
    const Sprites& sp = Sprites::Get();
    // An id outside the table is worn as no piece rather than read past the end.
    auto wear = [](ArmorStats& stats, const std::vector<Equip>* rows, int& slot, int id, engine::SpriteRenderer* a,
                   engine::SpriteRenderer* b, const SpriteList* sprites) {
        const Equip* row = RowOf(rows, id);
        if (!row) id = 0;
        // slot refers straight into usingEquipIDList, so the worn id and the stats change
        // together.
        slot = id;
        stats.durability = row ? static_cast<float>(row->durability) : 0.0f;
        stats.reduction = row ? static_cast<float>(row->reduction) : 0.0f;
        const engine::Sprite* s = sprites && id != 0 ? Sprites::At(*sprites, id) : nullptr;
        for (engine::SpriteRenderer* sr : {a, b}) {
            if (!sr) continue;
            sr->sprite = s;
            // Alpha 0 hides the renderer of an empty slot.
            sr->color = {0.0f, 0.0f, 0.0f, id != 0 ? 1.0f : 0.0f};
        }
    };
    // The calls below bind references to slots 0 to 2 and the cape reads slot 3, so all four must
    // exist first.
    if (usingEquipIDList.size() < 4) usingEquipIDList.resize(4, 0);
    if (init || swt == "Helm")
        wear(helmStats, &table.helmList, usingEquipIDList[0], selectedHelmID, SR_Helm, nullptr, &sp.helmSpriteList);
    if (init || swt == "Bracers")
        wear(bracersStats, &table.bracersList, usingEquipIDList[1], selectedBracersID, SR_Bracers[0], SR_Bracers[1],
             &sp.bracersSpriteList);
    if (init || swt == "Boots")
        wear(bootsStats, &table.bootsList, usingEquipIDList[2], selectedBootsID, SR_Boots[0], SR_Boots[1],
             &sp.bootsSpriteList);
    const int cape = std::clamp(usingEquipIDList[3], 0, static_cast<int>(VariousInfo::cloakInfo.size()) - 1);
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>(cape)].C);
}

// A hit goes through the armour split, then hp, then the recoil. The recoil comes after the hp
// loss because DamageEffect changes defenseType, which decides whether hp is lost.
void Enemy500::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>(); box && !GM::Get().physicMaterialList.empty())
        box->SetMaterial(GM::Get().physicMaterialList[0]);
    // Such a hit enters the split with power 0 but still freezes, knocks back and shows its
    // effects.
    const bool harmless = attackInfo.type == kPlayerSide || attackInfo.kindOfCharacter == kAIFighterKind;
    attackPower = harmless ? 0.0f : static_cast<float>(attackInfo.power);
    // DamageEffect holds brokenArmor for half a second after a hit, and further blows in that time
    // end here.
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return;

    // The damage clip cuts a running blow, which then never clears this flag itself; left set, it
    // would make Motions skip every later decision.
    attackingNow = false;
    SetFreezing(attackInfo);
    const engine::Vec2 centre = TF_CenterBone ? TF_CenterBone->position().xy() : tf->position().xy();
    Spawn(Consts::Obj::ExplosionEffect3, centre);

    // The reductions count by the player's own pieces, as the shared split does for everyone.
    const std::span<const int> worn(Player::Get().usingEquipIDList);
    // Slot 0 of the result is the hp loss, slot 1 is nonzero when armour took part, and slots 2 to
    // 4 are the new durabilities of helm, bracers and boots.
    attPowAndDefenceHpList = Calc::DemageWithTheCharacter(helmStats, bracersStats, bootsStats, attackPower, worn);
    helmStats.durability = attPowAndDefenceHpList[2];
    bracersStats.durability = attPowAndDefenceHpList[3];
    bootsStats.durability = attPowAndDefenceHpList[4];
    for (int piece = 0; piece < 3; ++piece) {
        if (attPowAndDefenceHpList[static_cast<size_t>(2 + piece)] == kBrokenPiece) BreakPiece(piece, attackInfo.force);
    }

    lastHP = hp;
    // In any other state, such as justNoDamage during the entry, the hit plays out but costs no
    // hp.
    const float loss = defenseType == DefenseType::normal ? attPowAndDefenceHpList[0] : 0.0f;
    const bool onArmor = attPowAndDefenceHpList[1] != 0.0f;
    // A hit that armour shared in cannot kill. With hp 10 and a loss of 15, hp stops at 1; without
    // armour SetHP gets -5 and the fighter dies.
    SetHP(onArmor ? std::max(hp - loss, 1.0f) : hp - loss);
    DamageEffect(attackInfo);
    if (SCRT_HPBarOnCharacter) SCRT_HPBarOnCharacter->ShowHP(hp);
    if (onArmor) Spawn(Consts::Obj::MetalFragmentParticle, centre);

    Play("Figgan_Damaged", 0.0f);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    // Shows the loss from the split, even when the defence state kept hp unchanged.
    GM::Get().SpawnDamageText(tf->position().xy(), attPowAndDefenceHpList[0], 1, -1);

    if (hp <= 0.0f) {
        // A death routine still held is stopped first, so that two never run together.
        StopCoroutine(CO_Die);
        CO_Die = StartCoroutine(IE_Die_500(attackInfo.force, -100));
    }
}

void Enemy500::DamageEffect(const AttackInfo& attackInfo) {
    // Replaces the velocity rather than adding to it: a force of (10, 5) gives (20, 10).
    if (rb) rb->SetVelocity(attackInfo.force * 2.0f);
    defenseType = DefenseType::brokenArmor;
    // Fighters trading blows would otherwise stall the whole arena in hit-stops.
    if (!(attackInfo.type == 1 && attackInfo.kindOfCharacter == kAIFighterKind)) {
        Cam::Get().Shake(0.1f, 0.8f);
        // Stronger blows stop time for longer: power 500 adds 0.1.
        HitStop(attackInfo.basicHitSlowMotionTime + static_cast<float>(attackInfo.power) * 0.0002f);
    }
    StartCoroutine(IE_BrokenArmorTimer(0.5f));
}

// Returns to the one state in which hp can be lost; without it Damaged would go on refusing hits.
engine::Routine Enemy500::IE_BrokenArmorTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    defenseType = DefenseType::normal;
}

// piece counts as the slots of usingEquipIDList do: 0 helm, 1 bracers, 2 boots. Bracers and boots
// throw off one part for each side.
void Enemy500::BreakPiece(int piece, engine::Vec2 force) {
    const float scaleX = tf->localScale().x;
    // Read before the slot is zeroed at the end, because the flying part carries the id.
    const float id = static_cast<float>(usingEquipIDList[static_cast<size_t>(piece)]);
    auto fly = [&](engine::Transform* from) {
        if (from)
            Spawn(Consts::Obj::BrokenEquip, from->position().xy(),
                  {static_cast<float>(piece), id, scaleX, force.x, force.y});
    };
    auto clear = [](engine::SpriteRenderer* sr) {
        if (sr) sr->sprite = nullptr;
    };
    if (piece == 0) {
        clear(SR_Helm);
        fly(TF_Head);
    } else if (piece == 1) {
        for (size_t i = 0; i < 2; ++i) {
            clear(SR_Bracers[i]);
            fly(TF_InHands[i]);
        }
    } else {
        for (size_t i = 0; i < 2; ++i) {
            clear(SR_Boots[i]);
            fly(TF_Boots[i]);
        }
    }
    usingEquipIDList[static_cast<size_t>(piece)] = 0;
}
