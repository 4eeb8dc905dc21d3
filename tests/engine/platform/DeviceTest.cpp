/*
 * Checks the facts the device object reports: its identifiers, language, reachability, versions
 * and display. Build replaces the platform but keeps the data folder, so it separates what is
 * stored on disk from what lives in memory. The language test changes environment variables and
 * puts them back, while the display and network tests change the fake backend under a running
 * platform.
 */
#include "engine/platform/Device.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/platform/PlatformFixture.hpp"

using engine::Device;
using engine::Reachability;

class DeviceTest : public PlatformFixture {};

TEST_F(DeviceTest, IdentifierIsMadeOnceAndSurvivesARestart) {
    std::string id = platform->device().uniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    Build();
    EXPECT_EQ(platform->device().uniqueIdentifier(), id);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/device-id"));
}

TEST_F(DeviceTest, DamagedIdentifierFileIsReplacedWithAValidOne) {
    // The bad content is replaced when the identifier is asked for. Getting the same one after
    // Build shows that the replacement was also written to disk.
    std::ofstream(dataDir + "/device-id") << "not-an-id\n";
    std::string id = platform->device().uniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, "not-an-id");
    Build();
    EXPECT_EQ(platform->device().uniqueIdentifier(), id);
}

TEST_F(DeviceTest, SeparateDataFoldersGetDifferentIdentifiers) {
    std::string first = platform->device().uniqueIdentifier();
    // Removing the file stands in for a second data folder. A different result on the same machine
    // shows that the identifier does not follow from the machine alone.
    std::filesystem::remove(dataDir + "/device-id");
    Build();
    EXPECT_NE(platform->device().uniqueIdentifier(), first);
}

TEST_F(DeviceTest, HashedIdentifierIsUpperHexAndMatchesTheTestDeviceList) {
    std::string hashed = platform->device().hashedIdentifier();
    ASSERT_EQ(hashed.size(), 32u);
    EXPECT_EQ(hashed.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_FALSE(platform->IsTestDevice());
    auto s = TestSettings();
    // The matching hash comes second, so the search has to go past an entry that does not match.
    s.testDeviceHashedIds = {"FFFF", hashed};
    Build(s);
    EXPECT_TRUE(platform->IsTestDevice());
}

TEST(DeviceLanguage, LocaleCodesGiveLanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The language part decides, without region or encoding, and full names pass as they are.
    // Other input gives English. kok_IN starts with the letters ko but is not Korean, so comparing
    // two letters would not be enough.
    for (Case c : {Case{"ko_KR.UTF-8", "Korean"}, Case{"ko", "Korean"}, Case{"ja_JP.UTF-8", "Japanese"},
                   Case{"ja", "Japanese"}, Case{"Japanese", "Japanese"}, Case{"Korean", "Korean"},
                   Case{"en_US.UTF-8", "English"}, Case{"de_DE", "English"}, Case{"C", "English"},
                   Case{"POSIX", "English"}, Case{"", "English"}, Case{"kok_IN", "English"}})
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.name) << c.locale;
}

TEST_F(DeviceTest, LanguageFollowsFigganLangBeforeTheLocale) {
    const char* vars[] = {"FIGGAN_LANG", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The flag keeps a variable that was set to an empty text apart from one that was not set, so
    // each can be restored as it was.
    std::vector<std::pair<std::string, bool>> saved;
    for (const char* v : vars) {
        const char* old = std::getenv(v);
        saved.emplace_back(old ? old : "", old != nullptr);
        unsetenv(v);
    }
    // Both variables are set and disagree, so the result shows which one wins. Build follows each
    // change because the language may be read when the platform is made.
    setenv("FIGGAN_LANG", "ja", 1);
    setenv("LANG", "ko_KR.UTF-8", 1);
    Build();
    EXPECT_EQ(platform->device().systemLanguage(), "Japanese");
    unsetenv("FIGGAN_LANG");
    Build();
    EXPECT_EQ(platform->device().systemLanguage(), "Korean");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    Build();
    EXPECT_EQ(platform->device().systemLanguage(), "Japanese") << "LC_ALL outranks LANG";
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i].second)
            setenv(vars[i], saved[i].first.c_str(), 1);
        else
            unsetenv(vars[i]);
    }
}

TEST_F(DeviceTest, ReachabilityCanBeFlippedWhileRunning) {
    Device& d = platform->device();
    EXPECT_TRUE(d.isOnline());
    d.SetReachabilityOverride(Reachability::NotReachable);
    Frames(2);
    EXPECT_FALSE(d.isOnline());
    d.SetReachabilityOverride(Reachability::ViaCarrier);
    EXPECT_EQ(d.internetReachability(), Reachability::ViaCarrier);
    d.ClearReachabilityOverride();
    // While the override is in place the backend's value is hidden; once it is cleared, the
    // backend counts again without a frame in between.
    backend->reachability = Reachability::NotReachable;
    EXPECT_FALSE(d.isOnline());
}

TEST_F(DeviceTest, VersionsAndDisplayFacts) {
    EXPECT_EQ(platform->device().appVersion(), "9.8.7");
    EXPECT_STRNE(platform->device().engineVersion(), "");
    EXPECT_FALSE(platform->device().buildIdentifier().empty());
    // Changed after the platform was built, so the device has to pass on the backend's present
    // values and not ones from start-up.
    backend->refreshRate = 120;
    backend->screen = {2400, 1080};
    EXPECT_EQ(platform->device().refreshRate(), 120);
    EXPECT_EQ(platform->device().screenSize(), (engine::ScreenSize{2400, 1080}));
}
