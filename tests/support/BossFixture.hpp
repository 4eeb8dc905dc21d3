#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>

#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/AreaBoss.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"

/// An area stage at a given area and level, where a test spawns a boss that only moves when the
/// test asks it to decide.
class BossFixture : public EnemyFixture {
public:
    using Move = AreaBoss::Move;

    explicit BossFixture(int area, int level = 3) {
        RealTimeData::kindOfStage = Consts::Stage::Area;
        AllAreasInfo::areaNumber = area;
        LevelController::instance->level = level;
    }

    /// The boss of kind, spawned at (0, 1) with data, its own decision routine stopped.
    template <typename T>
    T* Boss(int kind, std::initializer_list<float> data = {}) {
        T* e = Spawn<T>(kind, {0, 1}, data);
        if (e) e->StopCoroutine(e->CO_Motions);
        return e;
    }

    /// A death case's books on stage: no score, no death flag, 50 gems and no gem-boss reward yet.
    static void BeforeADeath(int stage) {
        RealTimeData::kindOfStage = stage;
        RealTimeData::score = 0;
        HiddenLevelController::hiddenBossDie = false;
        FileManager::SetInt(Consts::File::PlayerGem, 50);
        FileManager::SetInt(Consts::File::CurrentGemCountForGemBoss, 0);
    }
    /// What the death wrote: the flag, the score and the reward (the stored reward minus the 50 gems).
    static void ExpectTheDeathsBooks(bool flag, int score, int rewardGems) {
        EXPECT_EQ(HiddenLevelController::hiddenBossDie, flag);
        EXPECT_EQ(RealTimeData::score, score);
        EXPECT_EQ(FileManager::GetInt(Consts::File::CurrentGemCountForGemBoss) - 50, rewardGems);
    }

    /// The registry slot hits reach the boss through.
    static EnemySelecter& Slot(TypeOfEnemy& e) {
        return *AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(e.arrayNumForAllObjectsInfo)];
    }

    /// The moves seen over tries decisions from one scene, the boss at rest; before runs ahead of
    /// each decision, before the scene is put, for what else the boss reads.
    template <typename T>
    std::set<Move> Moves(T& e, const Scene& s, const std::function<void(T&)>& before = {}, int tries = 40) {
        std::set<Move> seen;
        for (int i = 0; i < tries; ++i) {
            e.rb->SetVelocity({0, 0});
            if (before) before(e);
            Put(e, s);
            e.motionCommander = 0;
            seen.insert(e.Tick());
            e.HideAttackZone();
        }
        return seen;
    }

    /// A row of a decision table: extra is what else the boss reads (the test names it), moves
    /// the moves it may choose from the scene.
    template <typename Extra>
    struct MoveCase {
        const char* what;
        Extra extra;
        Scene scene;
        std::set<Move> moves;
    };

    /// Checks every row against moves(row), each failure named by its row.
    template <typename Extra, std::size_t N, typename F>
    void ExpectMoves(const MoveCase<Extra> (&cases)[N], F moves) {
        for (const MoveCase<Extra>& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(moves(c), c.moves);
        }
    }
};

/// A hidden-boss stage at hiddenLevel, on area 3 at level 0 behind it.
class HiddenBossFixture : public BossFixture {
public:
    explicit HiddenBossFixture(int hiddenLevel) : BossFixture(3, 0) {
        RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
        HiddenLevelController::hiddenLevel = hiddenLevel;
    }
};
