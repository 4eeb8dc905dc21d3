/*
 * Runs a bow boss as one decision per tick: a stun count-down and a busy test come first, then a
 * move from the ground, then a shot or a teleport that can follow in the same tick. SetUp has to
 * come before the ticks, since it stores the boots count that the shot odds, the fan and the bombs
 * read. Attack only starts a clip; the arrows come from ShootArrowOrFan, which hands each one to
 * GenArrow. The boss's own teleports, also the one after a hit, go through RamdomMove.
 */
#include "bosses/Enemy102.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
constexpr int kBowHelm = 4;
constexpr int kStaff = 6;
// Turns degrees into radians for std::cos and std::sin: 90 becomes about 1.571.
constexpr float kDegrees = 3.14159265f / 180.0f;
// Enough draws to find a far point whenever one exists on screen; the last draw is used if none
// does (a player far outside the view), so the boss never hangs.
constexpr int kFarPointTries = 200;

}  // namespace

// The integer division changes the bow at every third boots count: 0 to 2 give id 5, 3 to 5 give 5
// plus one amountOfTypeOfWeapon.
int Enemy102::BowIdFor(int boots) { return 5 + GM::amountOfTypeOfWeapon * (boots / 3); }

const char* Enemy102::UnlockKey() const { return Consts::File::CurrentUnlockedBootsNumber; }

std::string Enemy102::SpeechLine() const {
    const auto& lines = VariousInfo::bootsBossSpeechList;
    // RangeInt leaves out its upper bound, so the last index drawn is size() - 1.
    return lines[static_cast<size_t>(Random::RangeInt(0, static_cast<int>(lines.size())))];
}

float Enemy102::LoopDelay() const {
    const auto& delays = VariousInfo::enemyLoopDelayList;
    // A level outside the list takes its first or last delay.
    return delays[static_cast<size_t>(std::clamp(difficultyLevel, 0, static_cast<int>(delays.size()) - 1))];
}

void Enemy102::SetUp(int /*value*/) {
    // The spawner's weapon id gives way to the bow of the player's boots count.
    grabingWeaponID = 5;
    int n = currentUnlockedBootsNumber = unlockedCount;
    arrowSpeed = 30.0f;
    groundMove = Move::None;
    WeaponGetOrDrop("Enemy", true, 1, BowIdFor(n), arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(kBowAnimType);
    if (SR_Helm) SR_Helm->sprite = Sprites::At(Sprites::Get().enemyHelmSpriteList, kBowHelm);
    const SpriteList& boots = Sprites::Get().bootsSpriteList;
    for (engine::SpriteRenderer* sr : SR_Boots)
        if (sr) sr->sprite = Sprites::At(boots, n + 1);
    // Halving starts at a count of two and rounds down: counts 0 and 1 give cloak entries 1 and 2,
    // while counts 2, 3 and 5 give 1, 2 and 3.
    int d = n <= 1 ? 1 : 2;
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>((n + 1) / d)].C);
}

void Enemy102::EntranceOutsideHiddenStage() {
    // The appearance put it on the floor (at y -0.5), before the sensor has felt it: the jump is a
    // take-off from there. Else the first tick reads "in the air" and the floor's first touch a
    // landing, which stops the jump dead.
    currentOnTheFloorFlag = true;
    if (SCRT_OnTheFloorSensor) SCRT_OnTheFloorSensor->onTheFloorFlag = true;
    AppearJump();
}

void Enemy102::StopCo() {
    StopCoroutine(CO_Motions);
    StopCoroutine(CO_RefreshPosition);
    StopCoroutine(CO_Update);
    StopCoroutine(CO_DrawShadow);
    // Emptied after the stops, so that no handle still refers to a stopped routine.
    CO_Motions = CO_RefreshPosition = CO_Update = CO_DrawShadow = {};
}

AreaBoss::Move Enemy102::Tick() {
    groundMove = Move::None;
    if (freezingTime > 0.0f) {
        // A freeze is paid off one loop delay per tick: 0.3 at a delay of 0.2 costs two ticks.
        freezingTime -= LoopDelay();
        return Move::Stunned;
    }
    if (CheckAction("")) return Move::Busy;
    LookAtThePlayer(true);
    // A ground move does not end the tick. It is kept in groundMove, because the shot or teleport
    // below may replace it as the returned value.
    if (Grounded())
        groundMove = GroundedMove();
    else if (TakeOffFromIdleOrRun())
        groundMove = Move::Airborne;

    if (!Player::Alive() || !IsVisibleForSlowMotion() || attackingNow) return groundMove;
    // The draw runs from 0 to 16 - count, and only 0 teleports: 1 in 17 without boots, 1 in 7 at a
    // count of 10. More boots therefore mean more teleports among the shots.
    if (Random::RangeInt(0, 17 - currentUnlockedBootsNumber) != 0) {
        Attack();
        return Move::Shot;
    }
    RamdomMove(5.0f);
    return Move::Teleport;
}

AreaBoss::Move Enemy102::GroundedMove() {
    float d = DistanceToPlayer();
    // Keeping away comes first, so the jump at a player overhead is reached only from kKeepAway or
    // farther.
    if (d < kKeepAway) return JumpAwayToTheTarget();
    if (d < Reach(0.0f) && PlayerAbove(1.0f)) {
        JumpToTheTarget(1, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        return Move::JumpUp;
    }
    if (!at || !at->IsName(Anim::idle[0]) || !Player::Alive()) return Move::None;
    // From idle it runs four times in five and teleports otherwise; in other clips the ground part
    // does nothing more.
    if (Random::RangeInt(0, 5) != 0) {
        RunFromIdle();
        return Move::Run;
    }
    RamdomMove(5.0f);
    return Move::Teleport;
}

AreaBoss::Move Enemy102::JumpAwayToTheTarget() {
    if (!rb) return Move::None;
    float towards = PlayerPos().x > tf->position().x ? 1.0f : -1.0f;
    // Even odds: a hop away at 5 to 7 units sideways, or a faster leap towards and past the player
    // at 16 to 19. Only the leap sets a freeze.
    if (Random::RangeInt(0, 2) == 0) {
        rb->SetVelocity({-towards * static_cast<float>(Random::RangeInt(5, 8)), 24.0f});
    } else {
        rb->SetVelocity(
            {towards * static_cast<float>(Random::RangeInt(16, 20)), static_cast<float>(Random::RangeInt(15, 22))});
        // The next decisions wait out the leap.
        freezingTime = 0.3f;
    }
    return Move::LeapOrHop;
}

void Enemy102::Attack() {
    const Enemy* row = Row();
    // A boss without a data row or without health left must not start another attack clip.
    if (!row || row->hp <= 0.0f) return;
    motionCommander = 1;
    LookAtThePlayer(true);
    AttackZoneController("CircleCol", -7.0f, 0.0f, 0.0f, "Default");
    Play(Anim::weaponAttack[static_cast<size_t>(currentAttackNumber) % Anim::weaponAttack.size()],
         static_cast<float>(difficultyLevel) * 0.01f);
}

void Enemy102::GenArrow(engine::Vec2 force) {
    // A force is written as if forward were positive x, and a negative scale means facing right.
    // At scale 1 a force of (60, 0) therefore flies at -60.
    float vx = tf->localScale().x < 0.0f ? force.x : -force.x;
    engine::Vec2 from = tf->position().xy() + engine::Vec2{0.0f, 2.0f};
    float power = static_cast<float>(AttackPower(1.0f, 1.5f));
    Generator::Get().SpawnObj(
        Consts::Obj::Arrow1, from,
        {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), power, vx, force.y, 0.0f, 0.0f, 0.0f});
}

void Enemy102::ShootArrowOrFan(int angle) {
    // Drawn once per call, -10 to -1 degrees, so a whole fan is narrowed evenly; a single arrow
    // ignores it.
    float a = static_cast<float>(Random::RangeInt(-10, 0));
    if (angle >= -360 && angle <= 360) {
        float t = static_cast<float>(angle) * kDegrees;
        GenArrow(engine::Vec2{std::cos(t), std::sin(t)} * kArrowSpeed);
    } else if (angle == kFan) {
        const auto& rows = VariousInfo::arrowAngleList;
        // Level and boots add up to the row, with boots counting for at most 10; the clamp then
        // holds the sum inside the list.
        int r = std::clamp(difficultyLevel + std::min(currentUnlockedBootsNumber, 10), 0,
                           static_cast<int>(rows.size()) - 1);
        const ArrowAngle& row = rows[static_cast<size_t>(r)];
        const float f = row.speedFactor;
        GenArrow({f * arrowSpeed, 0.0f});
        // Each pair mirrors one arrow above and below the middle one, so two pairs make five
        // arrows. With a step of 15 and a draw of -5 they leave at 0, 10, -10, 20 and -20 degrees.
        for (int i = 1; i <= row.pairs; ++i) {
            float t = (row.stepAngle + a) * static_cast<float>(i) * kDegrees;
            GenArrow(engine::Vec2{std::cos(t), std::sin(t)} * (arrowSpeed * f));
            GenArrow(engine::Vec2{std::cos(-t), std::sin(-t)} * (arrowSpeed * f));
        }
    }
    Audio::Get().PlaySFX(Consts::Sfx::BowRelease, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

engine::Vec2 Enemy102::MoveAwayPositionFromThePlayer(float minDistance) const {
    float w = Cam::Get().screenSize.x;
    engine::Vec2 player = PlayerPos(), p{};
    for (int i = 0; i < kFarPointTries; ++i) {
        p = {CamX() + Random::RangeFloat(-w, w), static_cast<float>(Random::RangeInt(15, 0))};
        if ((player - p).magnitude() >= minDistance) break;
    }
    return p;
}

void Enemy102::RamdomMove(float minDistance) {
    // Reads the bone at the moment of the call, so the same lambda marks the old place before the
    // move and the new place after it.
    auto dust = [this](engine::Vec2 offset) {
        if (TF_CenterBone) {
            Generator::Get().SpawnObj(Consts::Obj::DustEffect3, TF_CenterBone->position().xy() + offset);
        }
    };
    dust({0.0f, 0.0f});
    MoveToThePosition(MoveAwayPositionFromThePlayer(minDistance), {kNoTarget, kNoTarget});
    dust({0.0f, 2.0f});
}

void Enemy102::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    if (rb) rb->SetVelocity({0.0f, 10.0f});
    if (GetKindOfWeaponNumber() != kStaff) Play(Anim::dash[0], 0.0f);
    BodyTrailSwtich(2.0f);
    LookAtTheTarget(touchedPos, targetPos);
    // kNoTarget in targetPos.x selects the plain teleport, set 2 units below touchedPos; with a
    // real target, touchedPos no longer decides the place.
    if (targetPos.x == kNoTarget)
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, 0.0f});
    else
        StandUpTheEnemyFront(targetPos);
}

bool Enemy102::TakesHealth(const AttackInfo& attackInfo) const {
    // Its own bombs go off around it.
    return EquipmentBoss::TakesHealth(attackInfo) && attackInfo.kindOfWeapon != 1000;
}

void Enemy102::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    if (defenseType != DefenseType::normal) return;
    // The bombs go out before the teleport because they start at the centre bone: they must be
    // left where the boss was hit.
    ThrowBombs();
    Audio::Get().PlaySFX(Consts::Sfx::Woosh1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    RamdomMove(12.0f);
}

void Enemy102::ThrowBombs() {
    // One fuse is drawn for the whole throw, so all its bombs share it.
    bombTimer = Random::RangeFloat(1.0f, 2.0f);
    if (!TF_CenterBone) return;
    engine::Vec2 from = TF_CenterBone->position().xy();
    auto bomb = [&](float vxLow, float vxHigh) {
        float vx = Random::RangeFloat(vxLow, vxHigh), vy = Random::RangeFloat(5.0f, 25.0f);
        Generator::Get().SpawnObj(Consts::Obj::Grenade, from, {0.0f, vx, vy, bombTimer, 500.0f});
    };
    // One bomb to either side below a count of 2, one to each side from 2 to 6, and a third near
    // the middle from 7 on.
    int n = currentUnlockedBootsNumber;
    if (n < 2) {
        bomb(-15.0f, 15.0f);
    } else if (n <= 6) {
        bomb(-15.0f, -5.0f);
        bomb(5.0f, 15.0f);
    } else {
        bomb(-5.0f, 5.0f);
        bomb(-15.0f, -5.0f);
        bomb(5.0f, 15.0f);
    }
}
