#pragma once
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace engine

/// The speech bubble of the hidden-stage bosses (singleton): a localised line at a world point
/// for a while. A later line replaces the text at once; the first pending timer hides the box.
class TextBubble final : public engine::Behaviour, public engine::Current<TextBubble> {
public:
    void Awake() override;

    /// time in scaled seconds.
    void Show(engine::Vec2 pos, const std::string& str, float time);
    void Hide();

    engine::GameObject* GO_TextBox = nullptr;
    engine::WorldText* txt = nullptr;
    /// The bubble's frame, sized to the line.
    engine::SpriteRenderer* SR_Box = nullptr;

private:
    engine::Routine IE_Show(float time);
    std::vector<engine::Coroutine> timers_;
};
