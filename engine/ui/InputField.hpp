#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine::ui {

class Text;

/// A one-line text entry: a click focuses it, then keyboard text (Input::inputString) is
/// appended, erase removes the last character and return submits. A press elsewhere ends the
/// edit without submitting. The placeholder shows while the text is empty.
class InputField final : public Behaviour, public IPointerClickHandler, public IDeselectHandler {
public:
    /// Not owned; either may be null.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    /// Characters (code points) kept at most; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;

    /// Every change of the text, typed or set.
    UIEvent<const std::string&> onValueChanged;
    /// The edit ended (submitted or left), with the text.
    UIEvent<const std::string&> onEndEdit;
    /// Return was pressed, with the text as it stood. Handlers may change the text.
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string s);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnDeselect() override;

private:
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
