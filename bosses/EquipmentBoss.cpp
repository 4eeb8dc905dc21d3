/*
 * Sets an equipment boss up and runs its fight. Init clears what an earlier use left behind,
 * starts the Motions routine and keeps the defence at justNoDamage. Motions then plays the
 * entrance, switches the defence to normal and repeats Tick, with LoopDelay between rounds, until
 * the boss's registry row is gone or out of health. The positioning helpers take a touched point
 * and a target point, where an x of kNoTarget means the touched point decides.
 */
#include "bosses/EquipmentBoss.hpp"

#include <algorithm>

#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/TextBubble.hpp"

void EquipmentBoss::Init(int arrayNum, int value) {
    arrayNumForAllObjectsInfo = arrayNum;
    SetEnemy(HpMultiply());
    // Must stay ahead of the StartCoroutine calls below: it ends a Motions loop left from an
    // earlier use, and placed later it would cancel the new one too.
    StopAllCoroutines();
    lastMove = Move::None;
    entranceDone = false;
    CO_Motions = StartCoroutine(Motions());
    StartBaseRoutines();
    // A damaged store could hold a negative count: it would index before the look tables.
    unlockedCount = std::clamp(FileManager::GetInt(UnlockKey()), 0, kMaxUnlock);
    SetUp(value);
    defenseType = DefenseType::justNoDamage;
}

engine::Vec2 EquipmentBoss::PlayerPos() const { return Player::Get().transform()->position().xy(); }

float EquipmentBoss::CamX() const { return Cam::Get().transform()->position().x; }

void EquipmentBoss::LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    // The sentinel is compared exactly, so callers must pass kNoTarget unchanged. When both x
    // values are equal the facing stays as it was.
    float x = targetPos.x == kNoTarget ? touchedPos.x : targetPos.x;
    float own = tf->position().x;
    if (own > x)
        FaceLeft(true);
    else if (own < x)
        FaceLeft(false);
}

void EquipmentBoss::StandUpTheEnemyFront(engine::Vec2 p) {
    engine::Vec2 own = tf->position().xy();
    float x = own.x;
    if ((p - own).magnitude() >= attackRange.x) {
        // With hitSize 1, attackRange.x 3, the boss at x 0 and p.x 10, the gap is 4 and the boss
        // lands at x 6. Already within range it keeps its x and only the height changes.
        float gap = Player::Get().hitSize + attackRange.x;
        x = p.x < own.x ? p.x + gap : p.x - gap;
    }
    tf->SetPosition({x, p.y - 2.7f, 0.0f});
}

void EquipmentBoss::Appear() { MoveToThePosition({PlayerPos().x + 12.0f, 1.5f}, {kNoTarget, kNoTarget}); }

engine::Routine EquipmentBoss::Motions() {
    if (BeforeEntrance()) co_await YieldInstructionCache::WaitForFixedUpdate;
    co_await YieldInstructionCache::WaitForFixedUpdate;
    BodyTrailSwtich(2.0f);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    currentOnTheFloorFlag = false;
    Appear();
    LookAtThePlayer(true);
    if (RealTimeData::kindOfStage == Consts::Stage::HiddenBoss) {
        co_await YieldInstructionCache::WaitForSeconds(0.5f);
        if (RB_IKList[0]) {
            engine::Vec2 at = RB_IKList[0]->transform()->position().xy() + engine::Vec2{-2.0f, 7.0f};
            TextBubble::Get().Show(at, SpeechLine(), 1.5f);
        }
        co_await YieldInstructionCache::WaitForSeconds(1.8f);
        // A hit during the speech never changes the defence, so this is the entrance's end.
        defenseType = DefenseType::normal;
    } else {
        defenseType = DefenseType::normal;
        EntranceOutsideHiddenStage();
    }
    entranceDone = true;

    for (;;) {
        // Looked up afresh each round and again after the revive wait, because the row may vanish
        // or run out of health while the routine sleeps.
        const Enemy* row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        if (!Player::Alive()) {
            while (!Player::Alive()) {
                WhilePlayerDown();
                co_await engine::NextFrame{};
            }
            // Back from a revive: the boss comes back into reach before it decides again.
            MoveToNearScreenBorderLine();
            co_await YieldInstructionCache::WaitForSeconds(1.0f);
            row = Row();
            if (!row || row->hp <= 0.0f) co_return;
        }
        lastMove = Tick();
        co_await YieldInstructionCache::WaitForSeconds(LoopDelay());
    }
}
