/*
 * Checks how platform settings are read from JSON, how broken input is reported, and how the debug
 * access code is compared with its stored hash. Most tests write a settings file into the
 * fixture's data folder, load it and examine the result. The last test loads the real content file
 * instead, so editing that file can make it fail.
 */
#include "engine/platform/PlatformSettings.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/platform/Os.hpp"
#include "tests/engine/platform/PlatformFixture.hpp"
#include "tests/support/LogCapture.hpp"

using engine::PlatformSettings;

class PlatformSettingsTest : public PlatformFixture {};

// Links and sections left out of the JSON keep their defaults: privacyPolicyUrl stays empty and
// analyticsEnvironment stays "production".
TEST_F(PlatformSettingsTest, ReadsEverySectionAndKeepsDefaultsForMissingKeys) {
    std::string path = dataDir + "/settings.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(path) << R"({
      "links": {"storePage": "https://s.test/a", "terms": "https://s.test/t"},
      "gamesServices": {"leaderboardId": "lb"},
      "ads": {"rewardedUnitId": "live", "testRewardedUnitId": "test", "rewardedVideoSeconds": 4},
      "consent": {"requiredOnDesktop": true, "testDeviceHashedIds": ["AA", "BB"]},
      "testDevices": {"hashedIds": ["CC"]}
    })";
    PlatformSettings s = PlatformSettings::Load(path);
    EXPECT_TRUE(s.loadError.empty());
    EXPECT_EQ(s.storePageUrl, "https://s.test/a");
    EXPECT_EQ(s.termsUrl, "https://s.test/t");
    EXPECT_EQ(s.privacyPolicyUrl, "");
    EXPECT_EQ(s.leaderboardId, "lb");
    EXPECT_EQ(s.testRewardedUnitId, "test");
    EXPECT_FLOAT_EQ(s.rewardedVideoSeconds, 4.0f);
    EXPECT_TRUE(s.consentRequiredOnDesktop);
    EXPECT_EQ(s.consentTestDeviceHashedIds.size(), 2u);
    // The comparison ignores case: the file says "CC". An empty hash must not match, because a
    // device whose hash is unknown would otherwise count as a test device.
    EXPECT_TRUE(s.IsTestDeviceHash("cc"));
    EXPECT_FALSE(s.IsTestDeviceHash(""));
    EXPECT_EQ(s.analyticsEnvironment, "production");
}

TEST_F(PlatformSettingsTest, BrokenOrMissingFilesGiveDefaultsWithoutQuotingTheFile) {
    std::string path = dataDir + "/settings.json";
    // Cut off after a complete value, with both braces left open. Even that finished value must
    // not be kept, so leaderboardId ends up empty rather than half the file being applied.
    std::ofstream(path) << R"({"gamesServices": {"leaderboardId": "secret-board-id" )";
    LogCapture log;
    PlatformSettings s = PlatformSettings::Load(path);
    PlatformSettings missing = PlatformSettings::Load(dataDir + "/nothing.json");
    // Collected after both loads, so the search below covers the messages of the broken and the
    // missing file.
    const std::string logged = log.Text();
    EXPECT_FALSE(s.loadError.empty());
    EXPECT_EQ(s.leaderboardId, "");
    EXPECT_FALSE(missing.loadError.empty());
    EXPECT_EQ(logged.find("secret-board-id"), std::string::npos);
}

// The stored form has four parts joined by $: the scheme, the iteration count, the salt as 32 hex
// digits and the derived key as 64. The last case changes just the final salt digit, from f to 0,
// which shows that the salt really enters the computation.
TEST_F(PlatformSettingsTest, AccessCodeIsComparedByItsSaltedSlowHash) {
    PlatformSettings s;
    EXPECT_FALSE(s.MatchesAccessCode("")) << "no code set opens nothing";
    EXPECT_FALSE(s.MatchesAccessCode("abc"));
    // "abc" at 1000 iterations, as scripts/access-code-hash makes it.
    s.accessCodeHash =
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
        "1de390c2938da3231e8fdb6e4281d5897741886fda05c7bacbba92f83ff9cf8e";
    EXPECT_TRUE(s.MatchesAccessCode("abc"));
    EXPECT_FALSE(s.MatchesAccessCode("abd"));
    EXPECT_FALSE(s.MatchesAccessCode(""));
    // Another salt, the same code and hash: no match.
    s.accessCodeHash =
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeef0$"
        "1de390c2938da3231e8fdb6e4281d5897741886fda05c7bacbba92f83ff9cf8e";
    EXPECT_FALSE(s.MatchesAccessCode("abc"));
}

// Each entry spoils one thing. The count 999 is refused while 1000 passes in the test above, a
// salt of 4 digits or a key of 4 digits is too short, sha1 is the wrong scheme, and 1e9 is not
// written in plain digits.
TEST_F(PlatformSettingsTest, AnAccessCodeHashOfAnotherFormIsALoadError) {
    const char* bad[] = {
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",  // a bare SHA-256
        "pbkdf2-sha256$999$00112233445566778899aabbccddeeff$"
        "1de390c2938da3231e8fdb6e4281d5897741886fda05c7bacbba92f83ff9cf8e",
        "pbkdf2-sha256$1000$0011$1de390c2938da3231e8fdb6e4281d5897741886fda05c7bacbba92f83ff9cf8e",
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$abcd",
        "pbkdf2-sha1$1000$00112233445566778899aabbccddeeff$"
        "1de390c2938da3231e8fdb6e4281d5897741886fda05c7bacbba92f83ff9cf8e",
        "pbkdf2-sha256$1e9$00112233445566778899aabbccddeeff$"
        "1de390c2938da3231e8fdb6e4281d5897741886fda05c7bacbba92f83ff9cf8e",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PlatformSettings::IsAccessCodeHash(text));
        const std::string path = dataDir + "/settings.json";
        std::ofstream(path) << R"({"debugConsole": {"accessCodeHash": ")" << text << "\"}}";
        LogCapture quiet;
        const PlatformSettings s = PlatformSettings::Load(path);
        // The error has to name the setting, so whoever edits the file can find the faulty entry.
        EXPECT_NE(s.loadError.find("debugConsole.accessCodeHash"), std::string::npos) << s.loadError;
    }
}

// The shipped settings: every identifier and link is present and every link may be opened.
TEST(ContentSettings, ShippedFileIsCompleteAndItsLinksAreSafe) {
    PlatformSettings s = PlatformSettings::Load(engine::Paths::ContentDir() + "/settings.json");
    // Fatal, because with a failed load the checks below would only report defaults.
    ASSERT_TRUE(s.loadError.empty()) << s.loadError;
    for (const std::string* v : {&s.appVersion, &s.leaderboardId, &s.rewardedUnitId, &s.testRewardedUnitId,
                                 &s.accessCodeHash, &s.analyticsEnvironment})
        EXPECT_FALSE(v->empty());
    // This also proves the links are present, as an empty address is refused by IsSafeWebUrl.
    for (const std::string* url : {&s.storePageUrl, &s.webPageUrl, &s.privacyPolicyUrl, &s.termsUrl})
        EXPECT_TRUE(engine::Os::IsSafeWebUrl(*url)) << *url;
    EXPECT_TRUE(PlatformSettings::IsAccessCodeHash(s.accessCodeHash));
    EXPECT_TRUE(s.testDeviceHashedIds.empty()) << "no device is a test device as shipped";
    // Equal identifiers would mean that either test ads ship to players or development runs
    // against the live unit.
    EXPECT_NE(s.rewardedUnitId, s.testRewardedUnitId);
    // An empty list passes. Entries that do exist must be 32 uppercase hex digits.
    for (const std::string& h : s.consentTestDeviceHashedIds) {
        EXPECT_EQ(h.size(), 32u);
        EXPECT_EQ(h.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
}
