/*
 * Holds the translation file to what the game asks of it: rows must carry both translations with
 * the tags of their English key, and texts looked up in sources, data tables and the started scene
 * must be keys. Tags reduces a text to a multiset, so word order may differ between languages
 * while a lost or doubled tag still shows. LookedUpLiterals reads the source tree from disk at run
 * time, so a new lookup call is covered without touching this test. The checks that walk scanned
 * or scene texts also demand at least one find, since an empty walk would pass unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/AreasInfo.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/StringTable.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/text/OnlyTextChangeForLanguage.hpp"
#include "frontend/text/TextTable.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {

const std::string& TablePath() {
    static const std::string path = engine::Paths::ContentDir() + "/text/languages.json";
    return path;
}

// Rich-text tags and placeholders: what a translation must carry over, in any order.
std::multiset<std::string> Tags(const std::string& text) {
    // Matches opening and closing color, size, b and i tags, numbered sprites, br, and
    // placeholders such as {0}. The whole match is stored, value included, so <sprite=3> and
    // <sprite=4> differ, and "<b>{0}</b>" gives three entries.
    static const std::regex tag(R"(<(?:/?(?:color|size|b|i)(?:=[^>]*)?|sprite=\d+|br)>|\{\d+\})");
    std::multiset<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) out.insert(it->str());
    return out;
}

TEST(TextTableContent, EveryKeyHasAKoreanAndAJapaneseTextWithItsTags) {
    engine::StringTable table;
    engine::ContentErrors errors;
    // Stops here on failure, because the checks below mean nothing without loaded rows.
    ASSERT_TRUE(table.LoadFile(TablePath(), errors)) << errors.Joined();
    // The column order is fixed first, since the loop reads row[0], row[1] and row[2] as English,
    // Korean and Japanese.
    ASSERT_EQ(table.columns(), (std::vector<std::string>{"English", "Korean", "Japanese"}));
    ASSERT_FALSE(table.rows().empty());
    for (const auto& row : table.rows()) {
        EXPECT_FALSE(row[1].empty()) << "no Korean text for '" << row[0] << "'";
        EXPECT_FALSE(row[2].empty()) << "no Japanese text for '" << row[0] << "'";
        EXPECT_EQ(Tags(row[1]), Tags(row[0])) << "Korean tags of '" << row[0] << "'";
        EXPECT_EQ(Tags(row[2]), Tags(row[0])) << "Japanese tags of '" << row[0] << "'";
    }
}

TEST(TextTableContent, TheTagCheckSeesAMissingOrAlteredTag) {
    EXPECT_NE(Tags("Get <sprite=3>5"), Tags("5 얻기"));
    EXPECT_NE(Tags("Get <sprite=3>5"), Tags("<sprite=4>5 얻기"));
    EXPECT_EQ(Tags("Get <sprite=3>5"), Tags("<sprite=3>5 獲得"));
    // Angle brackets of plain words are not tags.
    EXPECT_TRUE(Tags("<Double Reward, Resurrection and Rank>").empty());
}

TEST(TextTableContent, TheLoaderReportsBrokenRows) {
    engine::StringTable table;
    engine::ContentErrors errors;
    EXPECT_FALSE(table.LoadText(R"({"columns": ["English", "Korean", "Japanese"], "rows": [
        ["Attack", "공격", "攻撃"], ["Attack", "공격", "攻撃"], ["Avoid", "회피"], ["", "a", "b"], ["Goal", 3, "目標"]]})",
                                "languages.json", errors));
    // Four of the five rows are refused: the second "Attack" repeats a key, "Avoid" has two cells
    // instead of three, one key is empty, and "Goal" holds a number where a text belongs. Only the
    // first row stays.
    EXPECT_EQ(errors.size(), 4u) << errors.Joined();
    EXPECT_EQ(table.rows().size(), 1u);
}

// Each quoted text handed to the lookup in the game's sources.
std::vector<std::pair<std::string, std::string>> LookedUpLiterals() {
    namespace fs = std::filesystem;
    // The folders below are siblings of the content folder. The macro must not end in a slash, or
    // parent_path would return the content folder itself and none of them would be found.
    fs::path root = fs::path(FIGGAN_SOURCE_CONTENT_DIR).parent_path();
    // Catches only calls whose sole argument is one literal directly inside the parentheses; a key
    // built at run time is not seen. Escaped quotes do not end the match. The re delimiter is
    // needed because the pattern itself contains )", which would close a plain raw string.
    static const std::regex call(R"re((?:Txt|TXT)\("((?:[^"\\]|\\.)*)"\))re");
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* dir : {"core", "characters", "enemies", "weapons", "bosses", "modes", "frontend", "services"}) {
        // A missing folder is skipped, as the directory iterator would throw on it.
        if (!fs::exists(root / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            std::string src = ss.str();
            for (std::sregex_iterator it(src.begin(), src.end(), call), end; it != end; ++it) {
                std::string s = (*it)[1].str(), text;
                // Turns the source spelling into the text the running game holds: a backslash and
                // n become a line break, and an escaped quote or backslash loses its backslash.
                // Without this, keys with line breaks would never match the table.
                for (size_t i = 0; i < s.size(); ++i) {
                    if (s[i] == '\\' && i + 1 < s.size()) {
                        ++i;
                        text += s[i] == 'n' ? '\n' : s[i];
                    } else {
                        text += s[i];
                    }
                }
                // Repeated literals are kept, each with its file name, so a failure points at
                // every place that uses the key.
                out.emplace_back(entry.path().filename().string(), text);
            }
        }
    }
    return out;
}

TEST(TextTableContent, EveryTextTheGameLooksUpIsAKey) {
    engine::ContentErrors errors;
    TextTable table = TextTable::FromFile(TablePath(), errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    auto known = [&](const std::string& key) { return table.korean().count(key) && table.japanese().count(key); };

    auto literals = LookedUpLiterals();
    EXPECT_FALSE(literals.empty());
    for (const auto& [file, text] : literals) EXPECT_TRUE(known(text)) << file << ": '" << text << "'";

    std::vector<std::string> names;
    // Binding the loop to a member of the temporary AreasInfo keeps the whole object alive until
    // the loop ends.
    for (const auto& n : AreasInfo{}.name) names.push_back(n);
    for (const auto& c : VariousInfo::cloakInfo) names.push_back(c.Name);
    for (const auto& c : VariousInfo::productPlayerColorInfo) names.push_back(c.Name);
    for (const char* n : VariousInfo::allBeadNameList) names.push_back(n);
    // The spans give lists of different lengths one common type, which the braced list needs.
    for (const auto& list : {std::span<const char* const>(VariousInfo::cloakBossSpeechList),
                             std::span<const char* const>(VariousInfo::bootsBossSpeechList),
                             std::span<const char* const>(VariousInfo::bracersBossSpeechList),
                             std::span<const char* const>(VariousInfo::helmBossSpeechList),
                             std::span<const char* const>(VariousInfo::gemBossSpeechList),
                             std::span<const char* const>(VariousInfo::gemBoss2SpeechList),
                             std::span<const char* const>(VariousInfo::gemBoss3SpeechList),
                             std::span<const char* const>(VariousInfo::gemBoss4SpeechList),
                             std::span<const char* const>(VariousInfo::gemBoss5SpeechList),
                             std::span<const char* const>(VariousInfo::gemBoss6SpeechList),
                             std::span<const char* const>(VariousInfo::gemBoss7SpeechList)})
        for (const char* line : list) names.push_back(line);
    // Starts at 1, so entry 0 is not checked, and takes only the first text of each entry.
    for (size_t k = 1; k < PopupNewItem::textComboList.size(); ++k) names.push_back(PopupNewItem::textComboList[k][0]);
    for (const auto* list : {&AllEquipInfo::HelmTable(), &AllEquipInfo::BracersTable(), &AllEquipInfo::BootsTable()})
        for (const Equip& e : *list) names.push_back(e.equipName);
    for (const std::string& n : names) EXPECT_TRUE(known(n)) << "'" << n << "'";
}

// The scene's own texts that translate themselves when they start, read in English (the key).
TEST(TextTableContent, EverySceneTextThatTranslatesItselfIsAKey) {
    // Set before the harness exists, so that start-up runs in English. In another language the
    // texts would already be translated and no longer equal their keys.
    setenv("FIGGAN_LANG", "en", 1);
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    unsetenv("FIGGAN_LANG");
    const TextTable& table = TextTable::Shared();
    int seen = 0;
    for (engine::GameObject* root : h.scene().roots()) {
        for (auto* t : root->GetComponentsInChildren<OnlyTextChangeForLanguage>(true)) {
            auto* text = t->gameObject()->GetComponent<engine::ui::Text>();
            // Must stop the test on null, since the next lines read through the pointer.
            ASSERT_NE(text, nullptr) << t->gameObject()->name();
            ++seen;
            EXPECT_TRUE(table.korean().count(text->text))
                << t->gameObject()->transform()->parent()->gameObject()->name() << ": '" << text->text << "'";
        }
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
