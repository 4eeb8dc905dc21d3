/*
 * Gives the gem bosses their shared set-up, moves and death. SetUp arms the boss and calls the
 * subclass hooks in a fixed order; after that every Tick passes Gate, turns to the player and
 * leaves the choice to Decide. The remaining methods are building blocks for Decide, and several
 * return the Move they made so that the loop can record it. The field difficultyLevel scales the
 * loop delay, running speed and strike timing, and freezingTime holds back action.
 */
#include "bosses/GemBoss.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
constexpr int kNoPickup = -97;
constexpr int kStaffKind = 6;
}  // namespace

// The upper bound is exclusive: size 3 gives 0 to 2. LineOf uses the result as an index, so its
// table must not be empty.
int GemBoss::RandomIndex(int size) { return Random::RangeInt(0, size); }

const char* GemBoss::UnlockKey() const { return Consts::File::CurrentUnlockedCloakNumber; }

float GemBoss::LoopDelay() const {
    const auto& list = VariousInfo::enemyLoopDelayList;
    // Levels past the end reuse the last delay and negative ones the first. The list needs at
    // least one entry.
    return list[static_cast<size_t>(std::clamp(difficultyLevel, 0, static_cast<int>(list.size()) - 1))];
}

int GemBoss::RunningSpeedFor() const { return difficultyLevel < 2 ? 20 : 25; }

void GemBoss::SetUp(int /*value*/) {
    grabingWeaponID = WeaponID();
    runningSpeed = RunningSpeedFor();
    WeaponGetOrDrop("Enemy", true, 1, WeaponID(), arrayNumForAllObjectsInfo);
    SetUpBoss();
    // The animation type first: it rewrites the weapon strike slots that a boss's clips replace.
    ChangeCharacterAnimType(AnimType());
    SetClips();
    if (BlinkList()) CO_ShowRifle = StartCoroutine(IE_ShowRifle());
}

engine::Routine GemBoss::IE_ShowRifle() {
    const SpriteList* list = BlinkList();
    // The loop below indexes entries 0 and 1, so a shorter list means no blink.
    if (!list || list->size() < 2) co_return;
    // XOR with 1 flips the index between 0 and 1. The weapon is tested again after every wait,
    // which ends the routine once the boss no longer holds one.
    for (size_t i = 0; SCRT_WeaponAbility; i ^= 1) {
        if (SCRT_WeaponAbility->sr) SCRT_WeaponAbility->sr->sprite = (*list)[i];
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
    }
}

AreaBoss::Move GemBoss::Gate() {
    if (freezingTime > 0.0f) {
        // Stun is paid off in whole ticks. With a delay of 0.1 and 0.25 s of stun, three ticks
        // return Stunned, the value ends near -0.05 and the fourth tick may act, if no new stun
        // arrives.
        freezingTime -= LoopDelay();
        return Move::Stunned;
    }
    // A caught landing or a guard may be cut short by the next move.
    if (CheckAction("") && !(at && (at->IsName(Anim::guard[0]) || at->IsName(Anim::landing[0])))) return Move::Busy;
    return Move::None;
}

AreaBoss::Move GemBoss::Tick() {
    Move m = Gate();
    // Any result but None ends the tick, so a stunned or busy boss neither turns nor decides.
    if (m != Move::None) return m;
    LookAtThePlayer(true);
    return Decide();
}

void GemBoss::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    if (rb) rb->SetVelocity({0.0f, 10.0f});
    // The kind of the boss's weapon id, not of the hand: 10002 counts as a Staff.
    if (Calc::KindOfWeapon(grabingWeaponID) != kStaffKind) Play(Anim::dash[0], 0.0f);
    BodyTrailSwtich(2.0f);
    // Has to come before the move: once the boss stands at the touched x, both x values are equal
    // and LookAtTheTarget would not turn it.
    LookAtTheTarget(touchedPos, targetPos);
    if (targetPos.x == kNoTarget)
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, 0.0f});
    else
        StandUpTheEnemyFront(targetPos);
}

AreaBoss::Move GemBoss::JumpToThePlayer() {
    if (!Player::Alive() || !rb) return Move::None;
    const Enemy* row = Row();
    float x = row ? row->pos.x : tf->position().x;
    float px = Player::Get().transform()->position().x;
    JumpRange j = JumpFactors();
    // A gap of 10 with x factors 0.5 to 0.7 gives a speed of 5 to 7 toward the player, whatever
    // the distance in height.
    rb->SetVelocity({(px - x) * Random::RangeFloat(j.xLow, j.xHigh), Random::RangeFloat(j.yLow, j.yHigh)});
    return Move::LongJump;
}

AreaBoss::Move GemBoss::CatchUpOrRunResetting(bool resetCount) {
    // Checked before the run, so a boss this far out leaps back. With the player down it does
    // nothing.
    if (isVisibleOnScreen.x < -50.0f) {
        if (!Player::Alive()) return Move::None;
        JumpToTheTarget(3, 1000.0f, 0.8f, 0.8f, 0.5f, 0.5f);
        return Move::CatchUpJump;
    }
    if (!RunFromIdle()) return Move::None;
    // The roll comes only after a run really began, so a refused run leaves sameAttackCount alone.
    if (resetCount && Random::RangeInt(0, 3) == 0) sameAttackCount = 0;
    return Move::Run;
}

void GemBoss::WeaponStrike() {
    const float level = static_cast<float>(difficultyLevel);
    Play(Anim::weaponAttack[static_cast<size_t>(currentAttackNumber == 1 ? 1 : 0)], 0.01f * level);
    // From level 5 the strikes go 0, 1, 0, 1; up to level 4 the number stays 0. Any value other
    // than 1 plays slot 0 above and, unless it was 0, is brought back to 0 here.
    currentAttackNumber = currentAttackNumber == 0 && difficultyLevel > 4 ? 1 : 0;
    SlowMotionControl(0.5f - 0.01f * level);
}

void GemBoss::SpecialState(int kind) {
    // Clamped so an out-of-range kind plays the nearest existing motion and never indexes past the
    // table.
    const size_t k = static_cast<size_t>(std::clamp(kind, 0, static_cast<int>(Anim::specialMotion.size()) - 1));
    Play(Anim::specialMotion[k], 0.0f);
    SlowMotionControl(0.5f - 0.01f * static_cast<float>(difficultyLevel));
}

bool GemBoss::BackJumpAllowed() const { return difficultyLevel > 2 && freezingTime <= 0.2f; }

engine::Vec2 GemBoss::Muzzle() const {
    // The trail is preferred as the most exact point; each later line serves a boss lacking the
    // one before, so the result is usable even with empty hands.
    if (SCRT_WeaponAbility && SCRT_WeaponAbility->trail) return SCRT_WeaponAbility->trail->transform()->position().xy();
    if (SCRT_WeaponAbility) return SCRT_WeaponAbility->transform()->position().xy();
    if (TF_InHands[0]) return TF_InHands[0]->position().xy();
    return tf->position().xy();
}

float GemBoss::WeaponPower() const {
    return SCRT_WeaponAbility ? static_cast<float>(SCRT_WeaponAbility->attackPower) : 0.0f;
}

void GemBoss::GroundHittedEffect() {
    if (BodyY() >= 2.0f) return;
    // Positive scale x faces left, hence the subtraction: at x 10 with 7 ahead the burst stands at
    // 3, and at 17 when the scale is -1.
    const float x = tf->position().x - GroundHitAhead() * tf->localScale().x;
    Generator& g = Generator::Get();
    g.SpawnObj(Consts::Obj::GroundCrack, {x, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {x, 1.0f});
    g.SpawnObj(Consts::Obj::DustEffect1, {x, 0.0f});
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 0.9f);
}

void GemBoss::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    // An attack in progress is not broken off by the flinch, though the health is already gone by
    // now.
    if (!attackingNow) ShowDamagedMotion(3, 0.3f);
}

void GemBoss::BossDeath(AttackInfo& attackInfo) {
    GravityAtDeath();
    // The weapon falls with the boss but is never the player's to take.
    if (SCRT_WeaponAbility) SCRT_WeaponAbility->equipType = "NoPickup";
    // Read before a death routine starts, since the quest report below needs the kind the boss
    // died with.
    int weaponKind = GetKindOfWeaponNumber();
    StopCoroutine(CO_Die);
    if (RealTimeData::kindOfStage == Consts::Stage::Area)
        CO_Die = StartCoroutine(IE_Die_50(attackInfo.force, kNoPickup));
    else
        CO_Die = StartCoroutine(IE_Die_104(attackInfo.force, kNoPickup));
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, weaponKind, attackInfo);
}
