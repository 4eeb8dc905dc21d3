#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/RealTimeData.hpp"
#include "engine/platform/Consent.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// The consent flow before the game uses the ads service (singleton: the first to wake). It asks
/// the consent kit for the consent information and, while the status says consent is required,
/// loads and shows the form again; any answer else, or any error, ends the flow. Its end sets
/// RealTimeData::isGDPRDone, which is never cleared.
class GDPRpopup final : public engine::Behaviour, public engine::Current<GDPRpopup> {
public:
    void Awake() override;

    /// The debug list of the request: hashed ids of the test devices (settings).
    std::vector<std::string> testDeviceHashedIds;
    engine::ConsentForm _consentForm;
    int inits = 0;
    int formsShown = 0;

    void Init();
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(engine::ConsentForm consentForm, std::optional<engine::ConsentError> error);
    void OnShowForm(std::optional<engine::ConsentError> error);
};
