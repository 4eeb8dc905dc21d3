/*
 * Keeps handlers in a vector in the order they were added, with a map from name to position beside
 * it, so that Find is one hash lookup.
 */
#include "engine/anim/AnimEventTable.hpp"

#include "engine/core/Assert.hpp"

namespace engine {

void AnimEventTable::Add(std::string name, AnimEventArg arg, Invoker invoke) {
    // The size before push_back is the new entry's position; the map copies the name because it is
    // moved below.
    bool added = index_.emplace(name, entries_.size()).second;
    FIGGAN_ASSERT(added, "an event name appears twice in one handler table");
    entries_.push_back({std::move(name), arg, std::move(invoke)});
}

const AnimEventTable::Entry* AnimEventTable::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const char* ToString(AnimEventArg arg) {
    switch (arg) {
        case AnimEventArg::None: return "no argument";
        case AnimEventArg::Int: return "an int";
        case AnimEventArg::Float: return "a float";
        case AnimEventArg::String: return "a string";
    }
    return "?";
}

}  // namespace engine
