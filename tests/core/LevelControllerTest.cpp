#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr int kMarkerKind = 26;

// One spawn the registry saw: who, when and where.
struct Spawned {
    std::string name;
    double time = 0.0;
    float x = 0.0f;
};

// Plays an area with the stand-in enemies; a kill does what an enemy's death ends with: the
// registry row at hp 0 and the copy back in the pool.
class Waves {
public:
    explicit Waves(uint64_t seed = 3) : h(seed) {}

    void StartArea(int area, int difficulty, int firstPlay = 3) {
        ASSERT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(Consts::File::FirstPlay, firstPlay);
        FileManager::SetInt("difficultOfArea", difficulty);
        RealTimeData::difficultOfArea = difficulty;
        AllAreasInfo::areaNumber = area;
        GM::instance->AreaStart();
        Player::instance->hp = 100.0f;
    }

    // Steps frames for seconds of real time, noting every new spawn; kills each at once when asked.
    void Play(double seconds, bool kill, const std::string& spared = "") {
        for (long long f = std::llround(seconds / 0.02); f > 0; --f) {
            h.StepFrames(1);
            Scan(kill, spared);
        }
    }
    // Plays until the level reaches target; false when it has not within seconds.
    bool PlayUntilLevel(int target, double seconds) {
        for (long long f = std::llround(seconds / 0.02); f > 0; --f) {
            h.StepFrames(1);
            Scan(true);
            if (LevelController::instance->level >= target) return true;
        }
        return false;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Spawned& s : log)
            if (s.name == name) ++n;
        return n;
    }

    GameHarness h;
    std::vector<Spawned> log;
    int markersSeen = 0;

private:
    void Scan(bool kill, const std::string& spared = "") {
        for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
            EnemySelecter* e = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)];
            if (!e) continue;
            auto key = std::make_pair(e, e->initCount);
            if (seen_.insert(key).second)
                log.push_back({e->gameObject()->name(), engine::Time::time, e->transform()->position().x});
            if (kill && e->gameObject()->name() != spared) {
                AllObjectsInfo::enemy[static_cast<size_t>(i)].hp = 0.0f;
                e->gameObject()->SetActive(false);
            }
        }
        int markers = h.ActiveCopies(kMarkerKind);
        if (markers > lastMarkers_) markersSeen += markers - lastMarkers_;
        lastMarkers_ = markers;
    }
    std::set<std::pair<EnemySelecter*, int>> seen_;
    int lastMarkers_ = 0;
};

}  // namespace

TEST(LevelController, WavesAdvanceOnTheStandInEnemiesKills) {
    Waves w;
    w.StartArea(1, 0);
    ASSERT_TRUE(w.PlayUntilLevel(3, 80.0)) << "level " << LevelController::instance->level;
    // Level 1 of the plateau: eight grunts, then its sword boss behind an edge marker; level 2 ends with boss 51.
    EXPECT_EQ(w.Count("Enemy0(Clone)"), 8 + 14);
    EXPECT_EQ(w.Count("Enemy50(Clone)"), 1);
    EXPECT_EQ(w.Count("Enemy51(Clone)"), 1);
    EXPECT_EQ(w.markersSeen, 2);
    const float edge = Cam::instance->screenSize.x + 8.0f;
    const float camX = Cam::instance->tf->position().x;
    for (const Spawned& s : w.log) EXPECT_NEAR(std::fabs(s.x - camX), edge, 0.5f) << s.name;
}

TEST(LevelController, AWaveThatWaitsForAnEmptyFieldHoldsWhileItsEnemiesLive) {
    Waves w;
    w.StartArea(1, 0);
    // The first six grunts wait out their delays; the next two wait for an empty field.
    w.Play(16.0, false);
    EXPECT_EQ(LevelController::instance->level, 1);
    EXPECT_EQ(w.Count("Enemy0(Clone)"), 7);
    EXPECT_EQ(w.Count("Enemy50(Clone)"), 0);
    w.Play(3.0, true);
    EXPECT_EQ(w.Count("Enemy0(Clone)"), 8);
}

TEST(LevelController, AnEmptyFieldCutsALongDelayShort) {
    // Level 4 of the plateau: after the fourth entry's lone grunt, boss 53 waits 6 s before the next grunts.
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed at once" : "left standing");
        Waves w;
        w.StartArea(1, 0);
        LevelController::instance->level = 4;
        for (int guard = 0; w.Count("Enemy50(Clone)") == 0 && guard < 2000; ++guard)
            w.Play(0.02, true, "Enemy50(Clone)");
        w.Play(10.0, kill, kill ? "" : "Enemy50(Clone)");
        const Spawned* boss = nullptr;
        const Spawned* next = nullptr;
        for (const Spawned& s : w.log) {
            if (boss && !next) next = &s;
            if (s.name == "Enemy50(Clone)" && !boss) boss = &s;  // 53 is the sword boss's third weapon
        }
        ASSERT_TRUE(boss && next);
        double gap = next->time - boss->time;
        if (kill) {
            EXPECT_GE(gap, 0.4f);
            EXPECT_LE(gap, 2.05f);
        } else {
            EXPECT_NEAR(gap, 6.0f, 0.15f);
        }
    }
}

TEST(LevelController, TheLastLevelRepeatsAtItsTopSpeed) {
    Waves w;
    w.StartArea(1, 1);
    LevelController::instance->level = 13;
    LevelController::instance->SetEnemySpeedByLevel();
    // One pass of level 13 is about 27 s: three passes bring each of its four bosses back.
    w.Play(85.0, true);
    EXPECT_EQ(LevelController::instance->level, 13);
    EXPECT_FLOAT_EQ(RealTimeData::enemySpeedTimeByLevel, 0.5f);
    EXPECT_GE(w.Count("Enemy55(Clone)"), 3);
    EXPECT_GE(w.Count("Enemy54(Clone)"), 3);
}

TEST(LevelController, EnemySpeedByLevelAndDifficulty) {
    struct Case {
        int difficulty, level;
        float speed;
    };
    const Case cases[] = {{0, 1, 0.0f}, {0, 4, 0.0f},  {0, 5, 0.05f}, {0, 13, 0.45f},
                          {1, 3, 0.0f}, {1, 4, 0.05f}, {1, 13, 0.5f}, {2, 13, 0.7f}};
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    for (const Case& c : cases) {
        RealTimeData::enemySpeedTimeByLevel = 0.7f;
        RealTimeData::difficultOfArea = c.difficulty;
        LevelController::instance->level = c.level;
        LevelController::instance->SetEnemySpeedByLevel();
        EXPECT_NEAR(RealTimeData::enemySpeedTimeByLevel, c.speed, 1e-6f) << c.difficulty << " " << c.level;
    }
}

TEST(LevelController, TheTitleDemoFieldsOnlyGruntsAndKeepsItsSpeed) {
    Waves w;
    ASSERT_TRUE(w.h.RunUntilStartupDone());
    AllAreasInfo::areaNumber = 11;
    RealTimeData::difficultOfArea = 1;
    LevelController::instance->Init();
    Player::instance->hp = 100.0f;
    ASSERT_TRUE(w.PlayUntilLevel(3, 120.0));
    EXPECT_EQ(w.Count("Enemy0(Clone)"), static_cast<int>(w.log.size()));
    EXPECT_EQ(w.markersSeen, 0);
    EXPECT_EQ(RealTimeData::enemySpeedTimeByLevel, 0.0f);
}

TEST(LevelController, TheSecondHowToShowsOnceWhenLevelThreeOfThePlateauStarts) {
    for (int firstPlay : {2, 3}) {
        SCOPED_TRACE(firstPlay);
        Waves w;
        w.StartArea(1, 0, firstPlay);
        ASSERT_TRUE(w.PlayUntilLevel(3, 80.0));
        w.Play(3.0, true);
        engine::GameObject* panel = GM::instance->GO_ShowHowTo[1];
        EXPECT_EQ(panel->activeSelf(), firstPlay == 2);
        EXPECT_EQ(engine::Time::timeScale, firstPlay == 2 ? 0.0f : 1.0f);
        EXPECT_EQ(FileManager::GetInt(Consts::File::FirstPlay), 3);
        panel->SetActive(false);
        w.Play(0.5, true);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

TEST(LevelController, ThePlayersDeathEndsTheWaves) {
    Waves w;
    w.StartArea(1, 0);
    w.Play(4.0, false);
    size_t before = w.log.size();
    ASSERT_GT(before, 0u);
    Player::instance->hp = 0.0f;
    w.Play(20.0, true);
    EXPECT_EQ(w.log.size(), before);
    EXPECT_FALSE(LevelController::instance->co.IsRunning());
}

TEST(LevelController, RandomSubstitutionKeepsBossesAndRarelyKeepsARegularEnemy) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    LevelController& lc = *LevelController::instance;
    AllAreasInfo::areaNumber = 11;
    std::map<int, int> from3, from20;
    for (int i = 0; i < 4000; ++i) {
        EXPECT_EQ(lc.RandomChangeToBomber(57), 57);
        ++from3[lc.RandomChangeToBomber(3)];
        ++from20[lc.RandomChangeToBomber(20)];
    }
    // Enemy 3 in area 11 stays with a chance of 1 in 8, else it becomes a grunt.
    EXPECT_EQ(from3.size(), 2u);
    EXPECT_NEAR(from3[3] / 4000.0, 1.0 / 8.0, 0.03);
    // Enemy 20 stays 3 times in 7; otherwise a rarity pick capped at 4.
    EXPECT_NEAR(from20[20] / 4000.0, 3.0 / 7.0, 0.04);
    for (const auto& [n, count] : from20) EXPECT_TRUE(n == 20 || (n >= 0 && n <= 4)) << n;
}

TEST(LevelController, AFirstPlayStartsItsWavesAtThePlayersFirstStep) {
    Waves w;
    w.StartArea(1, 0, 0);
    // The first how-to card stands over the start until it is closed.
    w.Play(1.0, false);
    GM::instance->GO_ShowHowTo[0]->SetActive(false);
    w.Play(5.0, false);
    EXPECT_EQ(w.log.size(), 0u) << "no wave before the player moves";
    // One tap on empty ground, as a finger would: pressed, held a frame, let go.
    const engine::Vec2 ground{Player::instance->transform()->position().x + 6.0f, 3.0f};
    w.h.input().Tap(engine::Camera::main()->WorldToScreenPoint({ground.x, ground.y, 0.0f}).xy(), 0, 2);
    w.Play(4.0, false);
    EXPECT_GT(w.Count("Enemy0(Clone)"), 0);
}
