/*
 * Runs a boss that gets about by being placed at a new spot and hangs there without gravity. Tick
 * picks a strike or a cast, and both go through MoveToThePosition, where the target argument tells
 * them apart. That jump switches the hit box off, and IE_FlashInvincibility switches it on again.
 * SetUp copies the unlocked count first, since the level, the colours and the speech line derive
 * from it.
 */
#include "bosses/Enemy100.hpp"

#include <algorithm>

#include "characters/AnimClips.hpp"
#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
constexpr int kHelmPicture = 7;
// Cape entry 0 is "No Cape", fully clear: a boss with no cape won yet wears the flame red.
constexpr int kHelmTintWithoutCapes = 10;
constexpr int kStaff = 6;

const SpriteList& HelmPictures() { return Sprites::Get().helmSpriteList; }

// Turns channels of 0 to 255 into 0 to 1, so 51 becomes 0.2.
engine::Color ColorOf(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
}  // namespace

const char* Enemy100::UnlockKey() const { return Consts::File::CurrentUnlockedCloakNumber; }

// The count is used as the index without a check, so the list needs a line for each possible
// count, zero included.
std::string Enemy100::SpeechLine() const {
    return VariousInfo::cloakBossSpeechList[static_cast<size_t>(currentUnlockedCloakNumber)];
}

void Enemy100::ChangeMotionOfEnemy(int /*num*/) {
    SetSlot("Figgan_SpecialMotion0", AnimClips::Get().enemy100Motions, 0);
    SetSlot("Figgan_SpecialMotion1", AnimClips::Get().enemy100Motions, 1);
}

void Enemy100::SetUp(int weaponID) {
    StopCoroutine(co);
    StopCoroutine(CO_FlashInvincibility);
    meleeAttackCount = 0;
    ChangeMotionOfEnemy(0);
    // Stopping the flash routine above may have cut it off before it restored the hit box, which
    // would leave the boss unhittable.
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
    grabingWeaponID = weaponID;
    // Weapon id 0: nothing is made and the boss fights bare-handed.
    WeaponGetOrDrop("Enemy", true, 0, weaponID, arrayNumForAllObjectsInfo);
    // The clips follow the kind of weapon held, so this has to come after the weapon is made.
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    currentUnlockedCloakNumber = unlockedCount;
    // Its level is its cape count, in a normal area as well.
    difficultyLevel = currentUnlockedCloakNumber;
    DressUp();
    if (rb) rb->SetVelocity({0.0f, 0.0f});
}

// The helm takes the colour of the current count and the cape that of the next one. With 12
// entries, count 0 gives helm entry 10 and cape entry 1, count 3 gives 3 and 4, and count 11 gives
// 11 for both because there is no next entry.
void Enemy100::DressUp() {
    const auto& capes = VariousInfo::cloakInfo;
    int n = currentUnlockedCloakNumber;
    if (SR_Helm) {
        SR_Helm->sprite = Sprites::At(HelmPictures(), kHelmPicture);
        SR_Helm->color = ColorOf(capes[static_cast<size_t>(n == 0 ? kHelmTintWithoutCapes : n)].C);
    }
    // It wears the cape the player can win from it.
    int cape = n + 1 < static_cast<int>(capes.size()) ? n + 1 : n;
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(capes[static_cast<size_t>(cape)].C);
}

void Enemy100::WhilePlayerDown() {
    if (rb) rb->SetGravityScale(characterGravity);
}

AreaBoss::Move Enemy100::Tick() {
    // Hovering: it hangs where the last teleport left it, and falls only while reeling.
    if (rb) {
        // This runs ahead of the returns below, so the weight is also kept right while the boss is
        // frozen or busy.
        if (at && at->IsName(Anim::damaged[0])) {
            rb->SetGravityScale(characterGravity);
        } else if (rb->gravityScale() != 0.0f) {
            // The velocity is cleared just once, at the change from falling to hovering, and not
            // on later ticks.
            rb->SetGravityScale(0.0f);
            rb->SetVelocity({0.0f, 0.0f});
        }
    }
    if (freezingTime > 0.0f) {
        // The freeze is counted in ticks of kTick, not measured on a clock, so it lasts as long as
        // Tick keeps its pace.
        freezingTime -= kTick;
        return Move::Stunned;
    }
    if (CheckAction("") || hp <= 0.0f) return Move::Busy;
    LookAtThePlayer(true);
    engine::Vec2 p = PlayerPos();
    // Four times in five it strikes, but after two strikes a cast is forced. From a count of zero
    // this gives no strike before the cast in 20% of cases, one in 16% and two in 64%.
    if (Random::RangeInt(0, 5) != 0 && meleeAttackCount < 2) {
        currentOnTheFloorFlag = true;
        MoveToThePosition(p, {p.x, p.y + 2.5f});
        ++meleeAttackCount;
        return Move::Attack;
    }
    MoveToThePosition({CamX() + Random::RangeFloat(-20.0f, 20.0f), static_cast<float>(Random::RangeInt(15, 4))},
                      {kNoTarget, kNoTarget});
    // The jump may have carried it across to the player's other side, so it turns again before
    // casting.
    LookAtThePlayer(true);
    ShowMotionOfEnemy(0);
    meleeAttackCount = 0;
    return Move::Cast;
}

void Enemy100::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (GetKindOfWeaponNumber() != kStaff) Play(Anim::dash[0], 0.0f);
    BodyTrailSwtich(2.0f);
    LookAtTheTarget(touchedPos, targetPos);
    // kNoTarget is an exact marker for a jump without a strike; callers must pass the constant
    // itself, not a computed value.
    if (targetPos.x == kNoTarget) {
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, 0.0f});
    } else {
        StandUpTheEnemyFront(targetPos);
        Attack();
    }
    FlashInvincibility();
}

void Enemy100::FlashInvincibility() {
    // Restarting the routine leaves just one pending when two jumps follow closely.
    StopCoroutine(CO_FlashInvincibility);
    CO_FlashInvincibility = StartCoroutine(IE_FlashInvincibility());
}

engine::Routine Enemy100::IE_FlashInvincibility() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    if (COL_HitBox) COL_HitBox->SetEnabled(true);
}

void Enemy100::ShowMotionOfEnemy(int kind) {
    // An unknown kind is dropped before attackingNow is set, so the boss is not marked as
    // attacking with no clip playing.
    if (kind < 0 || static_cast<size_t>(kind) >= Anim::specialMotion.size()) return;
    attackingNow = true;
    motionCommander = 1;
    // A higher level starts further into the clip: level 10 starts at 0.1.
    Play(Anim::specialMotion[static_cast<size_t>(kind)], static_cast<float>(difficultyLevel) * 0.01f);
    if (RB_IKList[0]) {
        Generator::Get().SpawnObj(Consts::Obj::Energy1, RB_IKList[0]->transform()->position().xy());
    }
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    SlowMotionControl(0.5f - 0.01f * static_cast<float>(difficultyLevel));
}

void Enemy100::ShootHommingMagic1(int kind) {
    engine::Transform* target = Player::Get().transform();
    // Level 10 gives (10 + 18) * 60 = 1680, and even level 0 gives 1080.
    float speed = static_cast<float>(difficultyLevel + 18) * 60.0f;
    float power = static_cast<float>(basicAtkPower) * 0.8f;
    float own = static_cast<float>(arrayNumForAllObjectsInfo);
    auto shoot = [&](engine::Vec2 from, float angle) {
        Generator::Get().SpawnObj(Consts::Obj::HommingMagic1, from, {12.0f, own, angle, speed, power}, target);
    };
    if (kind == 0) {
        engine::Vec2 hand = RB_IKList[3] ? RB_IKList[3]->transform()->position().xy() : tf->position().xy();
        // A negative x scale means facing right, hence angle 0; otherwise the ball leaves to the
        // left at 180.
        shoot(hand, tf->localScale().x < 0.0f ? 0.0f : 180.0f);
    } else if (kind == 1) {
        float x = tf->position().x;
        shoot({x + 2.0f, 0.0f}, 60.0f);
        shoot({x - 2.0f, 0.0f}, 120.0f);
    }
}

void Enemy100::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    // Quick hits replace the pending reaction instead of stacking up several.
    StopCoroutine(co);
    co = StartCoroutine(DamagedAndMove());
}

engine::Routine Enemy100::DamagedAndMove() {
    // An attack in progress is not broken off by a hit; the damaged clip shows only outside one.
    if (!attackingNow) ShowDamagedMotion(3, 0.3f);
    co_await engine::NextFrame{};
    co = {};
}
