#pragma once
#include <array>
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
class Scene;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

/// The goal banner of the play screen (singleton: the first to wake), below the score and the
/// level: the goals toward the next unlocks when an area starts, a quest's progress when a
/// counted defeat happens, and the battleship mode's own lines.
class Goal final : public engine::Behaviour, public engine::Current<Goal> {
public:
    ~Goal() override {}
    void Awake() override { ClaimCurrent(); }

    /// The banner's own screen canvas with the banner in it, at the 1280 x 720 reference.
    static Goal* Build(engine::Scene& scene);

    /// States "GoalShow", "GoalShowAddPointOfTheQuest", "GoalShowClearedQuest". Not owned.
    engine::Animator* at = nullptr;
    engine::ui::Text* TXT_Title = nullptr;
    engine::ui::Text* TXT_Goal = nullptr;
    int num = 0;
    int num2 = 0;
    /// Gems still missing for the next weapon, helm, bracers and boots (9999: none to get).
    std::array<int, 4> list{};
    int closestArrayNumberForList = 0;

    /// Nothing before the first play began.
    void ShowGoal();
    void ShowCustomText(const std::string& title, const std::string& goal, bool showCenter);
    void ShowQuest(const std::string& questName, int amount, int max);
    void ShowClearedQuest(const std::string& questName);
    void HideGoal();
    /// "center" or "right"; anything else changes nothing.
    void SetTextAlignment(const std::string& swt);
    void AddGoalTextForCloak();
    void AddGoalTextForEquip();

private:
    /// The panel grows or shrinks to the goal lines.
    void FitToText();
};
