#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentErrors.hpp"

namespace engine {

/// The game's sorting layers, back to front: one table, read from content/sortingLayers.json
/// ({"sortingLayers": ["Background3", ...]}) the first time it is used, or the built-in list
/// when that file is missing. A layer's id is its index in the table.
class SortingLayers final {
public:
    /// Id of a layer name; an unknown name gives the id of "Default", with an error logged once.
    static int IdOf(std::string_view name);
    /// True when the name is in the table.
    static bool Has(std::string_view name);
    /// Name of an id; "Default" for an id out of range.
    static const std::string& NameOf(int id);
    static int DefaultId();
    static const std::vector<std::string>& names();

    /// Replaces the table (tests, tools). Must contain "Default"; false and unchanged otherwise.
    static bool Set(std::vector<std::string> names);
    /// Back to the content table (re-read at next use).
    static void Reset();
    /// The problems of reading the content table (reading it first); the built-in table is used
    /// when there are any.
    static const ContentErrors& loadErrors();
    /// The built-in table.
    static const std::vector<std::string>& BuiltIn();
};

}  // namespace engine
