#include "core/SimStats.hpp"

namespace game {

// Nothing scores until the run state exists.
SimStats CollectSimStats() { return {}; }

}  // namespace game
