/*
 * Answers questions about the machine: its identifier, language, build and network reachability.
 * The identifier and the language are worked out on first use and then kept in id_ and language_,
 * so later calls return the same value. The identifier is read from the data folder, or created
 * and stored there if no valid one is found, and hashedIdentifier derives from it. Reachability is
 * asked of the backend, with costly probes reused for a short time.
 */
#include "engine/platform/Device.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/platform/Sha256.hpp"

#ifndef FIGGAN_BUILD_ID
#define FIGGAN_BUILD_ID "dev"
#endif

namespace engine {

namespace {
constexpr const char* kIdFile = "device-id";
constexpr auto kProbeInterval = std::chrono::seconds(1);

// Must accept exactly what NewDeviceId produces, 32 lowercase hex digits; a stored id that fails
// this is replaced by a new one.
bool IsDeviceId(std::string_view s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceId() {
    // Not the game's seeded Random: the id must differ between devices, not repeat per seed.
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        // Each 32-bit value gives eight digits, lowest four bits first: 0x1234abcd becomes
        // "dcba4321". Four values make the 32 digits.
        for (int j = 0; j < 8; ++j) id += kHex[(v >> (4 * j)) & 15];
    }
    return id;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

Device::Device(OsBackend& backend, const PlatformSettings& settings) : backend_(backend), settings_(settings) {}

const std::string& Device::uniqueIdentifier() {
    if (!id_.empty()) return id_;
    if (Paths::DataInMemory()) {
        // Fixed, so that nothing a run derives from it differs between runs.
        id_ = std::string(32, '0');
        return id_;
    }
    std::filesystem::path path = std::filesystem::path(Paths::DataDir()) / kIdFile;
    {
        std::ifstream in(path);
        std::string stored;
        if (in && std::getline(in, stored) && IsDeviceId(stored)) {
            id_ = stored;
            return id_;
        }
    }
    id_ = NewDeviceId();
    // Write beside and rename, so a crash never leaves a half-written id behind.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    std::error_code ec;
    {
        Paths::CreatePrivateFile(tmp.string());
        std::ofstream out(tmp, std::ios::trunc);
        out << id_ << '\n';
        out.flush();
        // Setting ec skips the rename below, so a failed write does not replace the file already
        // there. The block closes the stream before the rename.
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(tmp, path, ec);
    if (ec) Log::Warning("could not keep the device identifier in the data folder; it lasts for this run only");
    return id_;
}

std::string Device::hashedIdentifier() {
    // Only the first 32 characters of the digest are kept.
    std::string hex = Sha256Hex(uniqueIdentifier()).substr(0, 32);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

std::string Device::LanguageFromLocale(std::string_view locale) {
    // Keeps the part before the first separator, so "ko_KR.UTF-8" becomes "ko". Without a
    // separator the whole string is used; an empty one or "C" ends up as English.
    std::string code = Lower(locale.substr(0, locale.find_first_of("_.-@")));
    if (code == "ko" || code == "kor" || code == "korean") return "Korean";
    if (code == "ja" || code == "jpn" || code == "japanese") return "Japanese";
    return "English";
}

const std::string& Device::systemLanguage() {
    if (!language_.empty()) return language_;
    // FIGGAN_LANG wins over the locale variables, which are tried in order until one is not empty.
    // A variable set to an empty string counts as unset.
    std::string chosen = EnvOrEmpty("FIGGAN_LANG");
    if (chosen.empty()) {
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            chosen = EnvOrEmpty(var);
            if (!chosen.empty()) break;
        }
    }
    language_ = LanguageFromLocale(chosen);
    return language_;
}

const std::string& Device::appVersion() const { return settings_.appVersion; }

std::string Device::buildIdentifier() const { return FIGGAN_BUILD_ID; }

Reachability Device::internetReachability() {
    if (override_) return *override_;
    if (!backend_.ProbeIsCostly()) return backend_.ProbeReachability();
    auto now = std::chrono::steady_clock::now();
    // The first call always probes, since probed_ is still empty; after that a result is reused
    // until it is a second old. The steady clock keeps this interval unaffected by changes to the
    // system time.
    if (!probed_ || now - probedAt_ >= kProbeInterval) {
        probed_ = backend_.ProbeReachability();
        probedAt_ = now;
    }
    return *probed_;
}

}  // namespace engine
