/*
 * Brings the level routines, the pool and the registry to an empty state, each helper building on
 * the one before.
 */
#include "tests/support/Field.hpp"

#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "tests/support/GameHarness.hpp"

void EmptyField(GameHarness& h) {
    LevelController::Get().StopCo();
    h.pool()->DeActiveAllObject();
}

void EmptyFieldAndRegistry(GameHarness& h) {
    EmptyField(h);
    AllObjectsInfo::Reset();
}

void PlayOnAnEmptyField(GameHarness& h) {
    // Comes first because EmptyField goes straight through h.pool().
    h.BuildPool();
    TouchEvent::Get().TouchEventStart();
    EmptyFieldAndRegistry(h);
}
