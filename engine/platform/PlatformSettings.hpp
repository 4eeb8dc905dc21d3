#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Identifiers, links and codes of the platform kits and of the game's platform services, read
/// from content/settings.json. None of them is written to the log.
struct PlatformSettings {
    std::string appVersion;

    std::string storePageUrl;  ///< the game's page in the store
    std::string webPageUrl;    ///< the same page on the web, the text that is shared
    std::string privacyPolicyUrl;
    std::string termsUrl;

    std::string leaderboardId;

    std::string rewardedUnitId;         ///< live rewarded unit
    std::string testRewardedUnitId;     ///< the ads kit's test rewarded unit
    float rewardedVideoSeconds = 5.0f;  ///< real seconds before the stand-in video earns its reward

    bool consentRequiredOnDesktop = false;
    std::vector<std::string> consentTestDeviceHashedIds;  ///< debug list of the consent request

    /// Hashed identifiers (Device::hashedIdentifier) of the devices that run in test mode.
    std::vector<std::string> testDeviceHashedIds;
    /// The debug console's access code as a salted slow hash, "pbkdf2-sha256$<iterations>$<salt
    /// hex>$<hash hex>" (scripts/access-code-hash makes one); empty: no code opens it.
    std::string accessCodeHash;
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

    /// Whether input is the access code; costs the hash's iterations (tens of milliseconds).
    bool MatchesAccessCode(std::string_view input) const;
    /// Whether text has the form of accessCodeHash, with 1000 to 10000000 iterations, a salt of
    /// 16 bytes or more and a 32-byte hash.
    static bool IsAccessCodeHash(std::string_view text);
    bool IsTestDeviceHash(std::string_view hashedId) const;
};

}  // namespace engine
