/*
 * Prepares a pooled enemy for a life, keeps its registry row current and resolves the hits it
 * takes. The character number ties it together: Init stores it first, and set-up, position refresh
 * and health changes all reach the shared row through it. SetEnemy rebuilds state from the
 * template values and stops every coroutine, so the upkeep routines have to be started after it.
 * From then on RefreshPosition runs each physics step, while Damaged decides between a broken
 * shield, an ignored hit, a wound and the start of the death routine.
 */
#include "characters/TypeOfEnemy.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/LevelController.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/ComboText.hpp"

using Anim = Consts::Anim;

void TypeOfEnemy::Init(int arrayNum, int /*value*/) {
    arrayNumForAllObjectsInfo = arrayNum;
    SetEnemy(1.2f);
    // SetEnemy returns before its own stop when the number has no row. This stop keeps a second
    // set of upkeep routines from running beside the first in that case too.
    StopAllCoroutines();
    StartBaseRoutines();
}

Enemy* TypeOfEnemy::Row() const {
    int n = arrayNumForAllObjectsInfo;
    // The -999 of a copy that was never started fails this test as well, so callers must expect
    // null.
    if (n < 0 || n >= AllObjectsInfo::ArrayLength) return nullptr;
    return &AllObjectsInfo::enemy[static_cast<size_t>(n)];
}

void TypeOfEnemy::HitStop(float seconds) { GM::Get().SlowMotion(0.02f, seconds, IsVisibleForSlowMotion()); }

void TypeOfEnemy::SetHP(float value) {
    hp = value;
    if (Enemy* row = Row()) row->hp = hp;
}

bool TypeOfEnemy::RowAlive() const {
    // Reads the row's copy, which can lag behind hp after a heal.
    const Enemy* row = Row();
    return row && row->hp > 0.0f;
}

void TypeOfEnemy::Play(const char* state, float normalizedTime) {
    if (at) at->Play(state, -1, normalizedTime);
}

bool TypeOfEnemy::IsVisibleForSlowMotion() const { return isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f; }

void TypeOfEnemy::SetEnemy(float addBasicHpMultiply) {
    Enemy* row = Row();
    if (!row) return;
    // The dispatcher must already be in the list under this number; otherwise kindOfCharacter
    // keeps its value from the previous life.
    if (EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(arrayNumForAllObjectsInfo)]) {
        kindOfCharacter = s->kindOfCharacter;
    }
    // The template values come back first, so that no scaling compounds across lives.
    if (orgMaxHP != 0.0f)
        maxHP = orgMaxHP;
    else
        orgMaxHP = maxHP;
    if (orgRunningSpeed == 0) orgRunningSpeed = runningSpeed;
    // Without this, a copy that last lived on difficulty 1 would bring its extra 3 into a life on
    // difficulty 0.
    runningSpeed = orgRunningSpeed;

    StopAllCoroutines();
    // The animator, attack zone and hit box are switched off by the death steps, so a reused copy
    // needs them back on.
    if (at) at->SetEnabled(true);
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetActive(true);
    // The hit box object carries the character number as its name, and a new life may have a new
    // number.
    if (COL_HitBox) COL_HitBox->gameObject()->SetName(std::to_string(arrayNumForAllObjectsInfo));
    freezingTime = 0.0f;
    IKDynamicOn(false, {0.0f, 0.0f});
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
    attackingNow = false;
    // Grounded with the sensor cleared: the first step sees a take-off, the next touch a landing.
    currentOnTheFloorFlag = true;
    if (SCRT_OnTheFloorSensor) SCRT_OnTheFloorSensor->onTheFloorFlag = false;
    HideAttackZone();
    DeActiveInHand();
    BodyTrailSwtich(0.0f);
    SlowMotionControl(0.0f);
    SetColor(org_CharacterColor);

    if (RealTimeData::kindOfStage == Consts::Stage::Area) {
        difficultyLevel = LevelController::Get().level;
    } else {
        difficultyLevel = HiddenLevelController::hiddenLevel;
    }

    float a = RealTimeData::kindOfStage == Consts::Stage::Area
                  ? enemyHpMultiplyForArea * static_cast<float>(AllAreasInfo::areaNumber)
                  : 0.0f;
    // With the default factors, a template of 100 in area 5 at level 3 and a base of 1.2 gives 100
    // * 1.36 * (0.5 + 1.2) = 231.2. Outside normal areas the area term is 0 and only the base
    // remains.
    float scaled = orgMaxHP * (1.0f + addEnemyHpMultiplyForAreaLevel * static_cast<float>(difficultyLevel)) *
                   (a + addBasicHpMultiply);
    // Any other difficulty value leaves maxHP and the speed at the template's.
    if (RealTimeData::difficultOfArea == 0) {
        maxHP = scaled;
    } else if (RealTimeData::difficultOfArea == 1) {
        maxHP = scaled * 1.2f;
        runningSpeed = orgRunningSpeed + 3;
    }

    lastHP = hp = maxHP;
    defenseType = DefenseType::normal;

    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->type = 1;
        SCRT_AttackInfo->kindOfCharacter = kindOfCharacter;
        SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
        SCRT_AttackInfo->arrayNumber = arrayNumForAllObjectsInfo;
    }

    engine::Vec3 p = tf->position();
    row->objName = gameObject()->name();
    row->pos = {p.x, p.y + 2.0f};
    row->hp = hp;
    row->hitSize = hitSize;
    row->basicAttackRangeWidth = basicAttackRangeWidth;
    row->basicAttackRangeHeight = basicAttackRangeHeight;
    // The copy itself is lifted to the row's point, 2 units above where it was placed. Placed at y
    // 0 it starts at 2, and the first refresh then writes 4 to the row.
    tf->SetPosition({row->pos.x, row->pos.y, 0.0f});
}

void TypeOfEnemy::StartBaseRoutines() {
    CO_RefreshPosition = StartCoroutine(RefreshPosition());
    CO_Update = StartCoroutine(IE_Update());
    CO_DrawShadow = StartCoroutine(IE_DrawShadow());
}

engine::Routine TypeOfEnemy::RefreshPosition() {
    // The loop does not look at hp, so the row follows a dead body as well.
    for (;;) {
        engine::Vec3 p = tf->position();
        if (Enemy* row = Row()) row->pos = {p.x, p.y + 2.0f};
        isVisibleOnScreen = Calc::IsVisibleCharacterOnScreen(p.xy());
        SlideOffThePlayersHead();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void TypeOfEnemy::SlideOffThePlayersHead() {
    // The bodies push each other, and the floor sensor knows only the floor: an enemy that came
    // down on the player's head would stand there in mid-air, neither landed nor falling, and
    // never decide again. It slides off to the side it leans to.
    const Player& player = Player::Get();
    // Bodies without gravity are left alone, and so is one still moving up or down faster than
    // 0.5, which is jumping or falling rather than resting.
    if (!rb || rb->gravityScale() <= 0.0f || std::fabs(rb->velocity().y) > 0.5f) return;
    if (SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag) return;
    const engine::Vec3 own = tf->position();
    const engine::Vec3 head = player.transform()->position();
    const float dx = own.x - head.x, dy = own.y - head.y;
    // Resting on the head means at most 1 unit to the side and 2 to 4.5 units above. At dx 0.3 and
    // dy 3 the enemy slides right, step after step, until dx passes 1.
    if (std::fabs(dx) > 1.0f || dy < 2.0f || dy > 4.5f) return;
    rb->SetVelocity({dx >= 0.0f ? kHeadSlideSpeed : -kHeadSlideSpeed, rb->velocity().y});
}

engine::Routine TypeOfEnemy::IE_DrawShadow() {
    // The shadow stays at height 0 however high the enemy jumps. The routine ends with the life,
    // so each life has to start it anew.
    while (hp > 0.0f) {
        if (TF_Shadow) TF_Shadow->SetPosition({tf->position().x, 0.0f, 0.0f});
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    if (TF_Shadow) TF_Shadow->SetPosition({0.0f, 9999.0f, 0.0f});
}

void TypeOfEnemy::Damaged(AttackInfo& attackInfo) {
    // Hits on a body that is already dead do nothing, which keeps the death routine and its score
    // to one run per life.
    if (hp <= 0.0f) return;
    SlowMotionControl(0.0f);
    HideAttackZone();
    // Stronger hits stop the world longer: a basic time of 0.1 and a power of 500 give 0.2
    // seconds.
    float slowMotion = attackInfo.basicHitSlowMotionTime + static_cast<float>(attackInfo.power) * 0.0002f;
    // The shield takes the whole hit: no health is lost and the push is halved, but the shield is
    // broken afterwards.
    if (defenseType == DefenseType::lightningShield) {
        if (rb) rb->SetVelocity(attackInfo.force * 0.5f);
        defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        HitStop(slowMotion);
        attackingNow = false;
        Play(Anim::damaged[0], 0.5f);
        return;
    }
    // While broken, further hits cost no health and push nothing, though the attack zone has
    // already been hidden above. Set-up returns defenseType to normal.
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return;

    attackingNow = false;
    if (TF_CenterBone) {
        Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, TF_CenterBone->position().xy());
    }
    SetFreezing(attackInfo);
    SetHP(hp - static_cast<float>(attackInfo.power));
    Enemy* row = Row();

    Cam::Get().Shake(0.1f, 0.3f);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    engine::Vec3 s = tf->localScale();
    // Turns the enemy to face the player: standing to his right, it looks left, which is the
    // positive x scale.
    bool left = tf->position().x > Player::Get().transform()->position().x;
    tf->SetLocalScale({left ? characterScale : -characterScale, s.y, 1.0f});
    GM::Get().SpawnDamageText(tf->position().xy(), static_cast<float>(attackInfo.power), 1, -1);
    ComboText::Get().AddCombo();

    if (hp <= 0.0f) {
        // Read before the death routine drops the weapon.
        int weaponKind = GetKindOfWeaponNumber();
        StopCoroutine(CO_Die);
        // The force is not applied to the living body here; the death routine passes it on once
        // the animator is off.
        CO_Die = StartCoroutine(IE_Die_01(attackInfo.force, -97));
        if (row) QuestManager::Get().FindTheQuest(row->objName, weaponKind, attackInfo);
    } else {
        if (rb) rb->SetVelocity(attackInfo.force);
        Play(Anim::damaged[0], 0.0f);
    }
    HitStop(slowMotion);
}

void TypeOfEnemy::SetFreezing(const AttackInfo& attackInfo) {
    if (!Freeze(attackInfo)) return;
    if (rb && SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag) {
        engine::Vec2 v = rb->velocity();
        float speed = v.magnitude();
        // Scales both axes alike so that the direction is kept: (36, 48) has speed 60 and becomes
        // (18, 24).
        if (speed > 30.0f) rb->SetVelocity(v * (30.0f / speed));
    }
}

bool TypeOfEnemy::Freeze(const AttackInfo& attackInfo) {
    // A running freeze is neither extended nor replaced by another hit.
    if (freezingTime > 0.0f) return false;
    int r = engine::Random::RangeInt(0, 100);
    // The roll is 0 to 99, so a chance of 30 succeeds for 30 of 100 values, 100 always and 0
    // never.
    if (!(attackInfo.chance > static_cast<float>(r))) return false;
    int effect = attackInfo.kindOfAttack == "ShockStunZone"      ? Consts::Obj::ShockStunRing
                 : attackInfo.kindOfAttack == "LightingStunZone" ? Consts::Obj::LightningStunEffect
                                                                 : -1;
    // Other attack kinds still freeze the enemy, but without an effect or the idle pose.
    if (effect >= 0) {
        if (TF_CenterBone) {
            Generator::Get().SpawnObj(effect, TF_CenterBone->position().xy(), {attackInfo.time}, TF_CenterBone);
        }
        Play(Anim::idle[0], 1.0f);
    }
    attackingNow = false;
    freezingTime = attackInfo.time;
    return true;
}

void TypeOfEnemy::ShockFalling(const AttackInfo& attackInfo) {
    // Class 22 plays the damaged motion but is neither pushed nor frozen. For the others there is
    // no roll, and the new time overwrites a running freeze.
    if (kindOfCharacter != 22) {
        if (rb) rb->SetVelocity(attackInfo.force);
        freezingTime = attackInfo.time;
    }
    Play(Anim::damaged[0], 0.0f);
}

void TypeOfEnemy::ShowDamagedMotion(int rate, float startAnimTime) {
    if (defenseType != DefenseType::normal) return;
    // The motion plays with a chance of one in rate. At rate 4 that is 25 percent; when the motion
    // is already showing, rate becomes 5 to 8 and the chance drops to between 20 and 12.5 percent.
    if (at && at->IsName(Anim::damaged[0])) rate += engine::Random::RangeInt(1, 5);
    if (engine::Random::RangeInt(0, rate) != 0) return;
    Play(Anim::damaged[0], startAnimTime);
    HideAttackZone();
}

// Returns the health left, not the damage, and the result may be negative. With health 100 and
// power 20, level 0 takes the power twice and leaves 60, while level 4 takes 20 + 4 and leaves 76.
// From level 5 on there is no extra part.
float TypeOfEnemy::GetDamage(float health, float attackPower, bool difficultyDamage, bool doubleDamage) const {
    static constexpr float kByLevel[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    float h = health - attackPower;
    if (difficultyDamage && difficultyLevel >= 0 && difficultyLevel < 5) {
        h -= attackPower * kByLevel[difficultyLevel];
    }
    if (doubleDamage && RealTimeData::kindOfStage != Consts::Stage::HiddenBoss) h -= attackPower;
    return h;
}

void TypeOfEnemy::IncreaseHP(float addHP) {
    lastHP = hp;
    hp = std::min(hp + addHP, maxHP);
    HPcontrollerForEnemy::Get().ShowHP(lastHP, hp, maxHP);
}

void TypeOfEnemy::Attack() {
    attackingNow = true;
    int count =
        SCRT_WeaponAbility ? static_cast<int>(Anim::weaponAttack.size()) : static_cast<int>(Anim::attack.size());
    // Draws again until the number differs from the last one, so no attack index comes twice
    // running. Both motion lists therefore need at least two entries.
    int n = currentAttackNumber;
    while (n == currentAttackNumber) n = engine::Random::RangeInt(0, count);
    currentAttackNumber = temp = n;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(SCRT_WeaponAbility ? Anim::weaponAttack[static_cast<size_t>(n)] : Anim::attack[static_cast<size_t>(n)], 0.0f);
    if (rb && SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag) {
        engine::Vec2 v = rb->velocity();
        // An attack on the ground costs 30 percent of the run, 10 becoming 7; in the air the
        // momentum is kept.
        rb->SetVelocity({v.x * 0.7f, v.y});
    }
    SlowMotionControl(0.5f);
}

void TypeOfEnemy::PutClip(const char* slot, const std::vector<const engine::AnimationClip*>& list, int index) {
    if (!animClipOverrides || list.empty()) return;
    // A negative index also falls back to the first clip.
    size_t i = index >= 0 && static_cast<size_t>(index) < list.size() ? static_cast<size_t>(index) : 0;
    animClipOverrides->Set(slot, list[i]);
}

void TypeOfEnemy::ApplyClipOverrides() {
    if (animClipOverrides && at) animClipOverrides->ApplyTo(*at);
}
