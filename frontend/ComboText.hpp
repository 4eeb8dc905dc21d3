#pragma once
#include <string>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

/// The run's score counter (singleton: the first to wake): every defeated enemy adds its
/// worth, counts a kill, shows the score on the HUD and raises the record banner once the run
/// beats the selected area's best or the best score ever.
class ComboText final : public engine::Behaviour, public engine::Current<ComboText> {
public:
    void Awake() override;

    // Scene references, not owned; null where the scene has none.
    engine::Animator* at = nullptr;
    engine::ui::Text* tm = nullptr;
    engine::ui::Text* TXT_NewScore = nullptr;

    int comboAmount = 0;
    /// Scaled game time of the last Init.
    float lasthitTime = 0.0f;
    /// Record flags of the last check: 0 none, 1 area record, 10 best score, 11 both.
    int temp = 0;
    engine::Coroutine co;

    /// Called at every hit; it counts nothing.
    void AddCombo() {}
    /// Adds a kill worth num points; nothing in the title demo, the tutorial or once the
    /// player is down.
    void AddScore(int num);
    void CheckAndShowNewScore();
    void Init();
};
