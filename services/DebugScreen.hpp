#pragma once
#include <string>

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

/// An on-screen log window of the last few debug lines (singleton: the first to wake).
/// Nothing in the game feeds it: debug texts are shown nowhere.
class DebugScreen final : public engine::Behaviour, public engine::Current<DebugScreen> {
public:
    static constexpr int kLines = 7;

    ~DebugScreen() override {}
    void Awake() override { ClaimCurrent(); }

    engine::GameObject* GO_Container = nullptr;
    engine::ui::Text* TXT_Debug = nullptr;
    /// The lines shown, each ending in a line end.
    std::string log;
    int count = 0;
    bool working = false;

    /// The behaviour on host and its window under canvas (hidden).
    static DebugScreen* Build(engine::Scene& scene, engine::GameObject& host, engine::Transform* canvas);

    /// "hide()" hides the window and empties it; any other text is appended (also to the
    /// prompt's collected log) and the window shows the last kLines lines.
    void Show(const std::string& txt);
};
