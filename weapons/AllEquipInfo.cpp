#include "weapons/AllEquipInfo.hpp"

// Prices are the gem totals that open each piece's challenge; later pieces guard more and cost more.
const std::vector<Equip>& AllEquipInfo::HelmTable() {
    static const std::vector<Equip> rows = {
        {"No Helm", 0, 0, 0},
        {"Baseball cap", 40, 20, 3},
        {"Bike Helmet", 90, 30, 4},
        {"Eye Band", 160, 40, 5},
        {"Football Helmet", 250, 50, 6},
        {"Gas Mask", 360, 60, 7},
        {"Pirate Mask", 500, 70, 8},
        {"Hottest hair", 660, 80, 9},
        {"Horse Head", 850, 90, 10},
        {"Hat Of The Wizard", 1070, 100, 11},
        {"Hat of the Expert Archer", 1320, 110, 12},
        {"Viking Helm", 1600, 120, 13},
        {"Feathered Battle Helm", 1920, 130, 14},
        {"Heavy Battle Helm", 2280, 140, 15},
        {"Battle Helm of The Warrior", 2680, 150, 16},
        {"Battle Helm of The Knight", 3120, 160, 17},
        {"Mask Of The Steel man", 3600, 170, 18},
        {"Helm Of The Executioner", 4150, 180, 19},
        {"Helm of The Commander", 4750, 190, 20},
        {"Old users know this hair", 5400, 200, 21},
        {"Helm of the Dragon Knight", 6200, 220, 22},
    };
    return rows;
}

const std::vector<Equip>& AllEquipInfo::BracersTable() {
    static const std::vector<Equip> rows = {
        {"No Bracer", 0, 0, 0},
        {"Boxing Gloves", 60, 20, 3},
        {"Police Batons", 140, 30, 4},
        {"Prisoner's bracelet", 260, 40, 5},
        {"Rusted Gauntlets", 420, 50, 6},
        {"Stranger's Bracers", 620, 60, 7},
        {"Bracers of the Sentry", 860, 70, 8},
        {"Claws of The Wolf", 1140, 80, 9},
        {"Bones of ancient reptiles", 1460, 90, 10},
        {"Claws of the Wild Eagle", 1820, 100, 11},
        {"Valorous Bracers", 2220, 110, 12},
        {"Steel Shark's thorn", 2660, 120, 13},
        {"The bark of the Gargoyle", 3140, 130, 14},
        {"Guardian's horn", 3660, 140, 15},
        {"The tail of a giant scorpion", 4220, 150, 16},
        {"Gauntlets Of The Knight", 4900, 170, 18},
    };
    return rows;
}

const std::vector<Equip>& AllEquipInfo::BootsTable() {
    static const std::vector<Equip> rows = {
        {"No Boots", 0, 0, 0},
        {"Comfortable slippers", 50, 20, 3},
        {"String boots", 120, 30, 4},
        {"Prisoner's anklet", 230, 40, 5},
        {"Cowboy boots", 380, 50, 6},
        {"Pierrot clown shoes", 570, 60, 7},
        {"Old Leather legguards", 800, 70, 8},
        {"Rusty iron boots", 1070, 80, 9},
        {"iron legguards", 1380, 90, 10},
        {"Charm +100 high heels", 1730, 100, 11},
        {"Titanium boots", 2120, 110, 12},
        {"Knight's battle boots", 2550, 120, 13},
        {"Superalloy legguards", 3020, 130, 14},
        {"Robotics heavy Boots", 3530, 140, 15},
        {"Biomechanical Superalloy boots", 4080, 150, 16},
        {"Boots of the Dragon Knight", 4750, 170, 18},
    };
    return rows;
}

void AllEquipInfo::Awake() {
    if (!instance) instance = this;
    if (helmList.empty()) helmList = HelmTable();
    if (bracersList.empty()) bracersList = BracersTable();
    if (bootsList.empty()) bootsList = BootsTable();
}
