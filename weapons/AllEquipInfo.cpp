/*
 * Keeps the authored armour rows as code and turns them into the lists that the rest of the game
 * reads by index. Each table is built once, on the first call of its function, by passing short
 * rows through one builder that also writes the stat lines. The finished table is a static local,
 * so the reference handed out stays valid until the program ends. When the singleton wakes, it
 * copies a table into each of its own lists that the scene left empty, so later readers of the
 * object see either the scene's rows or these.
 */
#include "weapons/AllEquipInfo.hpp"

namespace {

// The order here is name, durability, reduction, price, while Equip puts the price second. The
// three numbers are plain ints, so two of them swapped in a row would still compile; {"Gas Mask",
// 310, 44, 2450} reads as 310 armour points, 44 percent and a price of 2450.
struct Row {
    const char* name;
    int durability;
    int reduction;
    int price;
};

// Copies each short row into a full Equip field by field, in the order given, so a row's place in
// the braces becomes its index. Rows are neither sorted nor checked, and an empty list gives an
// empty vector.
std::vector<Equip> Build(const char* slotWord, std::initializer_list<Row> rows) {
    std::vector<Equip> list;
    list.reserve(rows.size());
    // Marks entry 0, the empty slot, which shows the slot's word in place of a stat line. With
    // "Head", entry 0 gets "Head" and entry 1, at 100 and 40, gets the line with DEF 100 and 40%.
    bool first = true;
    for (const Row& r : rows) {
        Equip e;
        e.equipType = first ? slotWord : AllEquipInfo::StatLine(r.durability, r.reduction);
        e.equipName = r.name;
        e.durability = r.durability;
        e.reduction = r.reduction;
        e.price = r.price;
        // Moving is fine here because e is made anew on each pass and is not read again.
        list.push_back(std::move(e));
        first = false;
    }
    return list;
}

}  // namespace

// Takes the percentage to show as its own argument, apart from the row's reduction, so a line can
// differ from the value the piece works with. It only formats: the numbers go in as they are,
// without clamping.
std::string AllEquipInfo::StatLine(int durability, int reductionShown) {
    return "<color=\"white\">DEF<sprite=0>" + std::to_string(durability) + "<br>DMG red<sprite=0>" +
           std::to_string(reductionShown) + "%";
}

// The lambda gives room to alter one line after Build and before the table becomes const. That
// change goes by position, counted from "No Helm" as 0, so a row inserted above "Pirate Mask"
// moves the mask to 15 and the index must move with it.
const std::vector<Equip>& AllEquipInfo::HelmTable() {
    static const std::vector<Equip> rows = [] {
        auto list = Build("Head", {
                                      {"No Helm", 0, 0, 0},
                                      {"Battle Helm of The Knight", 100, 40, 70},
                                      {"Battle Helm of The Warrior", 150, 41, 350},
                                      {"Hat of the Expert Archer", 180, 41, 550},
                                      {"Hat Of The Wizard", 200, 41, 750},
                                      {"Helm Of The Executioner", 220, 42, 950},
                                      {"Heavy Battle Helm", 240, 42, 1150},
                                      {"Hottest hair", 260, 42, 1350},
                                      {"Feathered Battle Helm", 280, 43, 1550},
                                      {"Baseball cap", 290, 43, 1750},
                                      {"Viking Helm", 300, 43, 2050},
                                      {"Gas Mask", 310, 44, 2450},
                                      {"Football Helmet", 320, 44, 2850},
                                      {"Old users know this hair", 330, 44, 3250},
                                      {"Pirate Mask", 340, 45, 3650},
                                      {"Helm of The Commander", 350, 45, 4050},
                                      {"Bike Helmet", 360, 45, 4450},
                                      {"Mask Of The Steel man", 370, 45, 4850},
                                      {"Eye Band", 380, 45, 5250},
                                      {"Horse Head", 390, 45, 5650},
                                      {"Helm of the Dragon Knight", 400, 45, 6050},
                                  });
        // The game's data shows 44 % for this mask although it takes 45 %; the line is kept as given.
        list[14].equipType = StatLine(340, 44);
        return list;
    }();
    return rows;
}

// Durability and price rise from row to row and the reduction does not fall. The index names the
// piece, so inserting or reordering rows gives existing indexes another piece, while appending
// leaves them alone.
const std::vector<Equip>& AllEquipInfo::BracersTable() {
    static const std::vector<Equip> rows = Build("Arm", {
                                                            {"No Bracer", 0, 0, 0},
                                                            {"Rusted Gauntlets", 80, 20, 150},
                                                            {"Prisoner's bracelet", 100, 20, 650},
                                                            {"Bracers of the Sentry", 120, 21, 1050},
                                                            {"Gauntlets Of The Knight", 140, 21, 1450},
                                                            {"Stranger's Bracers", 160, 21, 1850},
                                                            {"Guardian's horn", 180, 22, 2250},
                                                            {"Boxing Gloves", 200, 22, 2650},
                                                            {"Valorous Bracers", 210, 22, 3050},
                                                            {"Claws of the Wild Eagle", 220, 23, 3450},
                                                            {"Police Batons", 230, 23, 3850},
                                                            {"The bark of the Gargoyle", 240, 23, 4250},
                                                            {"Steel Shark's thorn", 250, 24, 4650},
                                                            {"The tail of a giant scorpion", 260, 24, 5050},
                                                            {"Bones of ancient reptiles", 270, 24, 5450},
                                                            {"Claws of The Wolf", 280, 25, 5850},
                                                        });
    return rows;
}

// Built apart from the other two tables, on its own first call. The same index rule holds: 0
// stands for bare feet and 15 is the last valid index.
const std::vector<Equip>& AllEquipInfo::BootsTable() {
    static const std::vector<Equip> rows = Build("Leg", {
                                                            {"No Boots", 0, 0, 0},
                                                            {"Rusty iron boots", 80, 15, 250},
                                                            {"Prisoner's anklet", 100, 15, 850},
                                                            {"Old Leather legguards", 120, 15, 1250},
                                                            {"Comfortable slippers", 140, 16, 1650},
                                                            {"String boots", 160, 16, 2100},
                                                            {"Knight's battle boots", 180, 16, 2500},
                                                            {"Pierrot clown shoes", 200, 17, 2900},
                                                            {"Cowboy boots", 210, 17, 3300},
                                                            {"iron legguards", 220, 17, 3700},
                                                            {"Superalloy legguards", 230, 18, 4100},
                                                            {"Robotics heavy Boots", 240, 18, 4500},
                                                            {"Charm +100 high heels", 250, 18, 4900},
                                                            {"Biomechanical Superalloy boots", 260, 19, 5300},
                                                            {"Titanium boots", 270, 19, 5700},
                                                            {"Boots of the Dragon Knight", 280, 19, 6100},
                                                        });
    return rows;
}

// Each list is judged by itself: one filled in the scene stays whole and is not merged with the
// table, while an empty one takes all rows. The assignment copies, so the static tables stay as
// built even if a list is altered.
void AllEquipInfo::Awake() {
    ClaimCurrent();
    if (helmList.empty()) helmList = HelmTable();
    if (bracersList.empty()) bracersList = BracersTable();
    if (bootsList.empty()) bootsList = BootsTable();
}
