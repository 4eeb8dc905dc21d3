/*
 * Checks a store that keeps a named int three times: plain under its name, and scrambled under the
 * name plus A and plus B. Tests write through Put and Add or plant handmade copies, then read with
 * Get, which ignores the plain value, tries copy A, then B, and otherwise resets to 0. A copy
 * carries its own key characters in front, drawn from the static Crt::keyList, so a later change
 * of that alphabet leaves older copies readable.
 */
#include "core/Crt.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <unistd.h>

#include "core/FileManager.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A copy of any plain text, scrambled with a fixed key.
std::string Scrambled(const std::string& plain) {
    // A copy is ten key characters followed by the text, each character XORed with key[i % 10], so
    // the eleventh uses the first key character again. Applying the same XOR once more gives the
    // text back.
    const std::u16string key = u"!#$%&()*+/";
    std::u16string copy = key;
    for (size_t i = 0; i < plain.size(); ++i)
        copy.push_back(static_cast<char16_t>(static_cast<unsigned char>(plain[i]) ^ key[i % 10]));
    // ToStored packs each 16-bit unit into two bytes, which is why a stored copy with an odd byte
    // count cannot be valid.
    return Crt::ToStored(copy);
}

void SetCopies(const std::string& name, const std::string& a, const std::string& b) {
    // An empty argument leaves the key missing, which is how a table row asks for an absent copy.
    if (!a.empty()) FileManager::SetString(name + "A", a);
    if (!b.empty()) FileManager::SetString(name + "B", b);
}

class CrtTest : public ::testing::Test {
protected:
    GameHarness h;
};

}  // namespace

TEST_F(CrtTest, PutAndGetRules) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int get;    // Crt::Get afterwards
        int plain;  // plain int afterwards (read before the Get)
    };
    // The third Put argument asks for a check of the stored copies, the fourth for writing only
    // higher values. On an empty store there is no valid copy, so the checked put ends at 0
    // instead of 5. A Get beforehand leaves valid zeros behind, and the same put then stores 5.
    const Case cases[] = {
        {"a checked put on an empty store stores 0", [] { Crt::Put("bead00", 5, true, false); }, 0, 0},
        {"a get first makes the checked put store the value",
         [] {
             Crt::Get("bead00");
             Crt::Put("bead00", 5, true, false);
         },
         5, 5},
        {"only-higher put below the copies writes nothing",
         [] {
             Crt::Put("bead00", 7, false, false);
             Crt::Put("bead00", 3, false, true);
         },
         7, 7},
        {"only-higher put with the copies missing writes", [] { Crt::Put("bead00", 3, false, true); }, 3, 3},
        {"add reads, adds and stores",
         [] {
             Crt::Add("bead00", 4);
             Crt::Add("bead00", 5);
         },
         9, 9},
        {"a hand-edited plain value is ignored by get",
         [] {
             Crt::Put("bead00", 2, false, false);
             FileManager::SetInt("bead00", 900);
         },
         2, 900},
        {"a stored negative value reads as reset", [] { Crt::Put("bead00", -4, false, false); }, 0, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        c.act();
        // Read before Get, because a Get that finds no valid copy overwrites the plain value with
        // 0 and would hide what the row stored.
        EXPECT_EQ(FileManager::GetInt("bead00"), c.plain);
        EXPECT_EQ(Crt::Get("bead00"), c.get);
    }
}

TEST_F(CrtTest, CopyDecodingTable) {
    // A valid copy holds the key name and the same value twice. The name ties it to its key, so
    // text taken from bead01 fails, and the doubled value exposes a change to one half, as in 7,8.
    const std::string good7 = Scrambled("bead00,7,7");
    struct Case {
        const char* what;
        std::string a, b;
        int get;
    };
    const Case cases[] = {
        {"both copies good", good7, good7, 7},
        {"A holds two different values: B is used", Scrambled("bead00,7,8"), good7, 7},
        {"A names another key: B is used", Scrambled("bead01,7,7"), good7, 7},
        {"A too short: B is used", Scrambled(""), good7, 7},
        {"A holds a non-number: B is used", Scrambled("bead00,x,x"), good7, 7},
        {"A has fewer than three parts: B is still used", Scrambled("bead00,7"), good7, 7},
        {"A has no comma at all: B is still used", Scrambled("garbage"), good7, 7},
        {"A has an odd byte count: B is used", good7 + "x", good7, 7},
        {"A missing: B is used", "", good7, 7},
        {"both bad resets to 0", Scrambled("bead00,7,8"), Scrambled("bead00,1"), 0},
        {"B holds another key's text: reset", "", Scrambled("bead01,5,5"), 0},
        {"0 is a valid value", Scrambled("bead00,0,0"), "", 0},
        {"a value above what a copy may hold is invalid", Scrambled("bead00,99999999999,99999999999"), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        SetCopies("bead00", c.a, c.b);
        EXPECT_EQ(Crt::Get("bead00"), c.get);
    }
}

TEST_F(CrtTest, BothCopiesBadRewritesAllThreeAsZero) {
    SetCopies("bead00", Scrambled("bead00,7,8"), Scrambled("bead00,3,4"));
    // A plausible plain value must not be adopted when both copies fail: the result is 0, not 55.
    FileManager::SetInt("bead00", 55);
    EXPECT_EQ(Crt::Get("bead00"), 0);
    EXPECT_EQ(FileManager::GetInt("bead00"), 0);
    std::u16string copy;
    ASSERT_TRUE(Crt::FromStored(FileManager::GetString("bead00A"), copy));
    EXPECT_EQ(Crt::De("bead00", copy), 0);
    // Equal bytes mean that both copies were written with the same key characters.
    EXPECT_EQ(FileManager::GetString("bead00A"), FileManager::GetString("bead00B"));
}

TEST_F(CrtTest, RoundTripOverRandomKeysAndValuesWithTwoAlphabets) {
    // The second alphabet has characters with nonzero high bytes, among them U+D7FF and U+E000,
    // which lie directly on either side of the surrogate range.
    const std::u16string alphabets[] = {Crt::kDefaultKeyList,
                                        u"\u00A7\u00B6\u2020\u2021\u203B\u2605\u3000\uD7FF\uE000\uFF01"};
    // The fixed seed gives the same names and values on each run, so a failure can be repeated.
    std::mt19937 gen(11);
    const std::string nameChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    for (const auto& alphabet : alphabets) {
        Crt::keyList = alphabet;
        for (int i = 0; i < 200; ++i) {
            std::string name;
            int len = std::uniform_int_distribution<int>(1, 30)(gen);
            for (int k = 0; k < len; ++k)
                name.push_back(nameChars[std::uniform_int_distribution<size_t>(0, nameChars.size() - 1)(gen)]);
            int value = std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(gen);
            Crt::Put(name, value, false, false);
            ASSERT_EQ(Crt::Get(name), value) << name;
            // En and De carry negative values unchanged; it is Get that treats them as a reset.
            std::u16string copy = Crt::En(name, -value);
            for (size_t k = 0; k < 10; ++k) EXPECT_NE(alphabet.find(copy[k]), std::u16string::npos);
            EXPECT_EQ(Crt::De(name, copy), -value);
        }
    }
}

TEST_F(CrtTest, CopiesSurviveAStoreReopen) {
    // The process id keeps test runs going on at the same time from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("crt-reopen-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(path);
    ASSERT_TRUE(engine::PlayerPrefs::OpenFile(path.string()));
    Crt::keyList = u"\u00A7\u00B6\u2020\u2021\u203B\u2605\u3000\uD7FF\uE000\uFF01";
    const int values[] = {0, 7, 31240, 2147483647};
    for (size_t i = 0; i < 4; ++i) Crt::Put("hardArea" + std::to_string(i) + "_highestScore", values[i], false, false);
    // Switched before the reads below, so the four scores are decoded while another alphabet is
    // current than the one they were written with.
    Crt::keyList = Crt::kDefaultKeyList;
    Crt::Put("bead03", 1234, false, false);
    std::string stored = FileManager::GetString("bead03A");
    // Digits XOR the default alphabet give control characters, and every high byte is NUL.
    EXPECT_NE(stored.find('\0'), std::string::npos);
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [](char c) { return c > 0 && c < 0x20; }));
    engine::PlayerPrefs::Close();

    ASSERT_TRUE(engine::PlayerPrefs::OpenFile(path.string()));
    // Compares whole strings, so a store that cut the text at its first NUL would fail here.
    EXPECT_EQ(FileManager::GetString("bead03A"), stored);
    EXPECT_EQ(Crt::Get("bead03"), 1234);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Crt::Get("hardArea" + std::to_string(i) + "_highestScore"), values[i]);
    engine::PlayerPrefs::Close();
    // Puts PlayerPrefs back in memory before the file is removed, so later writes do not go to a
    // deleted database.
    engine::PlayerPrefs::UseMemoryStore();
    std::filesystem::remove(path);
    // SQLite keeps these two side files next to a database in write-ahead mode.
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
}
