/*
 * Turns a string table with English, Korean and Japanese columns into two maps keyed by the
 * English text. FromFile and FromText differ just in how they load the table, and both finish in
 * FromTable. The shared table and its load errors come from one lazy read.
 */
#include "frontend/text/TextTable.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/StringTable.hpp"

TextTable TextTable::FromFile(const std::string& path, engine::ContentErrors& errors) {
    engine::StringTable table;
    table.LoadFile(path, errors);
    return FromTable(table, path, errors);
}

TextTable TextTable::FromText(const std::string& text, const std::string& fileName, engine::ContentErrors& errors) {
    engine::StringTable table;
    table.LoadText(text, fileName, errors);
    return FromTable(table, fileName, errors);
}

TextTable TextTable::FromTable(const engine::StringTable& table, const std::string& path,
                               engine::ContentErrors& errors) {
    TextTable out;
    int en = table.ColumnIndex("English"), ko = table.ColumnIndex("Korean"), ja = table.ColumnIndex("Japanese");
    // All three columns are required: if one is missing the result is empty, and an error is added
    // unless the table has no columns at all.
    if (en < 0 || ko < 0 || ja < 0) {
        if (!table.columns().empty()) errors.Add(path, "columns", "the columns are English, Korean and Japanese");
        return out;
    }
    for (const auto& row : table.rows()) {
        // Both maps take the same key from each row, so they hold the same keys. On a duplicate
        // English text emplace keeps the first row's translation.
        out.korean_.emplace(row[en], row[ko]);
        out.japanese_.emplace(row[en], row[ja]);
    }
    return out;
}

namespace {
struct Loaded {
    engine::ContentErrors errors;
    TextTable table;
};

const Loaded& Load() {
    // The first call to Shared or LoadErrors runs this, and the result lives until the process
    // ends.
    static const Loaded loaded = [] {
        Loaded l;
        l.table = TextTable::FromFile(engine::Paths::ContentDir() + "/text/languages.json", l.errors);
        if (!l.errors.empty()) engine::Log::Error("text table:\n", l.errors.Summary());
        return l;
    }();
    return loaded;
}
}  // namespace

const TextTable& TextTable::Shared() { return Load().table; }

const engine::ContentErrors& TextTable::LoadErrors() { return Load().errors; }
