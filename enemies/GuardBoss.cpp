/*
 * Gives a family of bosses their shared guard, counter and weapon choice, with the differences
 * read from the Settings that Own returns. GuardHit decides whether a hit is blocked: Block
 * weakens it and counts it, and a guard after three counted blocks becomes a counter through
 * DefenceAndAttack. guardCount links these steps and goes back to zero on each counter.
 */
#include "enemies/GuardBoss.hpp"

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;
using engine::Random;

std::string GuardBoss::AppearanceKey(int /*value*/) const { return gameObject()->name(); }

int GuardBoss::WeaponIdFor(int /*value*/) const {
    constexpr int n = GM::amountOfTypeOfWeapon;
    // Skips three full weapon sets, then adds the class's kind and one set per earlier appearance:
    // if n were 10, kind 2 on the third appearance would give 30 + 2 + 20 = 52.
    return n * 3 + Own().weaponKind + n * (appearedCount - 1);
}

int GuardBoss::AnimType() const { return Own().animType; }

void GuardBoss::AfterSetUp() {
    guardCount = 0;
    defended = 0;
    // An appearance count past the end of the table leaves the cloak's colour as it is.
    if (SCRT_Cloak && appearedCount < static_cast<int>(VariousInfo::cloakInfo.size())) {
        SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>(appearedCount)].C);
    }
}

void GuardBoss::ChangeMotionOfEnemy(int num) {
    const AnimClips& clips = *AnimClips::instance;
    const Settings& s = Own();
    SetSlot("Figgan_SpecialMotion0", clips.motionOfEnemy, num);
    if (s.axeMotion)
        SetSlot("Figgan_SpecialMotion1", clips.enemyMotionsForAxe, 0);
    else
        SetSlot("Figgan_SpecialMotion1", clips.specialAttack, s.specialEntry);
    SetSlot("Figgan_Guard0", clips.guard, s.guardEntry);
    ApplySlots();
}

void GuardBoss::OtherJumpToTheTarget() {
    AreaBoss::OtherJumpToTheTarget();
    LookingTowardsVelocity();
}

// Returning true means the rule has decided, even when move is None because the player is dead;
// false leaves move untouched. A leap reported as JumpAndSpecial is passed on as LongJump.
bool GuardBoss::LongJumpRule(Move& move) {
    if (!(DistanceToPlayer() > Reach(10.0f)) || !(isVisibleOnScreen.x > -2.0f) || Random::RangeInt(0, 2) != 0) {
        return false;
    }
    move = Move::None;
    if (Player::Alive()) {
        Move m = LeapOnPlayer();
        move = m == Move::JumpAndSpecial ? Move::LongJump : m;
    }
    return true;
}

void GuardBoss::DefenceAndAttack(int rnd) {
    if (!Player::Alive() || freezingTime > 0.1f || Random::RangeInt(0, rnd) > 0) return;
    guardCount = 0;
    // A player in reach is struck two times in three; otherwise the boss jumps and uses its
    // signature motion.
    if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) && Random::RangeInt(0, 3) > 0) {
        motionCommander = 1;
        Attack();
        return;
    }
    JumpToTheTarget(0, Own().counterJumpCap, 0.0f, 0.0f, 0.0f, 0.0f);
    ShowMotionOfEnemy();
    LookAtThePlayer(true);
}

// Returns the power left after the guard. blocked is written only when Block runs, so the caller
// must start it as false.
int GuardBoss::GuardHit(AttackInfo& attackInfo, bool& blocked) {
    defended = 0;
    attackInfo_Power = attackInfo.power;
    bool ready = !attackingNow && Grounded();
    if (ready && Own().faceBeforeRoll) LookAtThePlayer(true);
    // A boss already in the guard clip guards again without needing the roll, so quick hits in a
    // row keep being blocked.
    bool guards = ready && (Random::RangeInt(0, Own().guardChance) == 0 || (at && at->IsName(Anim::guard[0])));
    if (!guards) return attackInfo_Power;
    if (!Own().faceBeforeRoll) LookAtThePlayer(true);
    if (guardCount > 2) {
        // The fourth guard in a row strikes back and takes the hit in full.
        guardCount = 0;
        DefenceAndAttack(0);
        return attackInfo_Power;
    }
    Block(attackInfo);
    blocked = true;
    return attackInfo_Power;
}

void GuardBoss::Block(AttackInfo& attackInfo) {
    ++guardCount;
    if (rb) {
        engine::Vec2 v = attackInfo.force * 0.3f;
        // Upward push is removed so that a blocked hit does not lift the boss off the ground.
        if (v.y > 0.0f) v.y = 0.0f;
        rb->SetVelocity(v);
    }
    Play(Anim::guard[0], 0.0f);
    if (TF_InHands[1]) {
        engine::Vec2 hand = TF_InHands[1]->position().xy();
        engine::Vec2 offset{Random::RangeFloat(-2.0f, 2.0f), Random::RangeFloat(-0.5f, 3.0f)};
        Generator::Get().SpawnObj(Consts::Obj::SparkEffect2, hand + offset);
        Generator::Get().SpawnObj(Consts::Obj::SparkEffect3, hand + offset);
    }
    Audio::Get().PlaySFX(Consts::Sfx::SwordCrash, 0.9f, 1.0f, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 0.8f);
    // The slow motion uses the full power, while the damage is cut to a fifth just after. The
    // division is between integers, so 12 becomes 2 and anything under 5 becomes 0.
    HitSlowMotion(attackInfo, 0.0001f, attackInfo.power);
    attackInfo_Power /= 5;
    defended = 1;
}

// At level 1 an unblocked hit gains a fifth: power 50 adds 10.
float GuardBoss::LevelOneBonus(int power, bool blocked) const {
    if (difficultyLevel != 1 || blocked) return 0.0f;
    return 0.2f * static_cast<float>(power);
}

void GuardBoss::ShootHommingMagicAt(engine::Vec2 pos, float angle) {
    engine::Vec3 dir = Calc::AngleToVelocity(angle);
    float facing = tf->localScale().x < 0.0f ? 1.0f : -1.0f;
    float power = 0.5f * static_cast<float>(AttackPower(1.0f, 1.5f));
    // The values are passed by position, so their order matters. The x direction is mirrored when
    // facing left, and the last value grows with appearances: the second gives 0.3 + 0.2 = 0.5.
    float data[] = {12.0f, static_cast<float>(arrayNumForAllObjectsInfo),  power, dir.x * facing, dir.y,
                    50.0f, 0.3f + 0.1f * static_cast<float>(appearedCount)};
    Generator::Get().SpawnObj(Consts::Obj::HommingMagic3, pos, std::span<const float>(data), Player::Get().transform());
}
