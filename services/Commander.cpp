/*
 * Builds a text prompt and runs the debug commands typed into it. A submitted line reaches
 * LockInput, which compares it with the access code first and treats it as a command only once the
 * prompt is unlocked. Command output goes through DebugManager, except for the collected log,
 * which is put into the input field itself.
 */
#include "services/Commander.hpp"

#include "core/Consts.hpp"
#include "core/DebugManager.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/UiKit.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/GPGS.hpp"

namespace {

#if defined(__ANDROID__)
constexpr bool kAndroid = true;
#else
constexpr bool kAndroid = false;
#endif

constexpr const char* kDebugKey = "dbg";
constexpr const char* kDebugOn = "debugScreenON";

// Without a platform there are no settings to compare with, so no input matches and the prompt
// stays locked.
bool IsAccessCode(const std::string& input) {
    const engine::Platform* p = engine::Platform::Current();
    return p && p->settings().MatchesAccessCode(input);
}

}  // namespace

Commander* Commander::Build(engine::Scene& scene, engine::GameObject& host, engine::Transform* canvas) {
    auto* self = host.AddComponent<Commander>();
    // Without a canvas the component still exists but its scene pointers stay null, which is why
    // the methods below test them before use.
    if (!canvas) return self;
    auto* box = UiKit::Element(scene, "CommandPrompt", canvas, {0.5f, 1.0f}, {0, -120}, {1200, 110}, false);
    UiKit::Picture(*box->gameObject(), "panel", UiKit::kPanel);
    auto* field = UiKit::Element(scene, "InputF_Command", box->transform(), {0.5f, 0.5f}, {0, 0}, {1140, 84});
    UiKit::Picture(*field->gameObject(), "panel", {0.0f, 0.0f, 0.0f, 0.6f});
    auto* text = UiKit::Label(scene, field->transform(), "", 36, engine::ui::TextAnchor::MiddleLeft,
                              engine::Color::white(), false);
    auto* holder =
        UiKit::Label(scene, field->transform(), "", 36, engine::ui::TextAnchor::MiddleLeft, UiKit::kMuted, false);
    auto* input = field->gameObject()->AddComponent<engine::ui::InputField>();
    input->textComponent = text;
    input->placeholder = holder;
    input->onSubmit.AddListener([self](const std::string& s) { self->LockInput(s); });
    self->GO_Container = box->gameObject();
    self->TXT_PlaceHolder = holder;
    self->InputF_Command = input;
    return self;
}

void Commander::ShowCommandPrompt() {
    if (GO_Container) GO_Container->SetActive(true);
    if (TXT_PlaceHolder) TXT_PlaceHolder->text = RealTimeData::appVersion + " (" + RealTimeData::engineVersion + ")";
}

// Until the code is entered, any other input just empties the field. The code is tested before the
// commands, so typing it again repeats the greeting. An unknown command leaves str empty and shows
// nothing.
void Commander::LockInput(const std::string& input) {
    if (TXT_PlaceHolder) TXT_PlaceHolder->text.clear();
    if (IsAccessCode(input)) {
        working = true;
        if (TXT_PlaceHolder) TXT_PlaceHolder->text = "Hello Master";
    } else if (working && !input.empty()) {
        str.clear();
        if (input == "run") {
            RunDebugScreen();
        } else if (input == "exit") {
            ExitDebugScreen();
        } else if (input == "info") {
            ShowInfo();
            // Returns before the field is emptied, so the typed command stays in it.
            return;
        } else if (input == "adid") {
            str = AdMobCtrl::Get().GetAdID();
        } else if (input == "log") {
            // The log replaces the typed text, and the return keeps the clearing at the end from
            // wiping it at once.
            if (InputF_Command) InputF_Command->SetText(allLogs);
            return;
        }
        if (!str.empty()) DebugManager::Show(str);
    }
    if (InputF_Command) InputF_Command->SetText("");
}

// Sets the flag for the running session and stores the same choice under the debug key;
// ExitDebugScreen undoes both.
void Commander::RunDebugScreen() {
    RealTimeData::etc[Consts::Etc::ActivatingDebugScreen] = 1;
    DebugManager::Show("run");
    FileManager::SetString(kDebugKey, kDebugOn);
}

// Hides the prompt and discards the collected log but leaves working set, so a prompt opened again
// in this session takes commands without the code.
void Commander::ExitDebugScreen() {
    DebugManager::Show("exit");
    FileManager::SetString(kDebugKey, "");
    if (GO_Container) GO_Container->SetActive(false);
    RealTimeData::etc[Consts::Etc::ActivatingDebugScreen] = 0;
    allLogs.clear();
}

void Commander::ShowInfo() {
    // On platforms other than Android the command ends here and prints nothing.
    if constexpr (!kAndroid) return;
    engine::Platform* p = engine::Platform::Current();
    if (!p) return;
    DebugManager::Show("intaller:" + p->device().installerName());
    DebugManager::Show("buildGUID:" + p->device().buildIdentifier());
    DebugManager::Show("uid:" + RealTimeData::uid);
    DebugManager::Show("gpgsID:" + RealTimeData::GetGID().value_or(""));
    GPGS& g = GPGS::Get();
    DebugManager::Show("gpgsName:" + g.GetNameGPGS().value_or(""));
    DebugManager::Show("day of started:" + g.DayOfStarted());
}

bool Commander::promptOpen() const { return GO_Container && GO_Container->activeSelf(); }

const std::string& Commander::placeholder() const {
    // The result is a reference, so the case without a text element needs a string that outlives
    // the call.
    static const std::string kNone;
    return TXT_PlaceHolder ? TXT_PlaceHolder->text : kNone;
}
