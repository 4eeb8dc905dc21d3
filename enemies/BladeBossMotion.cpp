// The blade bosses' entry.
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "enemies/BladeBoss.hpp"

// In the Area stage only temp 1 enters on the ground; other stages always do.
bool BladeBoss::EntersOnTheGround() const { return temp == 1 || RealTimeData::kindOfStage != Consts::Stage::Area; }
