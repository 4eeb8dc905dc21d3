/*
 * Fills a table of strings from JSON, given as a file or as text. Both loaders clear the table,
 * parse, and hand the root to Read, which checks the columns first because the rows are measured
 * against them. Problems go through the JsonReader, and reading carries on past a bad row so that
 * one load reports as many as it can.
 */
#include "engine/core/StringTable.hpp"

#include <set>

#include "engine/core/JsonReader.hpp"

namespace engine {

namespace {

using Json = JsonReader::Json;

bool Read(JsonReader& r, const Json& root, std::vector<std::string>& columns,
          std::vector<std::vector<std::string>>& rows) {
    // Success means that this count has not grown, so the rows that passed stay in the table even
    // when the result is false.
    size_t before = r.errorCount();
    if (!r.ExpectObject(root, "")) return false;
    r.OnlyKeys(root, "", {"columns", "rows"});
    const Json* cols = r.Array(root, "", "columns", true);
    const Json* body = r.Array(root, "", "rows", true);
    if (!cols || !body) return false;
    for (size_t i = 0; i < cols->size(); ++i) {
        if ((*cols)[i].is_string())
            columns.push_back((*cols)[i].get<std::string>());
        else
            r.Error(JsonReader::Index("columns", i), "a column name is a string");
    }
    if (columns.empty()) {
        r.Error("columns", "a table needs at least one column");
        return false;
    }
    // Holds the keys of accepted rows only: a row rejected for its width or a bad cell does not
    // reserve its key.
    std::set<std::string> firsts;
    for (size_t i = 0; i < body->size(); ++i) {
        std::string path = JsonReader::Index("rows", i);
        const Json& row = (*body)[i];
        if (!row.is_array() || row.size() != columns.size()) {
            r.Error(path, "a row holds " + std::to_string(columns.size()) + " strings");
            continue;
        }
        std::vector<std::string> values;
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c].is_string())
                values.push_back(row[c].get<std::string>());
            else
                r.Error(JsonReader::Index(path, c), "expected a string");
        }
        // A cell that is not a string was reported but not pushed, so a shortfall means the row
        // already has its errors.
        if (values.size() != columns.size()) continue;
        if (values[0].empty()) {
            r.Error(path, "the first column is the row's key and may not be empty");
            continue;
        }
        if (!firsts.insert(values[0]).second) {
            r.Error(path, "the key '" + values[0] + "' is already in the table");
            continue;
        }
        rows.push_back(std::move(values));
    }
    return r.errorCount() == before;
}

}  // namespace

bool StringTable::LoadFile(const std::string& path, ContentErrors& errors) {
    // Cleared before parsing, so a file that cannot be read leaves an empty table rather than the
    // previous one.
    columns_.clear();
    rows_.clear();
    JsonReader r(path, errors);
    Json root;
    if (!r.ParseFile(path, root)) return false;
    return Read(r, root, columns_, rows_);
}

bool StringTable::LoadText(const std::string& text, const std::string& fileName, ContentErrors& errors) {
    columns_.clear();
    rows_.clear();
    JsonReader r(fileName, errors);
    Json root;
    if (!r.ParseText(text, root)) return false;
    return Read(r, root, columns_, rows_);
}

// The match is exact, and the first one wins when a name is repeated.
int StringTable::ColumnIndex(const std::string& name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
