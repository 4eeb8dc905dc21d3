#include "weapons/FindTwoBeadItemsForMerging.hpp"

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"

void FindTwoBeadItemsForMerging::Init() {
    StopAllCoroutines();
    merging = false;
    searching = RealTimeData::kindOfStage == Consts::Stage::Area &&
                FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber) >= 2;
}
