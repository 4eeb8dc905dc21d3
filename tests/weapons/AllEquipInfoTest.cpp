/*
 * Checks the game's equipment data and the code that walks it. The armour tables are compared row
 * by row with their pictures and their shown stat text, the unlock calls are run at the ends of
 * those tables, and the weapon templates are read from the built pool. Much rests on order: a
 * piece's id is its index, and price has to rise with it. The row counts in the first test
 * therefore fix the limits that the unlock test uses.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Pool.hpp"
#include "core/Sprites.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"
#include "weapons/WeaponTemplates.hpp"

namespace {

// Builds the expected text from the numbers, so a row whose text and stats disagree fails. For 100
// and 40 it ends in "DMG red<sprite=0>40%".
std::string ShownStatLine(int durability, int reduction) {
    return "<color=\"white\">DEF<sprite=0>" + std::to_string(durability) + "<br>DMG red<sprite=0>" +
           std::to_string(reduction) + "%";
}

// What is expected of one armour slot. The pointers only borrow the lists of the table and the
// sprites, so a Slot must not outlive the harness that the test made.
struct Slot {
    const char* what;
    const std::vector<Equip>* list;
    const SpriteList* pictures;
    size_t rows;
    const char* emptyName;
    const char* slotWord;
};

}  // namespace

TEST(AllEquipInfo, EverySlotStartsEmptyAndEachLaterPieceIsDearerAndNoWeaker) {
    // No start-up is stepped here: the table and the sprites are both reached through Get() alone.
    GameHarness h;
    const AllEquipInfo& t = AllEquipInfo::Get();
    const Sprites& sp = Sprites::Get();
    const Slot slots[] = {
        {"helms", &t.helmList, &sp.helmSpriteList, 21, "No Helm", "Head"},
        {"bracers", &t.bracersList, &sp.bracersSpriteList, 16, "No Bracer", "Arm"},
        {"boots", &t.bootsList, &sp.bootsSpriteList, 16, "No Boots", "Leg"},
    };
    // Declared outside the loop so that a name may not come back in another slot either.
    std::set<std::string> names;
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.what);
        const std::vector<Equip>& list = *s.list;
        // The list length ends the unlock progression; the equip screen counts the pictures.
        ASSERT_EQ(list.size(), s.rows);
        // Both sizes are asserted, not just expected, because the loop below uses one index for
        // the list and the pictures.
        ASSERT_EQ(s.pictures->size(), s.rows);

        const Equip& empty = list[0];
        EXPECT_EQ(empty.equipName, s.emptyName);
        // Row 0 keeps the slot's word in equipType, the field where later rows keep their stat
        // line.
        EXPECT_EQ(empty.equipType, s.slotWord);
        EXPECT_EQ(empty.durability, 0) << "the empty slot is no armour";
        EXPECT_EQ(empty.reduction, 0);
        EXPECT_EQ(empty.price, 0) << "the empty slot is never the piece out of reach";

        for (size_t i = 0; i < list.size(); ++i) {
            const Equip& e = list[i];
            SCOPED_TRACE(e.equipName);
            EXPECT_NE((*s.pictures)[i], nullptr) << "picture of id " << i;
            EXPECT_FALSE(e.equipName.empty());
            EXPECT_TRUE(names.insert(e.equipName).second) << "a name is the key of its translation: one piece each";
            // Row 0 has no row before it, and its zero reduction would fail the checks that
            // follow.
            if (i == 0) continue;
            const Equip& before = list[i - 1];
            // The unlocks and the next-item display walk the ids in order, each dearer.
            EXPECT_GT(e.price, before.price);
            // A piece won later is never the weaker one.
            EXPECT_GT(e.durability, before.durability);
            // Price and durability must rise at every row, but two neighbours may share a
            // reduction.
            EXPECT_GE(e.reduction, before.reduction);
            EXPECT_GT(e.reduction, 0);
            EXPECT_LT(e.reduction, 100) << "a percent of the power that the armour takes away";
            if (e.equipName != "Pirate Mask") {
                EXPECT_EQ(e.equipType, ShownStatLine(e.durability, e.reduction));
            }
        }
    }
    // One row is compared with written-out values, so a mistake in ShownStatLine can't hide behind
    // itself.
    EXPECT_EQ(t.helmList[1].equipName, "Battle Helm of The Knight");
    EXPECT_EQ(t.helmList[1].equipType, "<color=\"white\">DEF<sprite=0>100<br>DMG red<sprite=0>40%");
    EXPECT_EQ(t.helmList[1].durability, 100);
    EXPECT_EQ(t.helmList[1].reduction, 40);
    // The mask's line shows 44 % although it takes 45 %: the game's data as given.
    const Equip& mask = t.helmList[14];
    EXPECT_EQ(mask.equipName, "Pirate Mask");
    EXPECT_EQ(mask.equipType, "<color=\"white\">DEF<sprite=0>340<br>DMG red<sprite=0>44%");
    EXPECT_EQ(mask.durability, 340);
    EXPECT_EQ(mask.reduction, 45);
}

TEST(AllEquipInfo, UnlocksWalkTheTableAndStopAtItsLastRow) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM& gm = *GM::instance;
    using File = Consts::File;
    // The unlock reads its progress from the store, so each case sets the stored number first and
    // needs no earlier unlocks. A success returns the number from before the call, here 0, and
    // stores the next one.
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 0);
    EXPECT_EQ(gm.UnlockTheHelm(0), 0) << "the first helm exists in play";
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), 1);
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 19);
    EXPECT_EQ(gm.UnlockTheHelm(1), 19) << "helm 20 is still ahead";
    // The helm table has 21 rows, so 20 is its last id: nothing is left to unlock and the result
    // is -1.
    FileManager::SetInt(File::CurrentUnlockedHelmNumber, 20);
    EXPECT_EQ(gm.UnlockTheHelm(0), -1);
    // Bracers and boots have 16 rows each, with 15 as the last id. At 15 the bracers are used up,
    // while boots at 14 still have one piece ahead.
    FileManager::SetInt(File::CurrentUnlockedBracersNumber, 15);
    EXPECT_EQ(gm.UnlockTheBracers(0), -1);
    FileManager::SetInt(File::CurrentUnlockedBootsNumber, 14);
    EXPECT_EQ(gm.UnlockTheBoots(1), 14);
}

TEST(WeaponTemplates, ThePoolCarriesTheNamedWeaponsByIdAndTheBossesOwn) {
    GameHarness h;
    Pool& pool = h.BuildPool();
    // The list is indexed by weapon id and includes id 0, the empty hand, hence one entry more
    // than the last id.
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
        // Compares two truths: id 0 must have no attack power and every other listed id must have
        // some.
        EXPECT_EQ(w->attackPower > 0, c.id > 0);
    }
    const SpriteList& pictures = Sprites::Get().weaponSpriteList;
    // Starts at 1 because each price is compared with the one at id - 1; the null check for id 0
    // was made in the table above.
    for (int id = 1; id <= WeaponTemplates::kLastWeaponID; ++id) {
        SCOPED_TRACE(id);
        const WeaponAbility* w = pool.SCRT_WeaponAbilityList[static_cast<size_t>(id)];
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->weaponID, id);
        EXPECT_GT(w->price, pool.SCRT_WeaponAbilityList[static_cast<size_t>(id - 1)]->price)
            << "unlocks walk the ids in order, each dearer";
        // The ids of one kind are its tiers: id = kind + 7 x tier.
        EXPECT_EQ(w->kindOfWeapon, (id - 1) % 7 + 1);
        EXPECT_FALSE(w->equipName.empty());
        EXPECT_NE(Sprites::At(pictures, id), nullptr) << "the equip screen shows every weapon";
    }
    // The bosses' own: the spear, the plasma rifle (a Bow kind), the missile launcher (a Staff kind).
    const int customKinds[] = {3, 5, 6};
    // Asserted before the loop, which indexes the pool's list by the length of customKinds.
    ASSERT_EQ(pool.SCRT_CustomWeaponAbilityList.size(), std::size(customKinds));
    for (size_t i = 0; i < std::size(customKinds); ++i) {
        SCOPED_TRACE(i);
        const WeaponAbility* w = pool.SCRT_CustomWeaponAbilityList[i];
        // The bosses' ids are 10000 plus the place in the list, so 10000, 10001 and 10002, well
        // apart from the ids of the named weapons.
        EXPECT_EQ(w->weaponID, 10000 + static_cast<int>(i));
        EXPECT_EQ(w->kindOfWeapon, customKinds[i]);
        EXPECT_GT(w->attackPower, 0);
        // Their picture is checked on the weapon's own renderer, not in the sprite list that the
        // ordinary weapons use.
        EXPECT_NE(w->sr->sprite, nullptr);
    }
}
