#include "core/SimStats.hpp"

#include "core/RealTimeData.hpp"

namespace game {

SimStats CollectSimStats() { return {RealTimeData::score, RealTimeData::enemiesKilledCountInThisGame}; }

}  // namespace game
