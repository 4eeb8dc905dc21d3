#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

// Lists of objects that keep their own index in the list in a field of theirs (the slot): adding
// is a push and removing moves the last one into the hole, both O(1); the order is not kept.

template <typename T, typename Index>
void SlotAdd(std::vector<T*>& list, T* item, Index T::*slot) {
    item->*slot = static_cast<Index>(list.size());
    list.push_back(item);
}

/// False, changing nothing, when item is not at its slot (never added, or removed already).
template <typename T, typename Index>
bool SlotRemove(std::vector<T*>& list, T* item, Index T::*slot) {
    if constexpr (std::is_signed_v<Index>) {
        if (item->*slot < 0) return false;
    }
    const auto i = static_cast<size_t>(item->*slot);
    if (i >= list.size() || list[i] != item) return false;
    list[i] = list.back();
    list[i]->*slot = static_cast<Index>(i);
    list.pop_back();
    return true;
}

}  // namespace engine
