// The player's side of a hit: the filters, the stun roll, the armour split and the damage effect.
#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/HowToControl.hpp"

namespace {

// Damaged compares durability values with this by exact equality, which works because -99999 is
// represented exactly in a float. Replace it with another whole number rather than a computed
// value.
constexpr float kBrokenPiece = -99999.0f;
// Applied to hp at the start of a hit, independently of maxHP.
constexpr float kHpCap = 1000.0f;
// An AI fighter of the battleship mode pushes and stuns but never hurts.
constexpr int kAiFighterKind = 500;
constexpr size_t kAvoidPanel = 2;

void Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data = {}, engine::Transform* follow = nullptr) {
    Generator::Get().SpawnObj(kind, pos, data, follow);
}

}  // namespace

// The filters run first and can end the hit with hp unchanged. After them come the armour split,
// the hp loss, the effects and finally the death check, and several of these steps depend on that
// order.
void Player::Damaged(AttackInfo& attackInfo) {
    // A dead player takes no more hits, so a later blow cannot start the death routine again.
    if (hp <= 0.0f) return;
    hp = std::min(hp, kHpCap);
    SetPhysicsMaterial(0);

    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
        attackPower = attackInfo.kindOfCharacter == kAiFighterKind ? 0.0f : static_cast<float>(attackInfo.power);
    } else {
        const int level = LevelController::Get().level;
        // Outside the battleship mode a hit grows with area and level. In area 3 at level 5, a
        // power of 50 becomes (0.6 + 0.5 + 1) * 50 = 105.
        attackPower = (static_cast<float>(AllAreasInfo::areaNumber) * 0.2f + static_cast<float>(level) * 0.1f + 1.0f) *
                      static_cast<float>(attackInfo.power);
    }

    GM& gm = GM::Get();
    // The shield absorbs this one hit: the player is still pushed and time slows, but hp and
    // armour stay untouched. The state moves on to brokenShield, which the next check ignores hits
    // in.
    if (defenseType == DefenseType::lightningShield) {
        if (rb) rb->SetVelocity(attackInfo.force * 2.0f);
        defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        gm.SlowMotion(0.02f, attackInfo.basicHitSlowMotionTime + static_cast<float>(attackInfo.power) * 0.0002f, true);
        return;
    }
    // These two states are the grace period after a hit. The return comes before attackingNow is
    // cleared, so an ignored hit does not interrupt the player's own attack.
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return;
    attackingNow = false;

    // The first heavy hit on a beginner is swapped for the lesson and costs nothing. The test uses
    // the scaled attackPower, and the counter is zeroed first so the lesson does not repeat on the
    // next hit.
    if (showAvoidHintForBegginner > 0 && attackPower > 90.0f && !TouchEvent::IsAutopilot()) {
        showAvoidHintForBegginner = 0;
        HowToAvoidTutorial();
        return;
    }

    const engine::Vec2 centre = TF_CenterBone ? TF_CenterBone->position().xy() : transform()->position().xy();
    SetFreezingTime(attackInfo);
    Spawn(Consts::Obj::ExplosionEffect3, centre);
    HitFlash();

    // As read below, entry 0 is the damage to hp, entry 1 is nonzero when armour took part, and
    // entries 2 to 4 are the new durabilities of helm, bracers and boots.
    attPowAndDefenceHpList =
        Calc::DemageWithTheCharacter(helmStats, bracersStats, bootsStats, attackPower, usingEquipIDList);
    helmStats.durability = attPowAndDefenceHpList[2];
    bracersStats.durability = attPowAndDefenceHpList[3];
    bootsStats.durability = attPowAndDefenceHpList[4];
    for (int piece = 0; piece < 3; ++piece) {
        if (attPowAndDefenceHpList[static_cast<size_t>(2 + piece)] == kBrokenPiece)
            BreakArmour(piece, usingEquipIDList[static_cast<size_t>(piece)], attackInfo.force);
    }

    lastHP = hp;
    const bool onArmor = attPowAndDefenceHpList[1] != 0.0f;
    // Only the normal state loses hp. In a state such as justNoDamage the loss is 0, though the
    // durabilities above have already been updated.
    const float loss = defenseType == DefenseType::normal ? attPowAndDefenceHpList[0] : 0.0f;
    // A hit that met armour cannot kill. With hp 20 and a loss of 35, the player is left at 1 with
    // armour and at -15 without it.
    hp = onArmor ? std::max(hp - loss, 1.0f) : hp - loss;

    // Must follow the loss calculation: this call can switch defenseType to brokenArmor, which
    // would turn the loss into 0.
    DamageEffect(attackInfo.force, attackInfo.power, attackInfo.basicHitSlowMotionTime);
    if (!TouchEvent::IsAutopilot()) HPcontrollerForPlayer::Get().ShowHP(lastHP, hp, maxHP);
    if (onArmor) Spawn(Consts::Obj::MetalFragmentParticle, centre);

    if (at) at->Play("Figgan_Damaged", -1, 0.0f);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    gm.SpawnDamageText(transform()->position().xy(), attPowAndDefenceHpList[0], 0, -1);

    if (hp <= 0.0f) {
        StopCoroutine(CO_Die);
        CO_Die = StartCoroutine(IE_Die(attackInfo.force));
        QuestManager::Get().FindTheQuest("Player", attackInfo.kindOfWeapon, attackInfo);
    }
    // The maxHP test guards the division. The screen comes on below 30 percent, so at 29 of 100
    // but not at 30.
    if (gm.GO_BloodScreen && maxHP > 0.0f && hp / maxHP < 0.3f && !gm.GO_BloodScreen->activeSelf())
        gm.GO_BloodScreen->SetActive(true);
}

// Strips the sprites of one slot, then throws a broken copy from each bone that wore it: one for
// the helm, two for bracers or boots. The id arrives by value, so clearing the slot at the end
// does not affect the copies.
void Player::BreakArmour(int piece, int id, engine::Vec2 force) {
    const float scaleX = tf ? tf->localScale().x : 1.0f;
    auto fly = [&](engine::Transform* from) {
        if (!from) return;
        Spawn(Consts::Obj::BrokenEquip, from->position().xy(),
              {static_cast<float>(piece), static_cast<float>(id), scaleX, force.x, force.y});
    };
    auto clear = [](engine::SpriteRenderer* sr) {
        if (sr) sr->sprite = nullptr;
    };
    switch (piece) {
        case 0:
            clear(SR_Helm);
            fly(TF_Head);
            break;
        case 1:
            clear(SR_Bracers[0]);
            clear(SR_Bracers[1]);
            fly(TF_InHands[0]);
            fly(TF_InHands[1]);
            break;
        default:
            clear(SR_Boots[0]);
            clear(SR_Boots[1]);
            fly(TF_Boots[0]);
            fly(TF_Boots[1]);
            break;
    }
    usingEquipIDList[static_cast<size_t>(piece)] = 0;
}

// Rolls for a stun. A player who is already frozen keeps the running time, so hits in quick
// succession cannot extend it from here.
void Player::SetFreezingTime(const AttackInfo& attackInfo) {
    if (freezingTime > 0.0f) return;
    const int r = engine::Random::RangeInt(0, 100);
    // The chance must exceed the roll: 30 beats a roll of 29 but not 30. A failed roll still
    // causes a brief 0.1 freeze.
    if (!(attackInfo.chance > static_cast<float>(r))) {
        SetFreezingTime(0.1f);
        return;
    }
    SetFreezingTime(attackInfo.time);
    const engine::Vec2 centre = TF_CenterBone ? TF_CenterBone->position().xy() : transform()->position().xy();
    if (attackInfo.kindOfAttack == "ShockStunZone") {
        Spawn(Consts::Obj::ShockStunRing, centre, {attackInfo.time}, TF_CenterBone);
    } else if (attackInfo.kindOfAttack == "LightingStunZone") {
        Spawn(Consts::Obj::LightningStunEffect, centre, {attackInfo.time}, TF_CenterBone);
    }
}

void Player::DamageEffect(engine::Vec2 force, int power, float basicHitSlowMotionTime) {
    if (rb) rb->SetVelocity(force * 2.0f);
    // The hidden stage's victory keeps the player unhurtable to its end, not only to the next hit.
    if (defenseType != DefenseType::justNoDamage) {
        defenseType = DefenseType::brokenArmor;
        // Stops the timer of an earlier hit, which would otherwise end the new grace period too
        // soon.
        StopCoroutine(co[0]);
        co[0] = StartCoroutine(IE_BrokenArmorTimer(0.2f));
    }
    Cam::Get().Shake(0.1f, 0.8f);
    GM::Get().SlowMotion(0.02f, static_cast<float>(power) * 0.0002f + basicHitSlowMotionTime, true);
}

engine::Routine Player::IE_BrokenArmorTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    // Reverts only its own state, so a shield or other defence set during the wait survives the
    // timer.
    if (defenseType == DefenseType::brokenArmor) defenseType = DefenseType::normal;
    co[0] = {};
}

void Player::HowToAvoidTutorial() {
    StopCoroutine(co[2]);
    co[2] = StartCoroutine(IE_HowToAvoidTutorial());
}

engine::Routine Player::IE_HowToAvoidTutorial() {
    GM& gm = GM::Get();
    engine::GameObject* panel = gm.GO_ShowHowTo.size() > kAvoidPanel ? gm.GO_ShowHowTo[kAvoidPanel] : nullptr;
    if (!panel) co_return;
    panel->SetActive(true);
    if (gm.SCRT_HowToControl) gm.SCRT_HowToControl->ShowHowToAvoid();
    // Each hold is paired with the release after the loop. The loop waits in real time so that
    // held game time cannot stall it.
    GM::HoldTime(GM::TimeHold::HowToPanel);
    while (panel->activeSelf()) co_await engine::WaitForSecondsRealtime(0.1f);
    GM::ReleaseTime(GM::TimeHold::HowToPanel);
    co[2] = {};
}

void Player::IncreaseHP(float addHP) {
    lastHP = hp;
    // Healing stops at maxHP: 80 plus 50 with a maximum of 100 gives 100. The old value is kept in
    // lastHP so the gauge receives both.
    hp = std::min(hp + addHP, maxHP);
    HPcontrollerForPlayer::Get().ShowHP(lastHP, hp, maxHP);
}
