#pragma once

namespace game {

/// Puts every static of the game back to its start-up state. The test harness calls it
/// between tests; every class with static state is listed here.
void ResetAllStatics();

}  // namespace game
