/*
 * Plays the waves of a normal area: Init loads the area's wave list and starts one coroutine,
 * which takes the wave of the current level, hands its enemies to Generator one at a time and then
 * raises the level. Init, StopCo and the routine share one coroutine handle, so a new run replaces
 * the old one. When the level passes the end of the list, the last wave repeats until the player
 * dies or the run is stopped, as HiddenLevelController does before its own stage.
 */
#include "core/LevelController.hpp"

#include <algorithm>

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"

namespace {
constexpr int kBossNumbers = 50;
constexpr int kOffScreenMarker = 26;
// A pool index, not a count: RandomChangeToBomber asks how many copies of this kind are active.
constexpr int kLiveBombers = 120;

bool PlayerDown() { return Player::Get().hp <= 0.0f; }

float CameraX() { return Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f; }

int ActiveCopies(int kind) {
    Generator& g = Generator::Get();
    if (!g.pool || kind >= static_cast<int>(g.pool->allPrefabs.size())) return 0;
    int n = 0;
    for (const engine::GameObject* go : g.pool->allPrefabs[static_cast<size_t>(kind)])
        if (go && go->activeSelf()) ++n;
    return n;
}
}  // namespace

// The level is set before the speed is worked out from it. A run still in progress refers into the
// list replaced here, so it must be stopped before it can resume.
void LevelController::Init() {
    level = 1;
    enemySpawnProgress = AllAreasInfo::SetEnemiesOfTheArea(AllAreasInfo::areaNumber);
    SetEnemySpeedByLevel();
    StopCoroutine(co);
    co = StartCoroutine(IE_SpawnEnemies());
}

void LevelController::StopCo() { StopCoroutine(co); }

void LevelController::SetEnemySpeedByLevel() {
    // Normal areas speed up from level 5, hard ones from level 4.
    int calm = 0;
    if (RealTimeData::difficultOfArea == 0)
        calm = 4;
    else if (RealTimeData::difficultOfArea == 1)
        calm = 3;
    else
        return;
    // At level 7 a normal area gives (7 - 4) * 0.05 = 0.15 and a hard one 0.20. Other difficulties
    // have returned by now and leave the shared value as it was.
    RealTimeData::enemySpeedTimeByLevel = level <= calm ? 0.0f : static_cast<float>(level - calm) * 0.05f;
}

// Keeps a wave's number or replaces it with 0 or a weighted draw; boss numbers pass unchanged.
// Half the area number (1 for both area 2 and area 3) narrows the draws for 20 and for the last
// return, so later areas keep the wave's own number more often.
int LevelController::RandomChangeToBomber(int n) {
    if (n >= kBossNumbers) return n;
    const int half = AllAreasInfo::areaNumber / 2;
    if (n == 20) return engine::Random::RangeInt(-2, 10 - half) <= 0 ? 20 : SelectRandomEnemy(4);
    if (n == 22) {
        int t = ActiveCopies(kLiveBombers);
        // The upper bound is 3 with no copy active and 11 with two, so each live copy makes
        // another less likely; from three on, 22 is always replaced.
        if (t < 3 && engine::Random::RangeInt(0, 4 * t + 3) == 0) return 22;
        return SelectRandomEnemy(6);
    }
    return engine::Random::RangeInt(0, n - half + 10) == 0 ? n : 0;
}

int LevelController::SelectRandomEnemy(int max) {
    int r = engine::Random::RangeInt(0, 100);
    int pick = r < 2 ? 6 : r < 5 ? 5 : r < 10 ? 3 : r < 20 ? 2 : r < 30 ? 1 : 0;
    // r = 1 picks 6, which a max of 4 cuts to 4; r = 7 gives 3, and 30 or more gives 0.
    temp = std::min(pick, max);
    return temp;
}

engine::Routine LevelController::IE_SpawnEnemies() {
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    // A first play starts its waves only once the player has moved.
    if (FileManager::GetInt(Consts::File::FirstPlay) == 0 && GM::Get().GO_BTN_Pause &&
        GM::Get().GO_BTN_Pause->activeSelf()) {
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
        // The player's loop takes the move command at its next step, before a frame's look
        // could see it: the count of moves taken tells that one was made.
        const int moves = Player::Get().justMoveCount;
        while (Player::Get().motionCommander != Consts::motionCommander::DoJustMove &&
               Player::Get().justMoveCount == moves)
            co_await engine::NextFrame{};
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
    for (;;) {
        if (PlayerDown()) co_return;
        co_await YieldInstructionCache::WaitForSeconds(0.2f);
        if (enemySpawnProgress.empty()) co_return;
        // Levels count from 1: level 1 is entry 0, and in a list of 10 a level of 12 would still
        // play entry 9.
        const EnemySpawnProgress& wave = enemySpawnProgress[static_cast<size_t>(
            std::clamp(level, 1, static_cast<int>(enemySpawnProgress.size())) - 1)];
        for (size_t p = 0; p < wave.kind.size(); ++p) {
            const int amount = static_cast<int>(wave.amount[p]);
            for (int i = 0; i < amount; ++i) {
                float x = Cam::Get().screenSize.x + 8.0f;
                if (engine::Random::RangeInt(0, 2) == 0) x = -x;
                int number = RandomChangeToBomber(wave.kind[p]);
                if (number >= kBossNumbers && !TouchEvent::IsAutopilot()) {
                    Generator::Get().SpawnObj(kOffScreenMarker, {0.0f, 0.0f}, {x, 0.0f, 0.5f, 0.0f});
                    co_await YieldInstructionCache::WaitForSeconds(0.5f);
                }
                // x is relative to the camera, which may have moved during the marker's half
                // second, so the camera is read only now.
                genPosX = x + CameraX();
                Generator::Get().SpawnEnemy(number, genPosX);
                const float delay = wave.delay[p];
                if (delay != EnemySpawnProgress::kUntilFieldEmpty) {
                    // An empty field (or a dead player) cuts a long wait short, to a random 0.4 to 1.9 s.
                    for (float counted = 0.0f; counted < delay; counted += 0.1f) {
                        co_await YieldInstructionCache::WaitForSeconds(0.1f);
                        // The jump happens once, as it leaves less than 2 s. With a delay of 5 at
                        // counted 1, a draw of 1.0 sets counted to 4.0; the loop's own step makes
                        // it 4.1, so about 0.9 s remain.
                        if ((Calc::IsEmptyField() || PlayerDown()) && delay - counted > 2.0f)
                            counted = delay - engine::Random::RangeFloat(0.5f, 2.0f);
                    }
                } else {
                    while (!Calc::IsEmptyField() && !PlayerDown()) co_await YieldInstructionCache::WaitForSeconds(0.5f);
                }
                if (PlayerDown()) co_return;
            }
        }
        if (TouchEvent::IsAutopilot()) {
            if (level < kLevels) ++level;
            continue;
        }
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        if (level < kLevels) ++level;
        SetEnemySpeedByLevel();
        co_await engine::WaitForSecondsRealtime(0.5f);
        if (FileManager::GetInt(Consts::File::FirstPlay) <= 2 && engine::Time::timeScale == 1.0f &&
            AllAreasInfo::areaNumber == 1 && !PlayerDown() && level == 3) {
            // Shown once per save; the game stands still until the player closes the panel.
            FileManager::SetInt(Consts::File::FirstPlay, 3);
            co_await YieldInstructionCache::WaitForSeconds(2.0f);
            GM& gm = GM::Get();
            engine::GameObject* panel = gm.GO_ShowHowTo.size() > 1 ? gm.GO_ShowHowTo[1] : nullptr;
            if (panel) {
                panel->SetActive(true);
                // The wait below runs on real time because game time is held; the release undoes
                // this hold once the panel is closed.
                GM::HoldTime(GM::TimeHold::HowToPanel);
                while (panel->activeSelf()) co_await engine::WaitForSecondsRealtime(0.1f);
                GM::ReleaseTime(GM::TimeHold::HowToPanel);
            }
        }
    }
}
