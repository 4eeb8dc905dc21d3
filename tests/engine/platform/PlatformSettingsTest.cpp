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

TEST_F(PlatformSettingsTest, ReadsEverySectionAndKeepsDefaultsForMissingKeys) {
    std::string path = dataDir + "/settings.json";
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
    EXPECT_TRUE(s.IsTestDeviceHash("cc"));
    EXPECT_FALSE(s.IsTestDeviceHash(""));
    EXPECT_EQ(s.analyticsEnvironment, "production");
}

TEST_F(PlatformSettingsTest, BrokenOrMissingFilesGiveDefaultsWithoutQuotingTheFile) {
    std::string path = dataDir + "/settings.json";
    std::ofstream(path) << R"({"gamesServices": {"leaderboardId": "secret-board-id" )";
    LogCapture log;
    PlatformSettings s = PlatformSettings::Load(path);
    PlatformSettings missing = PlatformSettings::Load(dataDir + "/nothing.json");
    const std::string logged = log.Text();
    EXPECT_FALSE(s.loadError.empty());
    EXPECT_EQ(s.leaderboardId, "");
    EXPECT_FALSE(missing.loadError.empty());
    EXPECT_EQ(logged.find("secret-board-id"), std::string::npos);
}

TEST_F(PlatformSettingsTest, AccessCodeIsComparedByItsHash) {
    PlatformSettings s;
    EXPECT_FALSE(s.MatchesAccessCode("")) << "no code set opens nothing";
    EXPECT_FALSE(s.MatchesAccessCode("abc"));
    s.accessCodeSha256 = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";  // "abc"
    EXPECT_TRUE(s.MatchesAccessCode("abc"));
    EXPECT_FALSE(s.MatchesAccessCode("abd"));
    EXPECT_FALSE(s.MatchesAccessCode(""));
}

// The shipped settings: every identifier and link is present and every link may be opened.
TEST(ContentSettings, ShippedFileIsCompleteAndItsLinksAreSafe) {
    PlatformSettings s = PlatformSettings::Load(engine::Paths::ContentDir() + "/settings.json");
    ASSERT_TRUE(s.loadError.empty()) << s.loadError;
    for (const std::string* v : {&s.appVersion, &s.leaderboardId, &s.rewardedUnitId, &s.testRewardedUnitId,
                                 &s.accessCodeSha256, &s.analyticsEnvironment})
        EXPECT_FALSE(v->empty());
    for (const std::string* url : {&s.storePageUrl, &s.webPageUrl, &s.privacyPolicyUrl, &s.termsUrl})
        EXPECT_TRUE(engine::Os::IsSafeWebUrl(*url)) << *url;
    EXPECT_EQ(s.accessCodeSha256.size(), 64u);
    EXPECT_NE(s.rewardedUnitId, s.testRewardedUnitId);
    for (const std::string& h : s.consentTestDeviceHashedIds) {
        EXPECT_EQ(h.size(), 32u);
        EXPECT_EQ(h.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
}
