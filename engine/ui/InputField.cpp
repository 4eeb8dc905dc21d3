/*
 * Edits a line of text from the characters typed in a frame. Clicking focuses the field and
 * selects it in the current event system; losing the selection ends the edit. Text changes go
 * through SetText, which applies the limit, updates the display and reports the change.
 */
#include "engine/ui/InputField.hpp"

#include "engine/input/Input.hpp"
#include "engine/render/Text.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

namespace {

// Trailing UTF-8 bytes have the form 10xxxxxx, so they go first and then the lead byte: the two
// bytes C3 A9 leave together as one character.
void PopCodePoint(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

size_t CodePoints(const std::string& s) { return engine::Text::DecodeUtf8(s).size(); }

}  // namespace

void InputField::Awake() { Refresh(); }

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetText(std::string s) {
    if (characterLimit > 0) {
        while (CodePoints(s) > static_cast<size_t>(characterLimit)) PopCodePoint(s);
    }
    // Equal text stops here, so a handler that sets the same text again does not loop.
    if (s == text_) return;
    text_ = std::move(s);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!interactable) return;
    focused_ = true;
    // Selected, so that a press elsewhere ends the edit.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    // A copy, because a handler may change text_ while others still wait for the value.
    std::string s = text_;
    onEndEdit.Invoke(s);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
// Focus is dropped without onEndEdit.
void InputField::OnDisable() { focused_ = false; }

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    // The frame's input is applied to a copy, so several characters cause one change event at
    // most.
    std::string next = text_;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\b') {
            PopCodePoint(next);
        } else if (c == '\n' || c == '\r') {
            // Stored first, so both events carry the text after the limit. Characters after the
            // return in the same frame are dropped.
            SetText(next);
            std::string s = text_;
            focused_ = false;
            onEndEdit.Invoke(s);
            onSubmit.Invoke(s);
            return;
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            next.push_back(c);
        }
    }
    SetText(next);
}

}  // namespace engine::ui
