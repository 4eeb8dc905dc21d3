/*
 * Gives gem bosses that fight beside a companion their common behaviour: outfit and speed at
 * set-up, the entrance, the leaps, the answer to a hit and the death. What differs from boss to
 * boss is asked of hooks such as SpecialClip, HeadSprite, CompanionBusy and CounterMove. The
 * companion is called before the entrance, can hold back the special motion while busy, and hears
 * of each hit before the boss reacts.
 */
#include "bosses/CompanionGemBoss.hpp"

#include <algorithm>

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
// Bare hands: nothing lies on the floor for the player to pick up.
constexpr int kNoPickup = -97;
}  // namespace

// The upper bound is left out, so a size of 3 gives 0, 1 or 2; size must be above zero.
size_t CompanionGemBoss::RandomIndex(int size) { return static_cast<size_t>(Random::RangeInt(0, size)); }

const char* CompanionGemBoss::UnlockKey() const { return Consts::File::CurrentUnlockedCloakNumber; }

float CompanionGemBoss::LoopDelay() const {
    const auto& list = VariousInfo::enemyLoopDelayList;
    // A level past either end uses the nearest entry: with five entries, level 9 reads entry 4.
    return list[static_cast<size_t>(std::clamp(difficultyLevel, 0, static_cast<int>(list.size()) - 1))];
}

void CompanionGemBoss::ChangeMotionOfEnemy(int num) {
    SetSlot("Figgan_SpecialMotion0", AnimClips::Get().motionOfEnemy, num);
    ApplySlots();
}

void CompanionGemBoss::SetUp(int value) {
    ChangeMotionOfEnemy(SpecialClip());
    grabingWeaponID = value;
    // The stored count, not the frame's capped one: a negative store still runs slow.
    runningSpeed = FileManager::GetInt(UnlockKey()) < kFastFromCapes ? kSlowRun : kFastRun;
    // Kind 0 puts nothing in the hand; it only refreshes the gravity and the reach.
    WeaponGetOrDrop("Enemy", true, 0, value, arrayNumForAllObjectsInfo);
    // Comes after WeaponGetOrDrop because it picks the animations by the weapon kind now held.
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    if (SR_Helm) SR_Helm->sprite = engine::SpriteLibrary::Find(HeadSprite());
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(CapeColor());
    SetUpOwn();
}

bool CompanionGemBoss::BeforeEntrance() {
    CallCompanion();
    return true;
}

void CompanionGemBoss::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    if (rb) rb->SetVelocity({0.0f, 10.0f});
    Play(Anim::dash[0], 0.0f);
    BodyTrailSwtich(2.0f);
    LookAtTheTarget(touchedPos, targetPos);
    // kNoTarget in x marks a move without a target: a touch at (5, 9) then puts the boss at (5,
    // 7). Otherwise the target decides the place.
    if (targetPos.x == kNoTarget)
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, 0.0f});
    else
        StandUpTheEnemyFront(targetPos);
}

void CompanionGemBoss::ShowMotionOfEnemy() {
    // Tested first, so that a refused motion leaves sameAttackCount and the game speed as they
    // were.
    if (CompanionBusy()) return;
    --sameAttackCount;
    Play(Anim::specialMotion[0], 0.0f);
    SpecialStarted();
    SlowMotionControl(0.4f);
}

void CompanionGemBoss::OtherJumpToTheTarget() {
    if (!rb) return;
    float side = Player::Get().transform()->position().x < tf->position().x ? -1.0f : 1.0f;
    // Whole speeds of 3 to 7 toward the player and 25 to 30 upward; a player at exactly the same x
    // counts as being on the right.
    rb->SetVelocity({side * static_cast<float>(Random::RangeInt(3, 8)), static_cast<float>(Random::RangeInt(25, 31))});
}

void CompanionGemBoss::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    CompanionOnHit();
    // A boss in the middle of an attack is not interrupted. Otherwise a counter move is tried
    // first, and the damaged motion plays only when there is none.
    if (attackingNow) return;
    if (!CounterMove()) ShowDamagedMotion(3, 0.3f);
}

void CompanionGemBoss::CounterJump() {
    // Toward the player near the screen's edge, else mostly away from him.
    JumpToTheTarget(104, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CompanionGemBoss::BossDeath(AttackInfo& attackInfo) {
    GravityAtDeath();
    // Read before the death routine starts, so that the quest report below gets the kind held at
    // the moment of death, whatever that routine does with the weapon.
    int weaponKind = GetKindOfWeaponNumber();
    StopCoroutine(CO_Die);
    CO_Die = StartCoroutine(RealTimeData::kindOfStage == Consts::Stage::Area ? IE_Die_50(attackInfo.force, kNoPickup)
                                                                             : IE_Die_104(attackInfo.force, kNoPickup));
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, weaponKind, attackInfo);
}
