#pragma once
#include <string>
#include <vector>

#include "engine/core/ContentErrors.hpp"

namespace engine {

/// A table of strings from a content file: named columns and rows of as many strings, such as
/// a language table. The file is {"columns": [names], "rows": [[string, ...], ...]}.
class StringTable final {
public:
    /// Replaces what the table held. Every problem (unreadable file, a row of the wrong width, a
    /// value that is not a string, an empty or repeated first column) is added to errors with the
    /// file and the row; a bad row is left out. False when any problem was found.
    bool LoadFile(const std::string& path, ContentErrors& errors);
    bool LoadText(const std::string& text, const std::string& fileName, ContentErrors& errors);

    const std::vector<std::string>& columns() const { return columns_; }
    /// -1 when no column has that name.
    int ColumnIndex(const std::string& name) const;
    /// Rows in file order, each as wide as columns().
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace engine
