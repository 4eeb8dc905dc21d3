/*
 * Reads the settings file into a plain struct and answers two questions from it: whether a typed
 * access code matches the stored hash, and whether a device is on the test list. Load gathers
 * errors across all sections before it decides, and a single one discards everything read. Load
 * and MatchesAccessCode share one parser for the stored hash, so a text that passes at load can
 * also be used later.
 */
#include "engine/platform/PlatformSettings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/platform/Sha256.hpp"

namespace engine {

namespace {

// The sizes must be compared first: this form of std::equal reads as many characters from b as a
// has.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

using Json = JsonReader::Json;

// Each section's known keys; anything else in the file is a slip to report, not to ignore.
const Json* Section(JsonReader& r, const Json& root, const char* key, const std::vector<const char*>& known) {
    // A missing section gives null, which callers take as "keep the defaults". The pointer refers
    // into root, so it is good only while root lives unchanged.
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!r.ExpectObject(*it, key)) return nullptr;
    r.OnlyKeys(*it, key, known);
    return &*it;
}

void ReadString(JsonReader& r, const Json* section, const char* name, const char* key, std::string& out) {
    // Accepts a null section, so the result of Section can be passed straight in. Without the key,
    // out keeps the default it already holds.
    if (section && section->contains(key)) out = r.String(*section, name, key, false);
}
}  // namespace

PlatformSettings PlatformSettings::Load(const std::string& path) {
    PlatformSettings s;
    ContentErrors errors;
    JsonReader r(std::filesystem::path(path).filename().string(), errors);
    Json root;
    if (r.ParseFile(path, root) && r.ExpectObject(root, "")) {
        r.OnlyKeys(
            root, "",
            {"app", "links", "gamesServices", "ads", "consent", "testDevices", "debugConsole", "analytics", "os"});
        ReadString(r, Section(r, root, "app", {"version"}), "app", "version", s.appVersion);
        const Json* links = Section(r, root, "links", {"storePage", "webPage", "privacyPolicy", "terms"});
        ReadString(r, links, "links", "storePage", s.storePageUrl);
        ReadString(r, links, "links", "webPage", s.webPageUrl);
        ReadString(r, links, "links", "privacyPolicy", s.privacyPolicyUrl);
        ReadString(r, links, "links", "terms", s.termsUrl);
        ReadString(r, Section(r, root, "gamesServices", {"leaderboardId"}), "gamesServices", "leaderboardId",
                   s.leaderboardId);
        if (const Json* ads =
                Section(r, root, "ads", {"rewardedUnitId", "testRewardedUnitId", "rewardedVideoSeconds"})) {
            ReadString(r, ads, "ads", "rewardedUnitId", s.rewardedUnitId);
            ReadString(r, ads, "ads", "testRewardedUnitId", s.testRewardedUnitId);
            s.rewardedVideoSeconds =
                r.Number(*ads, "ads", "rewardedVideoSeconds", s.rewardedVideoSeconds, false, 0.0f, 600.0f);
        }
        if (const Json* consent = Section(r, root, "consent", {"requiredOnDesktop", "testDeviceHashedIds"})) {
            s.consentRequiredOnDesktop = r.Bool(*consent, "consent", "requiredOnDesktop", s.consentRequiredOnDesktop);
            if (consent->contains("testDeviceHashedIds"))
                s.consentTestDeviceHashedIds = r.Strings(*consent, "consent", "testDeviceHashedIds", false);
        }
        if (const Json* devices = Section(r, root, "testDevices", {"hashedIds"});
            devices && devices->contains("hashedIds"))
            s.testDeviceHashedIds = r.Strings(*devices, "testDevices", "hashedIds", false);
        if (const Json* console = Section(r, root, "debugConsole", {"accessCodeHash", "presses"})) {
            ReadString(r, console, "debugConsole", "accessCodeHash", s.accessCodeHash);
            // An empty hash is valid and means that no code is accepted. A malformed one is
            // reported here, since MatchesAccessCode would just return false for every input.
            if (!s.accessCodeHash.empty() && !IsAccessCodeHash(s.accessCodeHash))
                r.Error(
                    "debugConsole.accessCodeHash",
                    "expected pbkdf2-sha256$<iterations>$<salt hex>$<hash hex> (scripts/access-code-hash makes one)");
            s.debugConsolePresses = r.Int(*console, "debugConsole", "presses", s.debugConsolePresses, false, 1, 1000);
        }
        ReadString(r, Section(r, root, "analytics", {"environment"}), "analytics", "environment",
                   s.analyticsEnvironment);
        if (const Json* os = Section(r, root, "os", {"shareNoticeSeconds"}))
            s.shareNoticeSeconds = r.Number(*os, "os", "shareNoticeSeconds", s.shareNoticeSeconds, false, 0.0f, 60.0f);
    }
    if (!errors.empty()) {
        // Never a half-read file: the defaults, and every problem named.
        PlatformSettings fresh;
        // The caller gets a usable object either way, and loadError is how it can tell that the
        // file was rejected.
        fresh.loadError = errors.Joined();
        Log::Error(fresh.loadError);
        return fresh;
    }
    return s;
}

PlatformSettings PlatformSettings::LoadFromContent() { return Load(Paths::ContentDir() + "/settings.json"); }

namespace {
constexpr std::string_view kHashScheme = "pbkdf2-sha256";

struct AccessCodeHash {
    uint32_t iterations = 0;
    std::string salt;
    std::string hash;
};

// Turns pairs of hex digits into raw bytes: "0aFF" becomes the two bytes 10 and 255. Empty input
// succeeds with no bytes, so callers check the length themselves. After a bad digit, out may hold
// the bytes decoded before it.
bool FromHex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Takes four fields separated by '$': scheme, iteration count, salt and hash. The parts are views
// into text, but the result owns its bytes and may outlive it.
std::optional<AccessCodeHash> ParseAccessCodeHash(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t sep = text.find('$', from);
        // Empty fields are kept, so "a$$b" gives three parts with an empty one in the middle, and
        // a text without '$' gives one part. A doubled separator therefore changes the count
        // instead of passing unseen.
        parts.push_back(text.substr(from, sep == std::string_view::npos ? std::string_view::npos : sep - from));
        if (sep == std::string_view::npos) break;
        from = sep + 1;
    }
    // Eight digits are at most 99999999, which fits in 32 bits, so the sum built below cannot
    // overflow. Raising this limit past nine digits would need a wider type.
    if (parts.size() != 4 || parts[0] != kHashScheme || parts[1].empty() || parts[1].size() > 8) return std::nullopt;
    AccessCodeHash h;
    for (char c : parts[1]) {
        if (c < '0' || c > '9') return std::nullopt;
        h.iterations = h.iterations * 10 + static_cast<uint32_t>(c - '0');
    }
    // The count sets how much work each check costs, so the upper limit bounds how long
    // MatchesAccessCode can hold its caller.
    if (h.iterations < 1000 || h.iterations > 10000000) return std::nullopt;
    // Lengths are in decoded bytes: the salt needs at least 32 hex digits.
    if (!FromHex(parts[2], h.salt) || h.salt.size() < 16) return std::nullopt;
    // Exactly 32 bytes, or 64 hex digits. MatchesAccessCode relies on this when it indexes the
    // hash by the size of the computed digest.
    if (!FromHex(parts[3], h.hash) || h.hash.size() != 32) return std::nullopt;
    return h;
}
}  // namespace

bool PlatformSettings::IsAccessCodeHash(std::string_view text) { return ParseAccessCodeHash(text).has_value(); }

bool PlatformSettings::MatchesAccessCode(std::string_view input) const {
    // Without a configured hash nothing matches, and empty input is refused before any hashing.
    if (accessCodeHash.empty() || input.empty()) return false;
    const std::optional<AccessCodeHash> h = ParseAccessCodeHash(accessCodeHash);
    if (!h) return false;
    // The stored salt and iteration count must be used here, as any other values give a different
    // digest for the same code.
    const std::array<uint8_t, 32> got = Pbkdf2Sha256(input, h->salt, h->iterations);
    // Every byte compared, whatever the first difference.
    uint8_t diff = 0;
    // XOR leaves the differing bits and OR keeps them: 0x5a against 0x5b sets bit 0, and no later
    // equal byte clears it. diff ends at 0 only when all 32 bytes agree.
    for (size_t i = 0; i < got.size(); ++i) diff |= got[i] ^ static_cast<uint8_t>(h->hash[i]);
    return diff == 0;
}

bool PlatformSettings::IsTestDeviceHash(std::string_view hashedId) const {
    // Without this, a device with no identifier would match an empty entry in the list.
    if (hashedId.empty()) return false;
    return std::any_of(testDeviceHashedIds.begin(), testDeviceHashedIds.end(),
                       [&](const std::string& h) { return SameTextIgnoringCase(h, hashedId); });
}

}  // namespace engine
