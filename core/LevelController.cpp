/*
 * Stops running routines, takes over the chosen area number and counts the start.
 */
#include "core/LevelController.hpp"

#include "core/AllAreasInfo.hpp"

void LevelController::Init() {
    StopAllCoroutines();
    areaNumber = AllAreasInfo::areaNumber;
    ++initCount;
}
