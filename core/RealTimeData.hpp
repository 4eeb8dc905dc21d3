#pragma once
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ShockStunTrapData.hpp"
#include "core/ThrowingBladeForEnemiesData.hpp"

class AnalyticsSink;
class MechOrb;

/// Level and power of one power-ball kind.
struct BeadInfo {
    int id = 0;
    /// Stored count, lowered to the cap.
    int amount = 0;
    std::string beadID;
    std::string name;
    int powerPercentage = 0;
    int specialSkillPercentage = 0;
    /// Count at which the current level starts, and at which the next one does.
    int range_Min = 0;
    int range_Max = 0;
    bool reachedMaxLv = false;
};

/// The run state and flags every subsystem shares. Static; main thread only.
class RealTimeData final {
public:
    /// Not owned; null until the analytics manager wakes.
    static inline AnalyticsSink* analyticsManager = nullptr;
    /// Mask of the run gem counter; never stored.
    static constexpr int saltKey = 0x5A3C96E1;
    static inline std::string uid;
    static inline std::string appVersion;
    static inline std::string engineVersion;
    static inline bool isMainSceneLoaded = false;
    static inline bool isGDPRLoaded = false;
    static inline bool isGDPRDone = false;
    static inline bool isGPGSLoaded = false;
    static inline bool isAdmobLoaded = false;
    /// Numbered flags, indexed by Consts::Etc.
    static inline std::array<int, 10> etc{};
    /// The chain of new-item popups; empty entries are null.
    static inline std::array<std::optional<std::string>, 3> popupScreen{};
    static inline std::array<BeadInfo, 8> allBeadInfo{};
    /// -1: no companion orb.
    static inline int mechOrbWorking = 0;
    /// Not owned.
    static inline MechOrb* SCRT_MechOrb = nullptr;
    static inline int kindOfCharacterForAnalytics = 0;
    static inline bool playerIsActive = false;
    static inline int difficultOfArea = 0;
    /// Consts::Stage.
    static inline int kindOfStage = 0;
    /// Real seconds of the running slow motion; 0 when none.
    static inline float currentSlowMotionDuration = 0.0f;
    static inline float enemySpeedTimeByLevel = 0.0f;
    static inline int score = 0;
    static inline bool isReachTheBestScore = false;
    static inline std::map<std::string, int> Dict_AppearedCountOfboss;
    static inline std::vector<ThrowingBladeForEnemiesData> throwingBladeForEnemies;
    static inline ShockStunTrapData shockStunTrap{};
    /// Masked; read and write it through GemAmountInThisGame.
    static inline int gemAmountInThisGame = saltKey;
    static inline std::vector<std::string> gotBeadIdInThisGame;
    static inline int playerResurrectionCount = 0;
    /// Of the run's gems, how many the store already holds.
    static inline int gemsBankedInThisGame = 0;
    static inline int enemiesKilledCountInThisGame = 0;

    static int GemAmountInThisGame() { return gemAmountInThisGame ^ saltKey; }
    static void SetGemAmountInThisGame(int value) { gemAmountInThisGame = value ^ saltKey; }

    /// Clears the per-run state (every stage start but the raid, and every return to the title demo).
    static void Init();
    /// Counts one more appearance of a boss in this run; returns the new count.
    static int CountOfAppearedBoss(const std::string& name);
    /// Rebuilds allBeadInfo from the stored power-ball counts.
    static void PutInfoOfAllBeadItems();
    static void AddGotBeadNameToList(const std::string& name);
    /// The one way to analytics; dropped on a test device or without a sink.
    static void SendAnalyticsData(const std::string& kind, const std::string& str, int num,
                                  std::span<const std::string> strArray, std::span<const int> numArray,
                                  std::span<const std::string> strArray2);
    /// The games-services player id; empty when the games-services object does not exist.
    static std::optional<std::string> GetGID();
    /// True when the device reports any internet reachability.
    static bool IsOnline();

    static void ResetStatics();
};
