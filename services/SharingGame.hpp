#pragma once
#include <string>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// Opens the game's store page and shares a link to it through the system's share chooser.
/// Both go through the platform's opener, which takes only checked web links from the settings.
class SharingGame final : public engine::Behaviour {
public:
    /// The game's page on the web, the shared text (the settings' webPage).
    std::string url;

    void Awake() override;
    void OpenTheGoogleMarket();
    /// The title's share button.
    void Share();

private:
    engine::Routine IE_Share();
};
