// The equipment bosses' hit handling and death.
#include "bosses/EquipmentBoss.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/ComboText.hpp"

bool EquipmentBoss::TakesHealth(const AttackInfo& /*attackInfo*/) const { return defenseType == DefenseType::normal; }

// Falls back to the root position for a rig without a centre bone.
engine::Vec2 EquipmentBoss::SparkPoint() const {
    return TF_CenterBone ? TF_CenterBone->position().xy() : tf->position().xy();
}

void EquipmentBoss::GravityAtDeath() {
    if (rb) rb->SetGravityScale(characterGravity);
}

engine::Routine EquipmentBoss::HiddenStageDeath(engine::Vec2 force) { return IE_Die_100(force, -100); }

// Each part is tested on its own, so a rig lacking one still raises hiddenBossDie. The flag is
// static: it outlives this boss until something resets it.
void EquipmentBoss::HiddenDeathBegins() {
    if (RB_IKList[0]) Cam::Get().ZoomInAndOutForCharacterDie(RB_IKList[0]->transform(), 0);
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetActive(false);
    HiddenLevelController::hiddenBossDie = true;
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    attackingNow = false;
}

void EquipmentBoss::HiddenDeathEnds(engine::Vec2 forceVel) {
    if (at) at->SetEnabled(false);
    IKDynamicOn(true, forceVel);
    CO_DeActive = StartCoroutine(IE_DeActive(3));
}

void EquipmentBoss::Damaged(AttackInfo& attackInfo) {
    // Further hits on a dead boss stop here; otherwise each one would run BossDeath and its quest
    // report again.
    if (hp <= 0.0f) return;
    // A hit landing after the player died must not win the stage for him. The record itself is
    // left alone: it belongs to the attacker.
    int power = Player::Alive() ? attackInfo.power : 0;
    if (Stuns()) SetFreezing(attackInfo);
    // The hit that breaks the shield costs no health and skips the spark, damage text and combo.
    // The state left behind is brokenShield, which the default TakesHealth refuses as well, since
    // only normal pays.
    if (defenseType == DefenseType::lightningShield) {
        defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        HitSlowMotion(attackInfo, 0.0002f, power);
        return;
    }
    Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, SparkPoint());

    // Saved before SetHP so that lastHP - hp is the loss of this hit: from 100 down to 70 the text
    // gets 30, and a refused hit gets 0.
    lastHP = hp;
    SetHP(TakesHealth(attackInfo) ? HealthAfter(static_cast<float>(power)) : hp);
    Cam::Get().Shake(0.1f, 0.3f);
    if (power > 0) HPcontrollerForEnemy::Get().ShowHP(lastHP, hp, maxHP);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    ComboText::Get().AddCombo();
    GM::Get().SpawnDamageText(tf->position().xy(), lastHP - hp, 1, -1);
    HitSlowMotion(attackInfo, 0.0002f, power);

    // Decided on the health left after this hit, so exactly one of death and reaction follows.
    if (hp <= 0.0f)
        BossDeath(attackInfo);
    else
        AfterHit(attackInfo, false);
}

void EquipmentBoss::BossDeath(AttackInfo& attackInfo) {
    GravityAtDeath();
    // Read before the death routine drops the weapon.
    int weaponKind = GetKindOfWeaponNumber();
    // Clears an earlier death routine first, as CO_Die can hold only one handle.
    StopCoroutine(CO_Die);
    if (RealTimeData::kindOfStage == Consts::Stage::Area)
        CO_Die = StartCoroutine(IE_Die_50(attackInfo.force, -100));
    else
        CO_Die = StartCoroutine(HiddenStageDeath(attackInfo.force));
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, weaponKind, attackInfo);
}

AreaBoss::Move EquipmentBoss::JumpToThePlayer() {
    if (!Player::Alive() || !rb) return Move::None;
    const Enemy* row = Row();
    float x = row ? row->pos.x : tf->position().x;
    float px = Player::Get().transform()->position().x;
    // The signed gap gives the direction: a player 10 to the right yields a speed of 4 to 8
    // rightward, one 10 to the left the same leftward.
    rb->SetVelocity({(px - x) * engine::Random::RangeFloat(0.4f, 0.8f), engine::Random::RangeFloat(20.0f, 28.0f)});
    return Move::LongJump;
}

bool EquipmentBoss::CounterMove() {
    if (defenseType != DefenseType::normal || freezingTime > 0.0f || !Player::Alive() || isVisibleOnScreen.x <= -2.0f)
        return false;
    // With the player in reach and the boss on the floor, a strike comes in 1/3 of calls (2/3
    // times 1/2), a jump in 1/3 and nothing in the rest. A failed strike returns false and does
    // not fall through to the jump.
    if (engine::Random::RangeInt(0, 3) < 2) {
        // Above y 4 and still climbing faster than 1; a falling boss in mid-air may not strike.
        bool rising = BodyY() > 4.0f && rb && rb->velocity().y > 1.0f;
        if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) && engine::Random::RangeInt(0, 2) == 0 &&
            (rising || Grounded())) {
            motionCommander = 1;
            LookAtThePlayer(true);
            Attack();
            return true;
        }
        return false;
    }
    if (!Grounded()) return false;
    CounterJump();
    return true;
}
