/*
 * Puts a shield on a player or an enemy and keeps it there until it breaks, runs out or loses its
 * owner. The owner's defense type is the shared signal: Init sets it to lightningShield, and a
 * change made elsewhere is what IE_DestroyShield takes as a break. IE_Show follows the owner and
 * IE_DestroyShieldTimer handles the normal expiry. These three routines run side by side, and the
 * first to finish ends the others through DeActive.
 */
#include "weapons/LightningShield.hpp"

#include <stdexcept>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteChild.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
engine::SpriteRenderer* Look(engine::GameObject& parent, const char* name, const char* sprite, int order) {
    return engine::AddSpriteChild(*parent.transform(), name, sprite, order, nullptr, engine::BlendMode::Additive);
}

bool Gone(const engine::Transform* t) { return !t || !t->gameObject()->activeInHierarchy(); }
}  // namespace

void LightningShield::Awake() {
    AttackObject::Awake();
    if (!GO_Shield) {
        engine::SpriteRenderer* whole = Look(*go, "Shield", "lightning_shield", 40);
        GO_Shield = whole->gameObject();
        // The shimmer is a child of the whole shield, so switching GO_Shield off hides both.
        psList = {whole, Look(*GO_Shield, "Shimmer", "lightning_shield", 41)};
        psList[1]->transform()->SetLocalScale({1.15f, 1.15f, 1.0f});
        GO_BrokenShield = Look(*go, "BrokenShield", "lightning_shield_broken", 40)->gameObject();
        GO_BrokenShield->SetActive(false);
    }
    if (!SCRT_InstantAttackInfoForAllElectricShock) {
        // The shock reaches its victims directly: its record needs no collider.
        engine::GameObject* holder = go->scene()->CreateGameObject("ElectricShock", go->transform());
        AttackInfo* a = holder->AddComponent<AttackInfo>();
        a->type = 0;
        a->kindOfWeapon = 0;
        // The power is worked out once, when the copy is first built; a later change of the
        // percentage does not reach this record.
        a->power = 3 * RealTimeData::allBeadInfo[0].specialSkillPercentage;
        a->force = {};
        a->time = 1.0f;
        a->chance = 100.0f;
        a->kindOfAttack = "LightingStunZone";
        SCRT_InstantAttackInfoForAllElectricShock = a;
    }
}

// The old owner is cleared first because a reused copy may move from a player to an enemy. At most
// one of the two pointers is set afterwards, and the other methods rely on that to tell whose
// shield it is.
void LightningShield::SetCharacterInfo(engine::Transform* TF_Target) {
    SCRT_Player = nullptr;
    SCRT_Enemy = nullptr;
    AT_Character = nullptr;
    engine::GameObject* owner = TF_Target->gameObject();
    if (Player* p = owner->GetComponentInParent<Player>()) {
        SCRT_Player = p;
        AT_Character = p->at;
    } else if (EnemySelecter* e = owner->GetComponentInParent<EnemySelecter>()) {
        SCRT_Enemy = e;
        AT_Character = e->GetAnimator();
    }
}

void LightningShield::Init(engine::Transform* TF_Target, std::vector<float> data) {
    // Refused before anything changes: the spawner switches the copy off again.
    if (!TF_Target) throw std::invalid_argument("a lightning shield needs a target");
    // These are the same lookups that SetCharacterInfo makes, so past this point an owner is
    // certain to be found.
    if (!TF_Target->gameObject()->GetComponentInParent<Player>() &&
        !TF_Target->gameObject()->GetComponentInParent<EnemySelecter>())
        throw std::invalid_argument("the shield's target is no character's centre bone");
    GO_Shield->SetActive(true);
    GO_BrokenShield->SetActive(false);
    SetCharacterInfo(TF_Target);
    target = TF_Target;
    electricShock = data[0] == 1.0f;
    psList[0]->color = electricShock ? engine::Color{0.7f, 0.9f, 1.0f, 1.0f} : engine::Color::white();
    psList[1]->color = electricShock ? engine::Color{0.8f, 0.9f, 1.0f, 1.0f} : engine::Color::white();
    duration = data[1];
    // The type must be set before IE_DestroyShield starts; otherwise its first test would take the
    // shield for broken.
    ChangeDefenseType(DefenseType::lightningShield);
    tf->SetPosition(TF_Target->position());
    StartCoroutine(IE_Show(TF_Target));
    StopCoroutine(CO_DestroyTimer);
    CO_DestroyTimer = StartCoroutine(IE_DestroyShieldTimer(duration));
    StartCoroutine(IE_DestroyShield());
}

void LightningShield::ChangeDefenseType(DefenseType type) {
    if (SCRT_Player)
        SCRT_Player->defenseType = type;
    else if (SCRT_Enemy)
        SCRT_Enemy->ChangeDefenseType(type);
}

// Without an owner the result is empty, which compares unequal to lightningShield and so counts as
// a broken shield.
std::optional<DefenseType> LightningShield::OwnerDefenseType() const {
    if (SCRT_Player) return SCRT_Player->defenseType;
    return SCRT_Enemy ? SCRT_Enemy->GetDefenseType() : std::nullopt;
}

bool LightningShield::OwnerAlive() const {
    if (SCRT_Player) return SCRT_Player->hp > 0.0f;
    return SCRT_Enemy && SCRT_Enemy->GetHP() > 0.0f;
}

engine::Routine LightningShield::IE_Show(engine::Transform* TF_Target) {
    PlaySFX(Consts::Sfx::GenLightningShield);
    while (true) {
        if (Gone(TF_Target)) {
            DeActive();
            co_return;
        }
        // An owner whose animator is switched off loses the shield at once, without the broken
        // picture or a shock.
        if (AT_Character && !AT_Character->enabled()) {
            ChangeDefenseType(DefenseType::normal);
            DeActive();
            co_return;
        }
        // After a break the shield stays where it broke.
        if (OwnerDefenseType() == DefenseType::lightningShield) tf->SetPosition(TF_Target->position());
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Waits for the break, which is either a changed defense type or the owner's death, then shows the
// broken shield. The owner goes back to normal defense only after the grace time, which differs
// between player and enemy.
engine::Routine LightningShield::IE_DestroyShield() {
    while (OwnerDefenseType() == DefenseType::lightningShield && OwnerAlive())
        co_await YieldInstructionCache::WaitForFixedUpdate;
    // The timer could otherwise run out during the grace time and release a second shock.
    StopCoroutine(CO_DestroyTimer);
    GO_Shield->SetActive(false);
    GO_BrokenShield->SetActive(true);
    PlaySFX(Consts::Sfx::BrokenLightningShield);
    if (electricShock) ElectricShock();
    co_await YieldInstructionCache::WaitForSeconds(SCRT_Player ? kPlayerGrace : kEnemyGrace);
    ChangeDefenseType(DefenseType::normal);
    co_await YieldInstructionCache::WaitForSeconds(kBrokenShows);
    DeActive();
}

engine::Routine LightningShield::IE_DestroyShieldTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    // No wait lies between this change and DeActive, so IE_DestroyShield is stopped before it can
    // take the expiry for a break.
    ChangeDefenseType(DefenseType::normal);
    Spawn(Consts::Obj::BrokenPieceParticle1, Position2D());
    PlaySFX(Consts::Sfx::Electricity_Short);
    if (electricShock) ElectricShock();
    DeActive();
}

// Hits the live enemies in range one after the other with a single shared record and returns how
// many were hit. The force in that record is rewritten for each victim just before Damaged.
int LightningShield::ElectricShock() {
    AttackInfo& shock = *SCRT_InstantAttackInfoForAllElectricShock;
    const engine::Vec2 here = Position2D();
    // Measuring the push from 1 below the centre adds lift: an enemy 3 to the right at the same
    // height gets (3, 1) normalized x 20, about (19.0, 6.3).
    const engine::Vec2 below{here.x, here.y - 1.0f};
    int hits = 0;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(i)];
        dist = (row.pos - here).magnitude();
        // The victim's hitSize extends the reach, so a large enemy is hit when its edge is in
        // range, even if its centre is not.
        if (!(dist < row.hitSize + expolosionRange) || !(row.hp > 0.0f)) continue;
        EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
        // A live row without its enemy is passed over, not the end of the shock.
        if (!e) continue;
        shock.force = (row.pos - below).normalized() * 20.0f;
        e->Damaged(shock);
        ++hits;
    }
    PlaySFX(Consts::Sfx::Electricity);
    return hits;
}

void LightningShield::DeActive() {
    StopAllCoroutines();
    // The stopped timer's handle is cleared, so the next Init has no old routine to stop.
    CO_DestroyTimer = {};
    StartCoroutine(IE_Deactive());
}

// Started after StopAllCoroutines, so it survives it; the copy stays active until one more physics
// step has come.
engine::Routine LightningShield::IE_Deactive() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}
