#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

/// The hidden command prompt of test devices (singleton: the last to wake). It stays locked
/// until the access code (a setting, kept as its hash) is typed, then takes "run", "exit",
/// "info", "adid" and "log" until the app ends.
class Commander final : public engine::Behaviour, public engine::Current<Commander> {
public:
    ~Commander() override {}
    void Awake() override { TakeCurrent(); }

    /// Scene references (built by Build); not owned, may be null.
    engine::GameObject* GO_Container = nullptr;
    engine::ui::Text* TXT_PlaceHolder = nullptr;
    engine::ui::InputField* InputF_Command = nullptr;

    /// The access code was typed since the app started; never cleared.
    bool working = false;
    /// The output of the last command.
    std::string str;
    /// The collected log text that "log" shows.
    std::string allLogs;

    /// The behaviour on host and its prompt under canvas (hidden).
    static Commander* Build(engine::Scene& scene, engine::GameObject& host, engine::Transform* canvas);

    void ShowCommandPrompt();
    /// The input field's submit.
    void LockInput(const std::string& input);
    void RunDebugScreen();
    void ExitDebugScreen();
    void ShowInfo();

    bool promptOpen() const;
    const std::string& placeholder() const;
};
