/*
 * Sets up the AI fighter and runs its decisions as coroutines. Init parks it out of sight and
 * starts the routines; Motions then drops it into the arena and loops: wait a reaction delay, draw
 * a release point, pick a target, and hand both to MoveToThePosition. Side routines feed that loop
 * through shared fields: allowItemPos, moveRange and isDanger. RandomMove must run before
 * PickTarget, which reads releaseWorldPos and may overwrite it.
 */
#include "enemies/Enemy500.hpp"

#include <algorithm>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/ChargingGageControllerForEnemy.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HPBarOnCharacter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Layers.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "weapons/BeadItem.hpp"
#include "weapons/Gem.hpp"

namespace {
constexpr int kMysteryBox = 1000;
constexpr int kDangerTries = 100;
constexpr float kParkedY = 999.0f;

// The bounds may come in either order: the default y range, 8 to -8, still draws between -8 and 8.
float Roll(float a, float b) { return engine::Random::RangeFloat(std::min(a, b), std::max(a, b)); }
}  // namespace

void Enemy500::Awake() {
    TypeOfEnemy::Awake();
    // Its blows reach the boxes and the other fighters too; the hurt box skips its own.
    if (SCRT_AttackInfo) SCRT_AttackInfo->gameObject()->SetLayer(Layers::AnyAttack);
    // A bar or gauge that is already set is kept; only a missing one is built.
    if (!SCRT_HPBarOnCharacter && tf) SCRT_HPBarOnCharacter = HPBarOnCharacter::Build(*tf);
    if (!SCRT_ChargingGageController_)
        SCRT_ChargingGageController_ = gameObject()->AddComponent<ChargingGageControllerForEnemy>();
}

// A missing row counts as dead, which ends the loops that test this.
bool Enemy500::Alive() const {
    const Enemy* row = Row();
    return row && row->hp > 0.0f;
}

// With no wall the limit is so far out that the clamp and wall tests never bind on that side.
float Enemy500::LeftWall() const {
    const MechSideWallController& w = MechSideWallController::Get();
    return w.TF_SideWallList[0] ? w.TF_SideWallList[0]->position().x : -1e9f;
}

float Enemy500::RightWall() const {
    const MechSideWallController& w = MechSideWallController::Get();
    return w.TF_SideWallList[1] ? w.TF_SideWallList[1]->position().x : 1e9f;
}

void Enemy500::Init(int arrayNum, int cloakNum) {
    arrayNumForAllObjectsInfo = arrayNum;
    currentEnemyNumber = arrayNum;
    const auto& colours = VariousInfo::productPlayerColorInfo;
    const Color32 c = colours[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(colours.size())))].C;
    // Byte channels are scaled to the 0 to 1 range, so 255 becomes 1.0 and 51 becomes 0.2.
    characterColor = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    SetEnemy(1.0f);
    SetColor(characterColor);
    ChangeMotionOfEnemy();
    // A reused fighter may still run the routines of its last life. They must end before the
    // StartCoroutine calls below, or two decision loops would drive one body.
    StopAllCoroutines();
    CO_Motions_ = StartCoroutine(Motions());
    CO_RefreshPosition = StartCoroutine(RefreshPosition());
    CO_DrawShadow = StartCoroutine(IE_DrawShadow());
    if (SCRT_ChargingGageController_) SCRT_ChargingGageController_->Init(arrayNum);
    if (SCRT_HPBarOnCharacter) SCRT_HPBarOnCharacter->Init(maxHP, characterColor);

    // The spawn x is kept through parking, because Motions reads it again to choose where the
    // fighter drops in.
    const float x = tf->position().x;
    tf->SetPosition({x, kParkedY, 0.0f});
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (COL_HitBox) COL_HitBox->SetEnabled(true);

    grabingWeaponID = 0;
    WeaponGetOrDrop("Enemy", true, 0, 0, arrayNum);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    // This doubles as the AI level for RandomDelay. The clamp needs a colour table of at least two
    // entries, so that its upper bound is not below 1.
    cloakNumber = std::clamp(cloakNum, 1, static_cast<int>(VariousInfo::cloakInfo.size()) - 1);
    // Must be filled before SetArmor, which takes the cape from slot 3 and ignores its own cloak
    // argument.
    usingEquipIDList = {0, 0, 0, cloakNumber};
    SetArmor("Init", 0, 0, 0, cloakNumber);
    // Damaged takes hp only in the normal state, which Motions sets a second after the drop.
    defenseType = DefenseType::justNoDamage;
    decisions = swipes = 0;
    StartCoroutine(IE_FindItem());
    StartCoroutine(IE_ChangeMoveRange());
    StartCoroutine(IE_CheckDangerZone());
}

// A list of fewer than two clips leaves the slot as it was, but the overrides are still applied.
void Enemy500::ChangeMotionOfEnemy() {
    if (!animClipOverrides) return;
    const auto& list = AnimClips::Get().motionOfEnemy;
    if (list.size() > 1) animClipOverrides->Set("Figgan_SpecialMotion0", list[1]);
    if (at) animClipOverrides->ApplyTo(*at);
}

// One draw in ten gives a slow 0.5 to 0.8, one gives 0.3 to 0.5, and the rest 0.03 to 0.06. Each
// level below 20 adds 0.01, so level 1 adds 0.19 and never reacts faster than about 0.22.
float Enemy500::RandomDelay(int aiLevel) {
    const int r = engine::Random::RangeInt(0, 10);
    float d = r == 0 ? Roll(0.5f, 0.8f) : r == 1 ? Roll(0.3f, 0.5f) : Roll(0.03f, 0.06f);
    return d + static_cast<float>(20 - aiLevel) * 0.01f;
}

engine::Routine Enemy500::Motions() {
    co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.0f, 0.2f));
    swipeOdds = engine::Random::RangeInt(5, 50);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    BodyTrailSwtich(2.0f);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    currentOnTheFloorFlag = false;
    const float top = Cam::Get().screenSize.y;
    const float x = tf->position().x;
    // Leaves the parking height for the top edge of the screen and falls from there at speed 120.
    tf->SetPosition({x, top, 0.0f});
    if (rb) rb->SetVelocity({0.0f, -120.0f});
    CO_Update = StartCoroutine(IE_Update());
    LookAtThePlayer(true);
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    defenseType = DefenseType::normal;

    while (Alive()) {
        float d = RandomDelay(cloakNumber);
        float t = 0.0f;
        // The delay is counted in fixed steps rather than awaited in one go, so that isDanger can
        // cut it short.
        while (t < d) {
            co_await YieldInstructionCache::WaitForFixedUpdate;
            // Danger shortens a long reaction to just past its half.
            if (isDanger && d > 0.2f && t > d * 0.5f) {
                // Keeps the time really waited, because d is also what a freeze is reduced by
                // below. A delay of 0.6 is cut once t passes 0.3.
                d = t;
                break;
            }
            t += engine::Time::fixedDeltaTime;
        }
        // The fighter can die during the wait, so life is tested again before it acts.
        if (!Alive()) co_return;
        // A frozen fighter spends its turn paying off the freeze with the time just waited, and
        // does nothing else.
        if (freezingTime > 0.0f) {
            freezingTime -= d;
            motionCommander = 0;
            continue;
        }
        // A blow or swipe still under way keeps the turn; the loop waits out another delay and
        // looks again.
        if (attackingNow) continue;
        ++decisions;
        getEnemyNumberOnTouched = kNoPick;
        if (engine::Random::RangeInt(0, swipeOdds) == 0) {
            getEnemyNumberOnTouched = kSwipePick;
            co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.5f, 1.0f));
            if (!Alive()) co_return;
            // Its own row: read as the run's first character, one death stalled every fighter's swipes.
            const int n = std::clamp(currentEnemyNumber, 0, AllObjectsInfo::ArrayLength - 1);
            if (AllObjectsInfo::enemy[static_cast<size_t>(n)].hp > 0.0f) SwipeAttack();
            continue;
        }
        releaseWorldPos = RandomMove();
        attackingNow = false;
        motionCommander = 0;
        const int b = PickTarget();
        engine::Vec2 target{kNoPos, kNoPos};
        // With no row picked, or its own, the player is the candidate left. Out of reach, target
        // stays at kNoPos, which MoveToThePosition takes as a teleport without a blow.
        if (b == -1 || b == arrayNumForAllObjectsInfo) {
            if (FindPlayerForMeleeAttack(releaseWorldPos) == 1) target = Player::Get().tf->position().xy();
        } else if (b >= 0 && b < AllObjectsInfo::ArrayLength) {
            target = AllObjectsInfo::enemy[static_cast<size_t>(b)].pos;
        }
        getEnemyNumberOnTouched = b;
        MoveToThePosition(releaseWorldPos, target);
    }
}

engine::Vec2 Enemy500::RandomMove() {
    const engine::Vec2 own = tf->position().xy();
    float dx = Roll(moveRange[0], moveRange[1]);
    float dy = Roll(moveRange[2], moveRange[3]);
    DangerZone& dz = DangerZone::Get();
    for (int i = 0; i < kDangerTries; ++i) {
        if (dz.CheckDangerThePos({own.x + dx, own.y + dy}) <= 0.0f) break;
        // Redraws use a range half as wide again, so x from 2 to 10 becomes 3 to 15, to get clear
        // of a large danger patch. If no try is clear, the last draw is used anyway.
        dx = Roll(moveRange[0] * 1.5f, moveRange[1] * 1.5f);
        dy = Roll(moveRange[2] * 1.5f, moveRange[3] * 1.5f);
    }
    // A point may end 0.01 past a wall; CheckTheWall then pushes a fighter standing there back
    // inside.
    const float x = std::clamp(own.x + dx, LeftWall() - 0.01f, RightWall() + 0.01f);
    return {x, own.y + dy};
}

// The limit itself is out of reach: with a hit size of 2 and a width of 5, a distance of 6.9 gives
// 1 and 7 gives -1.
int Enemy500::FindPlayerForMeleeAttack(engine::Vec2 releasePos) const {
    const Player& p = Player::Get();
    const Enemy* row = Row();
    if (p.hp <= 0.0f || !row) return -1;
    const float reach = p.hitSize + static_cast<float>(row->basicAttackRangeWidth);
    return engine::Vec2::Distance(releasePos, p.tf->position().xy()) < reach ? 1 : -1;
}

int Enemy500::PickTarget() {
    const engine::Vec2 own = tf->position().xy();
    // In danger the items and boxes are passed over, so that nothing pulls the fighter away from
    // its escape point.
    if (isDanger) return Calc::FindEnemiesForMeleeAttack(releaseWorldPos);
    // The limit is redrawn per call from 30 to 39: an item at 29 is always taken, one at 35 in
    // four draws of ten.
    if (allowItemPos.x != kNoPos &&
        engine::Vec2::Distance(own, allowItemPos) < static_cast<float>(engine::Random::RangeInt(30, 40))) {
        releaseWorldPos = allowItemPos;
        return Calc::FindEnemiesForMeleeAttack(allowItemPos);
    }
    int b = engine::kNone;
    for (int j = 0; j < AllObjectsInfo::ArrayLength; ++j) {
        const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(j)];
        const EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(j)];
        if (row.hp <= 0.0f || !s || s->kindOfCharacter != kMysteryBox || row.pos.y >= 15.0f) continue;
        // The scan does not stop at a match, so of several boxes in range the one with the highest
        // index wins, not the nearest.
        if (static_cast<float>(engine::Random::RangeInt(25, 35)) > engine::Vec2::Distance(own, row.pos)) b = j;
    }
    return b != engine::kNone ? b : Calc::FindEnemiesForMeleeAttack(releaseWorldPos);
}

// Gems are searched first, and bead items only when no gem qualifies. The first match in list
// order is taken, and kNoPos stands for none.
engine::Routine Enemy500::IE_FindItem() {
    allowItemPos = {kNoPos, kNoPos};
    for (;;) {
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
        if (!Alive()) co_return;
        allowItemPos = {kNoPos, kNoPos};
        const float left = LeftWall();
        const float right = RightWall();
        auto between = [&](engine::Vec2 p) { return p.x > left && p.x < right; };
        bool found = false;
        for (const Gem* g : AllObjectsInfo::SCRT_GemList) {
            if (!g || !g->on || !g->gameObject()->activeSelf()) continue;
            const engine::Vec2 p = g->transform()->position().xy();
            if (!between(p)) continue;
            // A plain teleport ends 2 below its release point, so this lift puts the fighter
            // between 2 below the item and level with it, before clamping.
            allowItemPos = {p.x, p.y + engine::Random::RangeFloat(0.0f, 2.0f)};
            found = true;
            break;
        }
        if (found) continue;
        for (const BeadItem* item : AllObjectsInfo::SCRT_BeadItem) {
            if (!item || !item->on || !item->gameObject()->activeSelf()) continue;
            const engine::Vec2 p = item->transform()->position().xy();
            if (!between(p)) continue;
            allowItemPos = {p.x, p.y + engine::Random::RangeFloat(0.0f, 2.0f)};
            break;
        }
    }
}

engine::Routine Enemy500::IE_ChangeMoveRange() {
    co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.5f, 2.0f));
    for (;;) {
        const float x = tf->position().x;
        bool right = engine::Random::RangeInt(0, 2) == 0;
        // Within 10 of a wall the drawn direction is overruled to lead away from it.
        if (x < LeftWall() + 10.0f) right = true;
        if (x > RightWall() - 10.0f) right = false;
        if (right)
            moveRange = {Roll(1.0f, 5.0f), Roll(7.0f, 12.0f), Roll(3.0f, 7.0f), Roll(-4.0f, -1.0f)};
        else
            moveRange = {Roll(-12.0f, -7.0f), Roll(-5.0f, -1.0f), Roll(3.0f, 7.0f), Roll(-4.0f, -1.0f)};
        co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.5f, 2.0f));
    }
}

// Tests where the fighter stands now, while RandomMove tests where it would go.
engine::Routine Enemy500::IE_CheckDangerZone() {
    while (Alive()) {
        isDanger = DangerZone::Get().CheckDangerThePos(tf->position().xy()) > 0.0f;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
