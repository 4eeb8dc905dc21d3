/*
 * Plays scripted typing and taps into an InputField and checks its text, focus, placeholder and
 * events. The constructor wires up the label, the hint and a submit listener that records the text
 * and empties the field. Type and script.Tap queue input for a number of frames from now, and
 * nothing happens until Frames runs them, so each test queues first, then runs, then checks.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/InputField.hpp"

#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using engine::InputEvent;
using engine::ui::InputField;

class InputFieldTest : public UIFixture {
protected:
    InputFieldTest() {
        Image* box = ImageAt("field", root(), {0, 0}, {400, 60});
        auto* label =
            Element("text", box->transform(), {0, 0}, {380, 50})->gameObject()->AddComponent<engine::ui::Text>();
        auto* hint =
            Element("hint", box->transform(), {0, 0}, {380, 50})->gameObject()->AddComponent<engine::ui::Text>();
        hint->text = "v1.0";
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->SetText("");
        // s is a reference, so it is copied into submitted before the field is emptied.
        field->onSubmit.AddListener([this](const std::string& s) {
            submitted.push_back(s);
            field->SetText("");  // as a command prompt does
        });
    }
    using Image = engine::ui::Image;
    void Type(const char* s, long long at = 0) { script.At(at, {InputEvent::Kind::Text, {}, 0, 0, s}); }

    InputField* field = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TypedTextIsSubmittedWithReturn) {
    Type("ignored");  // not focused yet
    script.Tap(Pixel({0, 0}), 1);
    Type("qzx", 4);
    // The backspace turns "qzx" into "qz", so the next text completes "qzv", and its line break
    // submits it.
    Type("\b", 5);
    Type("v\n", 6);
    Frames(8);
    EXPECT_EQ(submitted, (std::vector<std::string>{"qzv"}));
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(field->placeholder->enabled());
    // Typing after the submit goes nowhere until the field is clicked again.
    Type("run\n");
    Frames(2);
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(InputFieldTest, EditsKeepUtf8WholeAndAPressElsewhereEndsTheEdit) {
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    // The limit counts characters and not bytes: of the four typed, the last is dropped although
    // the first two take three bytes each.
    field->characterLimit = 3;
    field->ActivateInputField();
    Type("점수ab");
    Frames(1);
    EXPECT_EQ(field->text(), "점수a");
    EXPECT_EQ(field->textComponent->text, "점수a");
    EXPECT_FALSE(field->placeholder->enabled());
    // One backspace takes "a", the other the whole three-byte character before it.
    Type("\b\b");
    Frames(1);
    EXPECT_EQ(field->text(), "점");
    // Well outside the 60-high field. Losing focus this way reports the end of the edit but
    // submits nothing.
    script.Tap(Pixel({0, 300}));
    Frames(3);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"점"}));
    EXPECT_TRUE(submitted.empty());
}
