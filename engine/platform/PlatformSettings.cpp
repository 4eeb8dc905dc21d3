#include "engine/platform/PlatformSettings.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/platform/Sha256.hpp"

namespace engine {

namespace {
using nlohmann::json;

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <typename T>
void Read(const json& obj, const char* key, T& out) {
    auto it = obj.find(key);
    if (it != obj.end() && !it->is_null()) out = it->get<T>();
}

const json& Section(const json& root, const char* key) {
    static const json kEmpty = json::object();
    auto it = root.find(key);
    return (it != root.end() && it->is_object()) ? *it : kEmpty;
}
}  // namespace

PlatformSettings PlatformSettings::Load(const std::string& path) {
    PlatformSettings s;
    std::ifstream in(path);
    if (!in) {
        s.loadError = "settings file not found: " + path;
        Log::Warning(s.loadError);
        return s;
    }
    try {
        json root = json::parse(in);
        Read(Section(root, "app"), "version", s.appVersion);
        const json& links = Section(root, "links");
        Read(links, "storePage", s.storePageUrl);
        Read(links, "webPage", s.webPageUrl);
        Read(links, "privacyPolicy", s.privacyPolicyUrl);
        Read(links, "terms", s.termsUrl);
        Read(Section(root, "gamesServices"), "leaderboardId", s.leaderboardId);
        const json& ads = Section(root, "ads");
        Read(ads, "rewardedUnitId", s.rewardedUnitId);
        Read(ads, "testRewardedUnitId", s.testRewardedUnitId);
        Read(ads, "rewardedVideoSeconds", s.rewardedVideoSeconds);
        const json& consent = Section(root, "consent");
        Read(consent, "requiredOnDesktop", s.consentRequiredOnDesktop);
        Read(consent, "testDeviceHashedIds", s.consentTestDeviceHashedIds);
        Read(Section(root, "testDevices"), "hashedIds", s.testDeviceHashedIds);
        const json& console = Section(root, "debugConsole");
        Read(console, "accessCodeSha256", s.accessCodeSha256);
        Read(console, "presses", s.debugConsolePresses);
        Read(Section(root, "analytics"), "environment", s.analyticsEnvironment);
        Read(Section(root, "os"), "shareNoticeSeconds", s.shareNoticeSeconds);
    } catch (const json::exception& e) {
        // The parser's own text quotes the file; name only the fault's number, never a value.
        PlatformSettings fresh;
        fresh.loadError = "settings file unreadable: " + path + " (JSON error " + std::to_string(e.id) + ")";
        Log::Warning(fresh.loadError);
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
