#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/OsBackend.hpp"

namespace engine {

struct PlatformSettings;

/// Facts about the device the game runs on. Main thread only; owned by the Platform.
class Device final {
public:
    Device(OsBackend& backend, const PlatformSettings& settings);

    /// The engine's version text.
    static constexpr const char* kEngineVersion = "0.1.0";

    /// 32 lower-case hex digits (128 random bits), made on the first call ever and kept in the
    /// data folder ("device-id"), so it stays the same across runs. Never logged.
    const std::string& uniqueIdentifier();
    /// 32 upper-case hex digits derived from uniqueIdentifier, the form test-device lists hold.
    std::string hashedIdentifier();

    /// "English", "Korean", "Japanese", ...: from FIGGAN_LANG (a name or a code), else the locale
    /// (LC_ALL, LC_MESSAGES, LANG). Read once.
    const std::string& systemLanguage();
    /// The language name of a locale or language code such as "ko_KR.UTF-8" or "ja".
    static std::string LanguageFromLocale(std::string_view locale);

    const std::string& appVersion() const;
    const char* engineVersion() const { return kEngineVersion; }
    /// The store that installed the game; empty on the desktop, where none did.
    std::string installerName() const { return {}; }
    /// Identifies this build of the program (FIGGAN_BUILD_ID at compile time, else "dev").
    std::string buildIdentifier() const;
    /// Display refresh rate in Hz.
    int refreshRate() { return backend_.RefreshRate(); }
    /// The drawable area in pixels.
    ScreenSize screenSize() { return backend_.Screen(); }

    /// Current reachability: the override when set, else the system's (a costly system probe runs at most
    /// once a second).
    Reachability internetReachability();
    bool isOnline() { return internetReachability() != Reachability::NotReachable; }
    /// Replaces what the system reports until cleared (tests, or a phone stand-in).
    void SetReachabilityOverride(Reachability r) { override_ = r; }
    void ClearReachabilityOverride() { override_.reset(); }

private:
    OsBackend& backend_;
    const PlatformSettings& settings_;
    std::string id_;
    std::string language_;
    std::optional<Reachability> override_;
    std::optional<Reachability> probed_;
    std::chrono::steady_clock::time_point probedAt_{};
};

}  // namespace engine
