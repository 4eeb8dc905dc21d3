#include "frontend/text/TextTable.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/StringTable.hpp"

TextTable TextTable::FromFile(const std::string& path, engine::ContentErrors& errors) {
    TextTable out;
    engine::StringTable table;
    table.LoadFile(path, errors);
    int en = table.ColumnIndex("English"), ko = table.ColumnIndex("Korean"), ja = table.ColumnIndex("Japanese");
    if (en < 0 || ko < 0 || ja < 0) {
        if (!table.columns().empty()) errors.Add(path, "columns", "the columns are English, Korean and Japanese");
        return out;
    }
    for (const auto& row : table.rows()) {
        out.korean_.emplace(row[en], row[ko]);
        out.japanese_.emplace(row[en], row[ja]);
    }
    return out;
}

const TextTable& TextTable::Shared() {
    static const TextTable table = [] {
        engine::ContentErrors errors;
        TextTable t = FromFile(engine::Paths::ContentDir() + "/text/languages.json", errors);
        for (const std::string& e : errors.messages()) engine::Log::Error(e);
        return t;
    }();
    return table;
}
