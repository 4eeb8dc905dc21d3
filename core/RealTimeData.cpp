/*
 * Holds the game's shared run-time state and the helpers that fill or read it. Init clears what
 * belongs to a single run, such as score, boss counts and collected beads, while ResetStatics also
 * drops links, load flags and settings. Bead levels are worked out from saved counts, and the
 * blade records are sized from the pool. Analytics, account and network queries cope with their
 * service being absent.
 */
#include "core/RealTimeData.hpp"

#include <algorithm>

#include "core/AnalyticsSink.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Crt.hpp"
#include "core/GamesAccount.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/VariousInfo.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Current.hpp"

namespace {
constexpr int kBladeKind = Consts::Obj::ThrowingBladeForEnemies;

// A missing pool, a table too short to hold the blade kind or a negative amount all give 0. The
// last matters because the result is cast to size_t, where a negative would become a huge size.
int BladeCopyCount() {
    Pool* pool = Generator::Get().pool;
    if (!pool || static_cast<int>(pool->Prefabs.size()) <= kBladeKind) return 0;
    return std::max(0, pool->Prefabs[static_cast<size_t>(kBladeKind)].amount);
}
}  // namespace

void RealTimeData::Init() {
    score = 0;
    isReachTheBestScore = false;
    Dict_AppearedCountOfboss.clear();
    gotBeadIdInThisGame.clear();
    currentSlowMotionDuration = 0.0f;
    playerResurrectionCount = 0;
    enemiesKilledCountInThisGame = 0;
    SetGemAmountInThisGame(0);
    gemsBankedInThisGame = 0;
    mechOrbWorking = -1;
    shockStunTrap = ShockStunTrapData(2);
    // One fresh record per blade copy. Pool::Init may lower the row's amount, so the sizes agree
    // only if the pool is built before this runs.
    throwingBladeForEnemies.assign(static_cast<size_t>(BladeCopyCount()), ThrowingBladeForEnemiesData{});
}

// A name not seen before starts at 0, so its first appearance returns 1.
int RealTimeData::CountOfAppearedBoss(const std::string& name) { return ++Dict_AppearedCountOfboss[name]; }

// Finds each bead's level as the last row whose needAmount its count reaches; rows must ascend,
// since the search stops at the first one out of reach. With needs 0, 10, 30 and 60, the cap is
// 30. A count of 12 gives level 1 and range 10 to 30; a count of 45 is cut to 30 and gives level
// 2, range 30 to 60, with reachedMaxLv set.
void RealTimeData::PutInfoOfAllBeadItems() {
    const auto& rows = VariousInfo::allBeadInfoForPlay;
    const int L = static_cast<int>(rows.size());
    // The cap comes from the last row but one, so the table needs at least two rows.
    const int cap = rows[static_cast<size_t>(L - 2)].needAmount;
    for (int n = 0; n < static_cast<int>(allBeadInfo.size()); ++n) {
        std::string id = Calc::GetBeadID(n);
        int count = std::min(Crt::Get(id), cap);
        int level = 0;
        while (level + 1 < L && rows[static_cast<size_t>(level + 1)].needAmount <= count) ++level;
        const BeadInfoForPlay& row = rows[static_cast<size_t>(level)];
        BeadInfo& info = allBeadInfo[static_cast<size_t>(n)];
        info.id = n;
        info.amount = count;
        info.beadID = id;
        info.name = VariousInfo::allBeadNameList[static_cast<size_t>(n)];
        info.powerPercentage = row.pow[static_cast<size_t>(n)];
        info.specialSkillPercentage = row.specialSkillper[static_cast<size_t>(n)];
        info.range_Min = row.needAmount;
        // The index is held at the last row, where both ends of the range would be equal.
        info.range_Max = rows[static_cast<size_t>(std::min(level + 1, L - 1))].needAmount;
        info.reachedMaxLv = level >= L - 2;
    }
}

void RealTimeData::AddGotBeadNameToList(const std::string& name) { gotBeadIdInThisGame.push_back(name); }

void RealTimeData::SendAnalyticsData(const std::string& kind, const std::string& str, int num,
                                     std::span<const std::string> strArray, std::span<const int> numArray,
                                     std::span<const std::string> strArray2) {
    // Test devices send nothing, and neither does a scene without a sink.
    if (etc[Consts::Etc::TestingDevice] == 1 || !analyticsManager) return;
    // The kind picks the call and which arguments are used; an unknown kind is ignored.
    if (kind == "SendEvent") {
        analyticsManager->SendEvent(str);
    } else if (kind == "SendDictEvent") {
        analyticsManager->SendDictEvent(str, strArray, numArray);
    } else if (kind == "SendDictStringEvent") {
        analyticsManager->SendDictStringEvent(str, strArray, strArray2);
    } else if (kind == "SendEventForPlayedTheArea") {
        analyticsManager->SendEventForPlayedTheArea(num);
    }
}

std::optional<std::string> RealTimeData::GetGID() {
    const GamesAccount* account = engine::CurrentAs<GamesAccount>::instance;
    if (!account) return std::nullopt;  // asked before the services wake, or in a scene without them
    return account->GetGPGSID();
}

bool RealTimeData::IsOnline() {
    engine::Platform* platform = engine::Platform::Current();
    // Without a platform the answer is offline.
    return platform && platform->device().isOnline();
}

// Unlike Init, this also empties allBeadInfo, so PutInfoOfAllBeadItems has to run again before
// bead data is read.
void RealTimeData::ResetStatics() {
    analyticsManager = nullptr;
    uid.clear();
    appVersion.clear();
    engineVersion.clear();
    isMainSceneLoaded = isGDPRLoaded = isGDPRDone = isGPGSLoaded = isAdmobLoaded = false;
    etc = {};
    popupScreen = {};
    allBeadInfo = {};
    mechOrbWorking = 0;
    SCRT_MechOrb = nullptr;
    kindOfCharacterForAnalytics = 0;
    playerIsActive = false;
    difficultOfArea = 0;
    kindOfStage = 0;
    currentSlowMotionDuration = 0.0f;
    enemySpeedTimeByLevel = 0.0f;
    score = 0;
    isReachTheBestScore = false;
    Dict_AppearedCountOfboss.clear();
    throwingBladeForEnemies.clear();
    shockStunTrap = ShockStunTrapData{};
    gemAmountInThisGame = saltKey;
    gotBeadIdInThisGame.clear();
    playerResurrectionCount = 0;
    gemsBankedInThisGame = 0;
    enemiesKilledCountInThisGame = 0;
}
