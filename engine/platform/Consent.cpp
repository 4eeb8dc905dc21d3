/*
 * Works out whether consent is needed, hands out forms and remembers the consent given. The usual
 * order is RequestInfoUpdate, which sets status_ and formAvailable_, then LoadForm, then ShowForm
 * with the form just loaded. Each of these does its work inside a scheduled answer, so conditions
 * are checked when the answer arrives. StoredConsent and StoreConsent keep the result in memory or
 * in a file, depending on Paths::DataInMemory.
 */
#include "engine/platform/Consent.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/PlatformScript.hpp"
#include "engine/platform/PlatformSettings.hpp"

namespace engine {

namespace {
constexpr const char* kConsentFile = "consent";
constexpr const char* kGiven = "obtained";

std::string ConsentPath() { return Paths::DataDir() + "/" + kConsentFile; }

// Compares without regard to case. The sizes are checked first because std::equal reads as many
// characters from b as a has.
bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}
}  // namespace

Consent::Consent(PlatformScript& script, Device& device, const PlatformSettings& settings)
    : script_(script), device_(device), settings_(settings) {}

void Consent::RequestInfoUpdate(ConsentRequestParameters params,
                                std::function<void(std::optional<ConsentError>)> done) {
    script_.Schedule(
        PlatformCall::ConsentUpdate, [this, params = std::move(params), done = std::move(done)](Outcome outcome) {
            if (outcome != Outcome::Succeed) {
                // A failed update withdraws the form but leaves status_ as it was.
                formAvailable_ = false;
                return done(ConsentError{kErrorNetwork, "consent information could not be updated"});
            }
            bool required = settings_.consentRequiredOnDesktop;
            const auto& debug = params.debugSettings;
            if (debug.geography != DebugGeography::Disabled) {
                std::string me = device_.hashedIdentifier();
                bool listed = std::any_of(debug.testDeviceHashedIds.begin(), debug.testDeviceHashedIds.end(),
                                          [&](const std::string& h) { return SameHash(h, me); });
                // For a listed device the debug geography replaces the setting in both directions:
                // EEA makes consent required, and NotEEA makes it not required even if the
                // settings ask for it.
                if (listed) required = debug.geography == DebugGeography::EEA;
            }
            if (!required)
                status_ = ConsentStatus::NotRequired;
            else
                status_ = StoredConsent() ? ConsentStatus::Obtained : ConsentStatus::Required;
            // Also true when consent is already stored, so the form can be opened again.
            formAvailable_ = required;
            done(std::nullopt);
        });
}

void Consent::LoadForm(std::function<void(ConsentForm, std::optional<ConsentError>)> done) {
    script_.Schedule(PlatformCall::ConsentLoadForm, [this, done = std::move(done)](Outcome outcome) {
        if (!formAvailable_) return done({}, ConsentError{kErrorNoForm, "no consent form is available"});
        if (outcome != Outcome::Succeed)
            return done({}, ConsentError{kErrorNetwork, "the consent form could not be loaded"});
        // Only the newest form is remembered: after forms 1 and 2 are loaded, showing form 1 is
        // answered with kErrorFormNotLoaded.
        loadedForm_ = nextForm_++;
        done(ConsentForm{loadedForm_}, std::nullopt);
    });
}

void Consent::ShowForm(ConsentForm form, std::function<void(std::optional<ConsentError>)> done) {
    script_.Schedule(PlatformCall::ConsentShowForm, [this, form, done = std::move(done)](Outcome outcome) {
        if (!form || form.id != loadedForm_)
            return done(ConsentError{kErrorFormNotLoaded, "the consent form was not loaded or was shown already"});
        // Used up before the outcome is looked at, so a failed or dismissed show also needs a new
        // LoadForm.
        loadedForm_ = 0;
        if (outcome == Outcome::Fail) return done(ConsentError{kErrorNetwork, "the consent form could not be shown"});
        if (outcome == Outcome::Succeed) {
            status_ = ConsentStatus::Obtained;
            StoreConsent(true);
        }
        done(std::nullopt);
    });
}

void Consent::Reset() {
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
    loadedForm_ = 0;
    StoreConsent(false);
}

bool Consent::StoredConsent() const {
    if (Paths::DataInMemory()) return givenInMemory_;
    std::ifstream in(ConsentPath());
    std::string line;
    // A missing or empty file, or a first line with any other text, counts as no consent.
    return in && std::getline(in, line) && line == kGiven;
}

void Consent::StoreConsent(bool given) {
    if (Paths::DataInMemory()) {
        givenInMemory_ = given;
        return;
    }
    std::error_code ec;
    if (!given) {
        // With the error_code overload, a file that does not exist is not an error and nothing is
        // thrown.
        std::filesystem::remove(ConsentPath(), ec);
        return;
    }
    Paths::CreatePrivateFile(ConsentPath());
    std::ofstream out(ConsentPath(), std::ios::trunc);
    out << kGiven << '\n';
    // Flushed before the check, so that a failure to write out the buffer shows in the stream
    // state.
    out.flush();
    if (!out) Log::Warning("consent: could not keep the consent given in the data folder");
}

}  // namespace engine
