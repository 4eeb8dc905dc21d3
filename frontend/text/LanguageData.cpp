/*
 * Reads the device's language and binds TXT to the matching lookup, so later calls need no
 * language check. Korean and Japanese search the shared TextTable by the English text.
 */
#include "frontend/text/LanguageData.hpp"

#include "engine/platform/Platform.hpp"
#include "frontend/text/TextTable.hpp"

namespace {
std::string Lookup(const TextTable::Column& column, const std::string& choice) {
    auto it = column.find(choice);
    // A key without an entry comes back unchanged, so an untranslated text still shows.
    return it == column.end() ? choice : it->second;
}
}  // namespace

void LanguageData::LanguageSetting() {
    // This must come first, because BindLookup chooses by the language it sets.
    GetDeviceLanguage();
    BindLookup();
}

void LanguageData::BindLookup() {
    if (language == "Korean")
        TXT = [this](const std::string& choice) { return KR(choice); };
    else if (language == "Japanese")
        TXT = [this](const std::string& choice) { return JP(choice); };
    else
        TXT = [this](const std::string& choice) { return EN(choice); };
}

void LanguageData::GetDeviceLanguage() {
    engine::Platform* platform = engine::Platform::Current();
    // Without a platform, or with an empty name, the language is English.
    language = platform ? platform->device().systemLanguage() : "English";
    if (language.empty()) language = "English";
}

std::string LanguageData::KR(const std::string& choice) const { return Lookup(TextTable::Shared().korean(), choice); }

std::string LanguageData::JP(const std::string& choice) const { return Lookup(TextTable::Shared().japanese(), choice); }
