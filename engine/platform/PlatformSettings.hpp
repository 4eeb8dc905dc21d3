#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Identifiers, links and codes of the platform kits and of the game's platform services, read
/// from content/settings.json. None of them is written to the log.
struct PlatformSettings {
    std::string appVersion;

    std::string storePageUrl;      ///< the game's page in the store
    std::string webPageUrl;        ///< the same page on the web, the text that is shared
    std::string privacyPolicyUrl;
    std::string termsUrl;

    std::string leaderboardId;

    std::string rewardedUnitId;      ///< live rewarded unit
    std::string testRewardedUnitId;  ///< the ads kit's test rewarded unit
    float rewardedVideoSeconds = 5.0f;  ///< real seconds before the stand-in video earns its reward

    bool consentRequiredOnDesktop = false;
    std::vector<std::string> consentTestDeviceHashedIds;  ///< debug list of the consent request

    /// Hashed identifiers (Device::hashedIdentifier) of the devices that run in test mode.
    std::vector<std::string> testDeviceHashedIds;
    /// Lower-case hex SHA-256 of the debug console's access code; empty: no code opens it.
    std::string accessCodeSha256;
    int debugConsolePresses = 10;

    std::string analyticsEnvironment = "production";
    float shareNoticeSeconds = 2.5f;  ///< real seconds the share notice stays on screen

    /// Empty when the file was read; otherwise every problem found (file, path, what is wrong),
    /// one a line, and the defaults are in use. Unknown keys, wrong types and values out of
    /// range are problems; a missing key keeps its default.
    std::string loadError;

    /// Reads the file's sections; missing keys keep their defaults.
    static PlatformSettings Load(const std::string& path);
    /// content/settings.json of Paths::ContentDir().
    static PlatformSettings LoadFromContent();

    bool MatchesAccessCode(std::string_view input) const;
    bool IsTestDeviceHash(std::string_view hashedId) const;
};

}  // namespace engine
