#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class GameObject;
class Scene;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class WeaponAbility;

/// The help icon of the equipment panel's weapon list: it opens a short list of the
/// demonstrations the shown weapon has (charged attack, combo) and starts the one tapped.
class TutorialIcon final : public engine::Behaviour {
public:
    /// Scene references (built by Build); not owned, may be null.
    engine::GameObject* GO_AT = nullptr;
    engine::Animator* at = nullptr;
    /// The inner buttons' container, shown by a tap on the icon.
    engine::GameObject* GO_InnerList = nullptr;
    std::vector<engine::ui::Button*> BTN_InnerTutorialButtonList;
    std::vector<engine::ui::Text*> BTN_InnerTutorialButtonTextList;

    /// The weapon of the shown pane; not owned.
    const WeaponAbility* SCRT_WeaponAbility = nullptr;
    int selectedPanID = 0;
    /// Inner buttons in use.
    int usedBtnID = 0;

    /// The behaviour and its icon (hidden) on the equipment panel box.
    static TutorialIcon* Build(engine::Scene& scene, engine::Transform* box);

    /// swt true with the pane's weapon when a weapon pane shows, false when an armour list is set up.
    void ShowGO_TutorialIcon(bool swt, int selectedpanid, const WeaponAbility* scrt);
    void Touched_TutorialIcon();
    /// "Charged Attack" or "Combo" for the pane's weapon.
    void TouchedInnerTutorialButton(const std::string& kind);

    bool iconShown() const;

private:
    void UseButton(const char* kind);
};
