#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Pool.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"
#include "weapons/WeaponTemplates.hpp"

namespace {

struct Row {
    const char* name;
    int durability, reduction, price;
};

const std::vector<Row> kHelms = {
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
};
const std::vector<Row> kBracers = {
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
};
const std::vector<Row> kBoots = {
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
};

void ExpectList(const std::vector<Equip>& list, const std::vector<Row>& rows, const char* slotWord) {
    ASSERT_EQ(list.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(list[i].equipName, rows[i].name);
        EXPECT_EQ(list[i].durability, rows[i].durability);
        EXPECT_EQ(list[i].reduction, rows[i].reduction);
        EXPECT_EQ(list[i].price, rows[i].price);
        if (i == 0) {
            EXPECT_EQ(list[i].equipType, slotWord);
            continue;
        }
        // The mask's line shows 44 % although it takes 45 %: the game's data as given.
        int shown = list[i].equipName == "Pirate Mask" ? 44 : rows[i].reduction;
        EXPECT_EQ(list[i].equipType, "<color=\"white\">DEF<sprite=0>" + std::to_string(rows[i].durability) +
                                         "<br>DMG red<sprite=0>" + std::to_string(shown) + "%");
    }
}

}  // namespace

TEST(AllEquipInfo, TheMainSceneHoldsEveryHelmBracerAndBootRow) {
    GameHarness h;
    ASSERT_NE(AllEquipInfo::instance, nullptr);
    const AllEquipInfo& t = *AllEquipInfo::instance;
    {
        SCOPED_TRACE("helms");
        ExpectList(t.helmList, kHelms, "Head");
    }
    {
        SCOPED_TRACE("bracers");
        ExpectList(t.bracersList, kBracers, "Arm");
    }
    {
        SCOPED_TRACE("boots");
        ExpectList(t.bootsList, kBoots, "Leg");
    }
    EXPECT_EQ(t.helmList[14].equipType, "<color=\"white\">DEF<sprite=0>340<br>DMG red<sprite=0>44%");
    EXPECT_EQ(t.helmList[14].reduction, 45);
}

TEST(AllEquipInfo, UnlocksWalkTheTableAndStopAtItsLastRow) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM& gm = *GM::instance;
    using File = Consts::File;
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 0);
    EXPECT_EQ(gm.UnlockTheHelm(0), 0) << "the first helm exists in play";
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), 1);
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 19);
    EXPECT_EQ(gm.UnlockTheHelm(1), 19) << "helm 20 is still ahead";
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 20);
    EXPECT_EQ(gm.UnlockTheHelm(0), -1);
    FileManager::SetInt(File::CurrentUnlockedBracersNumber, 15);
    EXPECT_EQ(gm.UnlockTheBracers(0), -1);
    FileManager::SetInt(File::CurrentUnlockedBootsNumber, 14);
    EXPECT_EQ(gm.UnlockTheBoots(1), 14);
}

TEST(WeaponTemplates, ThePoolCarriesTheNamedWeaponsByIdAndTheBossesOwn) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    ASSERT_EQ(pool.SCRT_WeaponAbilityList.size(), static_cast<size_t>(WeaponTemplates::kLastWeaponID + 1));
    struct Case {
        int id;
        const char* name;
        int kind;
    } cases[] = {
        {0, "No Weapon", 0},
        {1, "1-Handed Sword", 1},
        {5, "Battle Bow", 5},
        {8, "Abandoned Sword", 1},
        {14, "Abandoned Blade", 7},
        {41, "Glossy Magic Staff", 6},
        {43, "Shining Sword", 1},
        {46, "Dragon Head", 4},
        {48, "Unknown Magic Staff", 6},
        {50, "Abandoned Lightning Sword", 1},
        {88, "Lightning Dragon Head", 4},
        {90, "Unknown Lightning Magic Staff", 6},
        {91, "Shining Lightning Blade", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const WeaponAbility* w = pool.SCRT_WeaponAbilityList[static_cast<size_t>(c.id)];
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->weaponID, c.id);
        EXPECT_EQ(w->equipName, c.name);
        EXPECT_EQ(w->kindOfWeapon, c.kind);
        EXPECT_EQ(w->attackPower > 0, c.id > 0);
    }
    for (int id = 1; id <= WeaponTemplates::kLastWeaponID; ++id) {
        EXPECT_GT(pool.SCRT_WeaponAbilityList[static_cast<size_t>(id)]->price,
                  pool.SCRT_WeaponAbilityList[static_cast<size_t>(id - 1)]->price)
            << "unlocks walk the ids in order, each dearer";
    }
    // The bosses' own: the spear, the plasma rifle (a Bow kind), the missile launcher (a Staff kind).
    const int customKinds[] = {3, 5, 6};
    ASSERT_EQ(pool.SCRT_CustomWeaponAbilityList.size(), std::size(customKinds));
    for (size_t i = 0; i < std::size(customKinds); ++i) {
        SCOPED_TRACE(i);
        const WeaponAbility* w = pool.SCRT_CustomWeaponAbilityList[i];
        EXPECT_EQ(w->weaponID, 10000 + static_cast<int>(i));
        EXPECT_EQ(w->kindOfWeapon, customKinds[i]);
        EXPECT_GT(w->attackPower, 0);
        EXPECT_NE(w->sr->sprite, nullptr);
    }
}
