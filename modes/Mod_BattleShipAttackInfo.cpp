#include "modes/Mod_BattleShipAttackInfo.hpp"

#include <cstddef>

namespace {

// Each level: a mystery-box drop and 1 s, a quiet 5 s (9999 fires nothing), then N random
// traps D s apart.
Mod_BattleShipAttackInfo::Table Build() {
    constexpr float kRandomTraps[10] = {10, 11, 15, 22, 30, 40, 60, 80, 100, 130};
    constexpr float kGaps[10] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.5f, 0.4f};
    Mod_BattleShipAttackInfo::Table t;
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i].kind = {0, 9999, 1000};
        t[i].amount = {1, 1, kRandomTraps[i]};
        t[i].delay = {1, 5, kGaps[i]};
    }
    return t;
}

}  // namespace

Mod_BattleShipAttackInfo::Table Mod_BattleShipAttackInfo::trapsOfTheStage_01 = Build();
Mod_BattleShipAttackInfo::Table Mod_BattleShipAttackInfo::trapsOfTheStage_02 = Build();

Mod_BattleShipAttackInfo::Table& Mod_BattleShipAttackInfo::SetTrapsOfTheStage(int kind) {
    return kind == 2 ? trapsOfTheStage_02 : trapsOfTheStage_01;
}
