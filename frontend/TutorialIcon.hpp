#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}
class WeaponAbility;

/// The help icon of the equipment panel's weapon list. Until its demonstrations are offered it
/// only keeps the weapon of the shown pane and whether it was asked to show.
class TutorialIcon final : public engine::Behaviour {
public:
    /// The icon (scene data); may be null.
    engine::GameObject* GO_AT = nullptr;
    /// Not owned.
    const WeaponAbility* SCRT_WeaponAbility = nullptr;
    int selectedPanID = 0;
    bool shown = false;

    void ShowGO_TutorialIcon(bool swt, int selectedpanid, const WeaponAbility* scrt) {
        shown = swt;
        selectedPanID = selectedpanid;
        SCRT_WeaponAbility = scrt;
    }
};
