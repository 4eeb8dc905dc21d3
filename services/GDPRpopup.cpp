/*
 * Runs the consent flow as a chain of kit callbacks: information update, form load, form display,
 * then load again. Each step either starts the next or sets isGDPRDone, the flag that AdMobCtrl's
 * network wait polls. Callbacks go through the singleton pointer and do nothing once it is gone.
 */
#include "services/GDPRpopup.hpp"

#include "engine/platform/Platform.hpp"

namespace {

engine::Consent* Kit() {
    engine::Platform* p = engine::Platform::Current();
    return p ? &p->consent() : nullptr;
}

}  // namespace

void GDPRpopup::Awake() {
    ClaimCurrent();
    if (engine::Platform* p = engine::Platform::Current())
        testDeviceHashedIds = p->settings().consentTestDeviceHashedIds;
    RealTimeData::isGDPRLoaded = true;
}

void GDPRpopup::Init() {
    ++inits;
    engine::Consent* kit = Kit();
    // With no consent kit there is nothing to ask, so the flow counts as finished and waiting code
    // can go on.
    if (!kit) {
        RealTimeData::isGDPRDone = true;
        return;
    }
    engine::ConsentRequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    params.debugSettings.geography = engine::DebugGeography::EEA;
    params.debugSettings.testDeviceHashedIds = testDeviceHashedIds;
    kit->RequestInfoUpdate(params, [](std::optional<engine::ConsentError> error) {
        if (instance) instance->OnConsentInfoUpdated(error);
    });
}

void GDPRpopup::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
    engine::Consent* kit = Kit();
    // An error or an unavailable form ends the flow here, without blocking the game.
    if (!error && kit && kit->isFormAvailable()) {
        LoadConsentForm();
        return;
    }
    RealTimeData::isGDPRDone = true;
}

void GDPRpopup::LoadConsentForm() {
    engine::Consent* kit = Kit();
    if (!kit) {
        RealTimeData::isGDPRDone = true;
        return;
    }
    kit->LoadForm([](engine::ConsentForm form, std::optional<engine::ConsentError> error) {
        if (instance) instance->OnLoadConsentForm(form, error);
    });
}

void GDPRpopup::OnLoadConsentForm(engine::ConsentForm consentForm, std::optional<engine::ConsentError> error) {
    engine::Consent* kit = Kit();
    if (!error && kit) {
        _consentForm = consentForm;
        // This test ends the loop. If the first load finds consent required, the form is shown and
        // formsShown becomes 1; when the reload after the answer finds another status, control
        // falls through to the done flag.
        if (kit->status() == engine::ConsentStatus::Required) {
            ++formsShown;
            kit->ShowForm(consentForm, [](std::optional<engine::ConsentError> e) {
                if (instance) instance->OnShowForm(e);
            });
            return;
        }
    }
    RealTimeData::isGDPRDone = true;
}

void GDPRpopup::OnShowForm(std::optional<engine::ConsentError> error) {
    // Dismissed or answered: loaded and shown again for as long as consent is still required.
    if (!error) {
        LoadConsentForm();
        return;
    }
    RealTimeData::isGDPRDone = true;
}
