/*
 * Readies the player for a run. Init stops the old routines, resets body, hit box, colour and
 * attack record, takes the selected weapon, puts on the armour and starts the shadow and spawn
 * routines. Ids are checked against their tables before use, and one that does not fit becomes 0.
 * The order counts: the hand is emptied before TakeSelectedWeapon, and SetArmor follows it because
 * the battleship mode drops the weapon again.
 */
#include "characters/Player.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/Cloak.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Layers.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {

// Must stay equal to the constant of the same name in HumanoidWeapon.cpp, where Floats splits the
// ids at the same point.
constexpr int kCustomWeaponBase = 10000;
// Sizes of the armour table when no table object is in the scene.
constexpr int kHelmCount = 21;
constexpr int kBracersCount = 16;
constexpr int kBootsCount = 16;

// With an empty table the fallback count still lets a chosen id through, so its sprite is worn
// although RowOf finds no row and the stats become zero.
int CountOr(const std::vector<Equip>* list, int fallback) {
    return list && !list->empty() ? static_cast<int>(list->size()) : fallback;
}

const Equip* RowOf(const std::vector<Equip>* list, int id) {
    if (!list || id < 0 || static_cast<size_t>(id) >= list->size()) return nullptr;
    // Points into the list itself, so it holds only until the list is changed.
    return &(*list)[static_cast<size_t>(id)];
}

}  // namespace

void Player::Awake() {
    ClaimCurrent();
    Humanoid::Awake();
}

void Player::HoldForPause() {
    motionCommander = Consts::motionCommander::DoNothing;
    // Raises a short stun to 0.05 but never cuts a longer one: 0.02 becomes 0.05, 0.5 stays.
    freezingTime = std::max(freezingTime, 0.05f);
}

// With a count of 21, 20 is kept while 21 and -1 give 0. An empty table gives 0 too, so callers
// that index with the result need at least one entry.
int Player::StoredIndex(int value, int count) { return value >= 0 && value < count ? value : 0; }

void Player::StopCo() {
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

// Init calls this first, so no routine of an earlier run works beside the ones it starts. Each
// handle is emptied after its stop.
void Player::StopControlRoutines() {
    StopCo();
    for (engine::Coroutine* c : {&CO_FlashInvincibility, &CO_Update, &CO_DrawShadow, &CO_SpawnPlayer}) {
        StopCoroutine(*c);
        *c = {};
    }
    StopCoroutine(CO_SlowMotionControl);
    CO_SlowMotionControl = {};
}

void Player::Init() {
    StopControlRoutines();
    attackingNow = false;
    currentOnTheFloorFlag = true;
    motionCommander = Consts::motionCommander::DoNothing;
    AttackZoneColOn(false, "BoxCol");
    SetHitBox();

    freezingTime = 0.0f;
    hp = maxHP;
    ChargingGageController::Get().Init();

    Face(true);
    SetPhysicsMaterial(0);
    ApplyPlayerColor();

    // Besides switching the ragdoll off, this returns the bones to the rest pose and stops the
    // root body.
    IKDynamicOn(false, {0.0f, 0.0f});
    DeActiveInHand();
    BodyTrailSwtich(0.0f);
    // Cleared by hand because WeaponGetOrDrop does nothing to the pointer when bare hands are
    // selected; the old weapon, already deactivated above, would still supply range and power.
    SCRT_WeaponAbility = nullptr;

    if (SCRT_AttackInfo) {
        // Type 0 keeps the difficulty bonus out of AttackPower.
        SCRT_AttackInfo->type = 0;
        SCRT_AttackInfo->kindOfCharacter = -1;
        SCRT_AttackInfo->arrayNumber = -1;
        SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
    }
    // Taking a weapon sets the tag anew, but bare hands do not, so a stun tag from the last weapon
    // would otherwise remain.
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetTag("AttackZone");

    TakeSelectedWeapon();

    usingEquipIDList = {
        FileManager::GetInt(Consts::File::SelectedHelmID), FileManager::GetInt(Consts::File::SelectedBracersID),
        FileManager::GetInt(Consts::File::SelectedBootsID), FileManager::GetInt(Consts::File::SelectedCloakID)};
    SetArmor("Init", usingEquipIDList[0], usingEquipIDList[1], usingEquipIDList[2], usingEquipIDList[3]);
    // Read after SetArmor, which may have dropped the weapon and so changed the kind.
    if (SR_Helm) SR_Helm->sortingOrder = GetKindOfWeaponNumber() == 5 ? 1000 : 2;

    if (at) {
        at->SetEnabled(true);
        at->Play("Figgan_Idle", -1, 0.0f);
    }
    CO_DrawShadow = StartCoroutine(IE_DrawShadow());
    FlashInvincibility();
    RealTimeData::playerIsActive = true;
    Park();
    CO_SpawnPlayer = StartCoroutine(IE_SpawnPlayer());
}

void Player::SetHitBox() {
    if (!COL_HitBox) return;
    engine::GameObject* go = COL_HitBox->gameObject();
    go->SetActive(true);
    go->SetLayer(Layers::PlayerHitBox);
    go->SetTag("Player");
    go->SetName("-1");
    COL_HitBox->SetIsTrigger(true);
    COL_HitBox->SetEnabled(true);
    engine::Vec3 p = go->transform()->localPosition();
    // Only a box that has left this window is put back: local x -4 is reset, -2 stays. The depth
    // is kept.
    if (p.y < -1.0f || p.y > 1.0f || p.x < -3.0f || p.x > 1.0f) {
        go->transform()->SetLocalPosition({-1.807164f, -0.04432921f, p.z});
    }
}

void Player::ApplyPlayerColor() {
    const auto& table = VariousInfo::productPlayerColorInfo;
    int id = StoredIndex(FileManager::GetInt(Consts::File::SelectedPlayerColorID), static_cast<int>(table.size()));
    Color32 c = table[static_cast<size_t>(id)].C;
    // Table colours are bytes and engine colours run from 0 to 1, so 255 becomes 1.
    characterColor = engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    SetColor(characterColor);
    // The swing zone takes the colour; its own clip keeps it faint.
    if (SR_AttackZone)
        SR_AttackZone->color = {characterColor.r, characterColor.g, characterColor.b, SR_AttackZone->color.a};
    HPcontrollerForPlayer::Get().Color_IMG_HP = characterColor;
}

void Player::TakeSelectedWeapon() {
    // A reference, so a fallback to 0 is also written back to RealTimeData.
    int& selected = RealTimeData::etc[Consts::Etc::SelectedWeaponID];
    // Only ids with a template exist; anything else from the store falls back to bare hands.
    const Pool* pool = Generator::Get().pool;
    bool fits = false;
    if (pool && selected >= kCustomWeaponBase) {
        // Custom ids are counted from the base: 10002 is entry 2 and needs at least three
        // templates. Without a pool nothing fits and the hands stay bare.
        fits = static_cast<size_t>(selected - kCustomWeaponBase) < pool->CustomWeaponPrefabList.size();
    } else if (pool && selected >= 0) {
        fits = static_cast<size_t>(selected) < pool->WeaponPrefabList.size();
    }
    if (!fits) selected = 0;
    grabingWeaponID = selected;
    // Kind 0 takes nothing, but the call still refreshes gravity, attackRange and the special
    // motions.
    WeaponGetOrDrop("Player", true, grabingWeaponID != 0 ? 1 : 0, grabingWeaponID, -1);
    // Must follow the call above, since the kind is read from the weapon now in hand.
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
}

// swt names the piece to change, and "Init" changes all three. The cape is applied on every call,
// whatever swt says, so a caller changing one piece must still pass the cape being worn.
void Player::SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                      int selectecCloakID) {
    const AllEquipInfo& table = AllEquipInfo::Get();
    const std::vector<Equip>* helms = &table.helmList;
    const std::vector<Equip>* bracers = &table.bracersList;
    const std::vector<Equip>* boots = &table.bootsList;
    int helm = StoredIndex(selectedHelmID, CountOr(helms, kHelmCount));
    int bracer = StoredIndex(selectedBracersID, CountOr(bracers, kBracersCount));
    int boot = StoredIndex(selectedBootsID, CountOr(boots, kBootsCount));
    int cape = StoredIndex(selectecCloakID, static_cast<int>(VariousInfo::cloakInfo.size()));
    bool init = swt == "Init";
    if (init && RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
        // The battleship mode is entered with the cape alone.
        helm = bracer = boot = 0;
        grabingWeaponID = 0;
        // Code -99 selects "RemoveImmediately" in DropMode. The clips follow with type 0, since
        // the hand is now empty.
        WeaponGetOrDrop("Player", false, 1, 0, -99);
        ChangeCharacterAnimType(0);
        Mod_BattleShipAttack::Get().AddSurvivorCount(1);
    }
    auto wear = [](ArmorStats& stats, const Equip* row, int id, engine::SpriteRenderer* a, engine::SpriteRenderer* b,
                   const SpriteList* sprites) {
        // A missing row gives zero stats. Id 0 is drawn with alpha 0, so it is worn invisibly,
        // while other ids are drawn in opaque black.
        stats.durability = row ? static_cast<float>(row->durability) : 0.0f;
        stats.reduction = row ? static_cast<float>(row->reduction) : 0.0f;
        const engine::Sprite* s = sprites ? Sprites::At(*sprites, id) : nullptr;
        engine::Color c(0.0f, 0.0f, 0.0f, id != 0 ? 1.0f : 0.0f);
        for (engine::SpriteRenderer* sr : {a, b}) {
            if (!sr) continue;
            sr->sprite = s;
            sr->color = c;
        }
    };
    const Sprites& sp = Sprites::Get();
    if (init || swt == "Helm") {
        usingEquipIDList[0] = helm;
        wear(helmStats, RowOf(helms, helm), helm, SR_Helm, nullptr, &sp.helmSpriteList);
    }
    if (init || swt == "Bracers") {
        usingEquipIDList[1] = bracer;
        wear(bracersStats, RowOf(bracers, bracer), bracer, SR_Bracers[0], SR_Bracers[1], &sp.bracersSpriteList);
    }
    if (init || swt == "Boots") {
        usingEquipIDList[2] = boot;
        wear(bootsStats, RowOf(boots, boot), boot, SR_Boots[0], SR_Boots[1], &sp.bootsSpriteList);
    }
    usingEquipIDList[3] = cape;
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>(cape)].C);
}

void Player::SetPhysicsMaterial(int entry) {
    auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!box) return;
    const auto& list = GM::Get().physicMaterialList;
    // An entry outside the list leaves the current material in place.
    if (entry >= 0 && static_cast<size_t>(entry) < list.size()) box->SetMaterial(list[static_cast<size_t>(entry)]);
}

void Player::Face(bool right) {
    if (!tf) return;
    // FacingRight reads back this sign, so characterScale must stay positive: 1.2 facing right
    // gives {-1.2, 1.2, 1}.
    tf->SetLocalScale({right ? -characterScale : characterScale, characterScale, 1.0f});
}

bool Player::FacingRight() const { return tf && tf->localScale().x < 0.0f; }

std::optional<engine::Vec2> Player::SoundAt() {
    // Without a player there is no position, so callers must handle the empty result.
    if (!instance) return std::nullopt;
    return instance->transform()->position().xy();
}
