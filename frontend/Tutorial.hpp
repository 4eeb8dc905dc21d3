#pragma once
#include <array>
#include <string>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

/// The tutorial fight's front (singleton: the first to wake).
class Tutorial final : public engine::Behaviour {
public:
    static inline Tutorial* instance = nullptr;

    ~Tutorial() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// "toEquipScreen", "toUpgradeScreen" or "toTitleScreen".
    std::string returningScreenName;
    /// [0] the weapon to demonstrate (-1 none), [1] the weapon to give back afterwards.
    std::array<int, 2> weaponIdForTutorial{-1, -1};

    /// The running demonstration: "ChargedAttack" or "Combo"; empty when hidden.
    std::string demonstration;
    int demonstrationWeapon = 0;
    bool shown = false;

    /// The demonstration's overlay (the game manager's how-to panel 4) and its texts.
    engine::GameObject* GO_Container = nullptr;
    engine::ui::Text* TXT_Title = nullptr;
    engine::ui::Text* TXT_Description = nullptr;

    void Hide();
    void SetText(const std::string& title, const std::string& description);
    /// The exit button: the selected weapon comes back and the screen the tutorial came from reopens.
    void ExitTutorial();
    /// The overlay: title, description and the exit button, hidden.
    static engine::GameObject* BuildOverlay(engine::Scene& scene, engine::Transform* canvas, Tutorial& tutorial);
    /// Stop the touch loop and start a demonstration; the demonstrations come with the tutorial.
    void ShowChargedAttack(int startWeaponId, const std::string& option);
    void ShowCombo(int weaponID);

    static void ResetStatics() { instance = nullptr; }
};
