#pragma once

namespace game {

/// Puts every static of the game back to its start-up state. The test harness calls it
/// between tests; every class with static state is listed here.
void ResetAllStatics();

/// The engine's process-wide state too (clock, the game's Random, prefab registry, a fresh
/// memory store, input, the layer matrix), then ResetAllStatics: what a fresh world starts from.
void ResetEngineAndGameStatics();

}  // namespace game
