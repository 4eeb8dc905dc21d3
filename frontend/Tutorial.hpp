#pragma once
#include <array>
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class FingerControllerForTutorial;

/// The self-playing demonstrations of the tutorial stage (singleton: the first to wake): a
/// virtual finger taps and swipes through the player's own input while a title and a
/// description say what is shown. The demonstrations loop until the exit button or GM.Init.
class Tutorial final : public engine::Behaviour, public engine::Current<Tutorial> {
public:
    /// Units from the player within which a grounded enemy is a target.
    static constexpr float kTargetReach = 11.0f;
    /// Registry height above which an enemy counts as in the air. A standing fighter's body
    /// reports 2.01, so the line sits a little above it.
    static constexpr float kGroundHeight = 2.5f;

    ~Tutorial() override {}
    void Awake() override {
        ClaimCurrent();
        weaponIdForTutorial[0] = -1;
    }

    /// "toEquipScreen", "toUpgradeScreen" or "toTitleScreen".
    std::string returningScreenName;
    /// [0] the weapon whose combo to show (-1 none), [1] the weapon to give back afterwards.
    std::array<int, 2> weaponIdForTutorial{-1, -1};

    /// The running demonstration: "ChargedAttack" or "Combo"; empty when hidden.
    std::string demonstration;
    int demonstrationWeapon = 0;
    bool shown = false;

    /// Scene references: the finger, the overlay (the game manager's how-to panel 4) and its texts.
    FingerControllerForTutorial* SCRT_FingerController = nullptr;
    engine::GameObject* GO_Container = nullptr;
    engine::ui::Text* TXT_Title = nullptr;
    engine::ui::Text* TXT_Description = nullptr;

    engine::Coroutine co;
    /// The weapon and weapon kind being shown, and the target's character number.
    int weaponID = 0;
    int kindOfWeapon = 0;
    int tempInt = -999;

    void Hide();
    void SetText(const std::string& title, const std::string& description);
    /// The exit button: the selected weapon comes back and the screen the tutorial came from reopens.
    void ExitTutorial();
    /// The overlay: title, description, the finger and the exit button, hidden.
    static engine::GameObject* BuildOverlay(engine::Scene& scene, engine::Transform* canvas, Tutorial& tutorial);
    /// option "singleLoop" repeats the start weapon; anything else runs through every kind from the sword.
    void ShowChargedAttack(int startWeaponId, const std::string& option);
    void ShowCombo(int weaponID);
    /// Drops the weapon in hand at once and takes weaponId.
    void ChangeWeapon(int weaponId);
    /// A tap dist canvas units to the side away from targetPos, at canvas height -150.
    void MoveFromTheTarget(engine::Vec2 targetPos, int dist);

    // Straight to the finger.
    void SetTouchPos(bool canvasToWorld, engine::Vec2 touchDownPos, engine::Vec2 touchUpPos);
    void Tap();
    void Swipe();
    void SwipeToTheTarget(engine::Vec2 targetPos);
    void SwipeToTheClosestEnemy();
    void SwipeToTheThrowingBlade();

    /// The closest enemy on screen when it stands on the ground within kTargetReach; else -999.
    static int FindValidTarget();

private:
    void Begin(const char* kind, int weapon);
    engine::Routine IE_ShowChargedAttack(int startWeaponId, bool singleLoop);
    engine::Routine IE_GroundCombo(float interval);
    engine::Routine IE_BladeCombo(float interval);
};
