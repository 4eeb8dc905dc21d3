#include "engine/platform/PlatformSettings.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <filesystem>

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/platform/Sha256.hpp"

namespace engine {

namespace {

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

using Json = JsonReader::Json;

// Each section's known keys; anything else in the file is a slip to report, not to ignore.
const Json* Section(JsonReader& r, const Json& root, const char* key, const std::vector<const char*>& known) {
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!r.ExpectObject(*it, key)) return nullptr;
    r.OnlyKeys(*it, key, known);
    return &*it;
}

void ReadString(JsonReader& r, const Json* section, const char* name, const char* key, std::string& out) {
    if (section && section->contains(key)) out = r.String(*section, name, key, false);
}
}  // namespace

PlatformSettings PlatformSettings::Load(const std::string& path) {
    PlatformSettings s;
    ContentErrors errors;
    JsonReader r(std::filesystem::path(path).filename().string(), errors);
    Json root;
    if (r.ParseFile(path, root) && r.ExpectObject(root, "")) {
        r.OnlyKeys(root, "", {"app", "links", "gamesServices", "ads", "consent", "testDevices", "debugConsole",
                              "analytics", "os"});
        ReadString(r, Section(r, root, "app", {"version"}), "app", "version", s.appVersion);
        const Json* links = Section(r, root, "links", {"storePage", "webPage", "privacyPolicy", "terms"});
        ReadString(r, links, "links", "storePage", s.storePageUrl);
        ReadString(r, links, "links", "webPage", s.webPageUrl);
        ReadString(r, links, "links", "privacyPolicy", s.privacyPolicyUrl);
        ReadString(r, links, "links", "terms", s.termsUrl);
        ReadString(r, Section(r, root, "gamesServices", {"leaderboardId"}), "gamesServices", "leaderboardId",
                   s.leaderboardId);
        if (const Json* ads = Section(r, root, "ads", {"rewardedUnitId", "testRewardedUnitId", "rewardedVideoSeconds"})) {
            ReadString(r, ads, "ads", "rewardedUnitId", s.rewardedUnitId);
            ReadString(r, ads, "ads", "testRewardedUnitId", s.testRewardedUnitId);
            s.rewardedVideoSeconds = r.Number(*ads, "ads", "rewardedVideoSeconds", s.rewardedVideoSeconds, false, 0.0f, 600.0f);
        }
        if (const Json* consent = Section(r, root, "consent", {"requiredOnDesktop", "testDeviceHashedIds"})) {
            s.consentRequiredOnDesktop = r.Bool(*consent, "consent", "requiredOnDesktop", s.consentRequiredOnDesktop);
            if (consent->contains("testDeviceHashedIds"))
                s.consentTestDeviceHashedIds = r.Strings(*consent, "consent", "testDeviceHashedIds", false);
        }
        if (const Json* devices = Section(r, root, "testDevices", {"hashedIds"}); devices && devices->contains("hashedIds"))
            s.testDeviceHashedIds = r.Strings(*devices, "testDevices", "hashedIds", false);
        if (const Json* console = Section(r, root, "debugConsole", {"accessCodeSha256", "presses"})) {
            ReadString(r, console, "debugConsole", "accessCodeSha256", s.accessCodeSha256);
            s.debugConsolePresses = r.Int(*console, "debugConsole", "presses", s.debugConsolePresses, false, 1, 1000);
        }
        ReadString(r, Section(r, root, "analytics", {"environment"}), "analytics", "environment", s.analyticsEnvironment);
        if (const Json* os = Section(r, root, "os", {"shareNoticeSeconds"}))
            s.shareNoticeSeconds = r.Number(*os, "os", "shareNoticeSeconds", s.shareNoticeSeconds, false, 0.0f, 60.0f);
    }
    if (!errors.empty()) {
        // Never a half-read file: the defaults, and every problem named.
        PlatformSettings fresh;
        fresh.loadError = errors.Joined();
        Log::Error(fresh.loadError);
        return fresh;
    }
    return s;
}

PlatformSettings PlatformSettings::LoadFromContent() { return Load(Paths::ContentDir() + "/settings.json"); }

bool PlatformSettings::MatchesAccessCode(std::string_view input) const {
    if (accessCodeSha256.empty() || input.empty()) return false;
    return SameTextIgnoringCase(Sha256Hex(input), accessCodeSha256);
}

bool PlatformSettings::IsTestDeviceHash(std::string_view hashedId) const {
    if (hashedId.empty()) return false;
    return std::any_of(testDeviceHashedIds.begin(), testDeviceHashedIds.end(),
                       [&](const std::string& h) { return SameTextIgnoringCase(h, hashedId); });
}

}  // namespace engine
