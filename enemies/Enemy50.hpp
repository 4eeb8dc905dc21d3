#pragma once
#include "enemies/AreaBoss.hpp"

/// The weapon boss of the sword, the war hammer and the spear (the spawner's weapon id): the
/// boss frame as it stands, answering the clips' "DefenceAndAttack" events.
class Enemy50 final : public AreaBoss {};
