#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Device;
class PlatformScript;
struct PlatformSettings;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

/// Debug settings act only on devices whose hashed identifier is listed.
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct ConsentError {
    int code = 0;
    std::string message;
};

/// A loaded consent form, by value; one show each.
struct ConsentForm {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// The consent stand-in. On the desktop consent is required only when the settings say so, or for
/// a listed test device whose debug geography is the EEA. A consent once given is kept in the data
/// folder ("consent"). Answers come through the platform's queue. Main thread only; owned by the
/// Platform.
class Consent final {
public:
    static constexpr int kErrorNetwork = 1;
    static constexpr int kErrorNoForm = 2;
    static constexpr int kErrorFormNotLoaded = 3;

    Consent(PlatformScript& script, Device& device, const PlatformSettings& settings);

    void RequestInfoUpdate(ConsentRequestParameters params, std::function<void(std::optional<ConsentError>)> done);
    /// After a successful update, whether a form can be loaded (consent required or obtained).
    bool isFormAvailable() const { return formAvailable_; }
    ConsentStatus status() const { return status_; }

    void LoadForm(std::function<void(ConsentForm, std::optional<ConsentError>)> done);
    /// Shows the form. Answered without error when the player gave consent (status becomes
    /// obtained) and when the player dismissed it unanswered (status stays required).
    void ShowForm(ConsentForm form, std::function<void(std::optional<ConsentError>)> done);

    /// Forgets the consent given, here and in the data folder.
    void Reset();

private:
    bool StoredConsent() const;
    void StoreConsent(bool given);

    PlatformScript& script_;
    Device& device_;
    const PlatformSettings& settings_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool givenInMemory_ = false;
    uint64_t loadedForm_ = 0;
    uint64_t nextForm_ = 1;
};

}  // namespace engine
