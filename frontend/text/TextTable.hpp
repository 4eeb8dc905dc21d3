#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/ContentErrors.hpp"
#include "engine/core/StringTable.hpp"

/// The translations of every English text the game shows: content/text/languages.json, read
/// once a process. Each column maps an English key to its text, compared exactly.
class TextTable final {
public:
    using Column = std::unordered_map<std::string, std::string>;

    /// The content table; problems are logged once and leave the bad rows out.
    static const TextTable& Shared();
    /// A table read from a file (tests, the content check).
    static TextTable FromFile(const std::string& path, engine::ContentErrors& errors);
    /// A table read from text reported as fileName (the fuzz target).
    static TextTable FromText(const std::string& text, const std::string& fileName, engine::ContentErrors& errors);
    /// The problems the content table had when Shared() read it.
    static const engine::ContentErrors& LoadErrors();

    const Column& korean() const { return korean_; }
    const Column& japanese() const { return japanese_; }
    size_t size() const { return korean_.size(); }

private:
    static TextTable FromTable(const engine::StringTable& table, const std::string& file,
                               engine::ContentErrors& errors);

    Column korean_;
    Column japanese_;
};
