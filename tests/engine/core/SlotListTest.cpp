/*
 * Drives a list of pointers in which each item also stores its own index, through SlotAdd and
 * SlotRemove. A case runs the same removals on two lists built from the same items, one using a
 * signed member for the index and one an unsigned member, and both must give the same answers.
 * Afterwards the sizes are compared and each item left must hold the index it sits at.
 */
#include "engine/core/SlotList.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Item {
    int slot = -1;
    size_t unsignedSlot = 0;
};

// Every item in the list sits at the index it holds.
template <typename Index>
void ExpectConsistent(const std::vector<Item*>& list, Index Item::*slot) {
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(static_cast<size_t>(list[i]->*slot), i);
}

TEST(SlotList, RemovingKeepsEverySlotRightAndRefusesStrangers) {
    struct Case {
        const char* name;
        std::vector<int> removals;  // item numbers, in order
        std::vector<bool> removed;  // what each removal answers
        size_t left;
    };
    const Case cases[] = {
        {"the middle one moves the last into the hole", {1}, {true}, 3},
        {"the last one", {3}, {true}, 3},
        {"all of them, first to last", {0, 1, 2, 3}, {true, true, true, true}, 0},
        {"twice is refused the second time", {2, 2}, {true, false}, 3},
        {"one never added is refused", {4}, {false}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Item, 5> items;
        std::vector<Item*> list, unsignedList;
        for (int i = 0; i < 4; ++i) {
            engine::SlotAdd(list, &items[i], &Item::slot);
            engine::SlotAdd(unsignedList, &items[i], &Item::unsignedSlot);
        }
        items[4].unsignedSlot = 1;  // a stale slot that points at someone else
        for (size_t k = 0; k < c.removals.size(); ++k) {
            Item* it = &items[static_cast<size_t>(c.removals[k])];
            EXPECT_EQ(engine::SlotRemove(list, it, &Item::slot), c.removed[k]);
            EXPECT_EQ(engine::SlotRemove(unsignedList, it, &Item::unsignedSlot), c.removed[k]);
            // Only the signed slot is put back to -1 here. In the case that removes item 2 twice,
            // item 3 has moved to index 2 by then, so a slot still reading 2 points at another
            // item.
            if (c.removed[k]) it->slot = -1;
        }
        EXPECT_EQ(list.size(), c.left);
        EXPECT_EQ(unsignedList.size(), c.left);
        ExpectConsistent(list, &Item::slot);
        ExpectConsistent(unsignedList, &Item::unsignedSlot);
    }
}

}  // namespace
