/*
 * Builds a small log window and keeps its text down to the newest lines. Each message is added to
 * both the window's own log and Commander's collected log; only the window's copy is trimmed.
 */
#include "services/DebugScreen.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/UiKit.hpp"
#include "services/Commander.hpp"

DebugScreen* DebugScreen::Build(engine::Scene& scene, engine::GameObject& host, engine::Transform* canvas) {
    auto* self = host.AddComponent<DebugScreen>();
    if (!canvas) return self;
    auto* box = UiKit::Element(scene, "DebugScreen", canvas, {0.0f, 0.0f}, {30, 30}, {900, 330}, false, {0.0f, 0.0f});
    auto* bg = UiKit::Picture(*box->gameObject(), "panel", UiKit::kPanel);
    // Neither the panel nor its text takes raycasts, so the window does not block input to what
    // lies beneath it.
    bg->raycastTarget = false;
    self->TXT_Debug =
        UiKit::Label(scene, box->transform(), "", 28, engine::ui::TextAnchor::LowerLeft, engine::Color::white(), false);
    self->TXT_Debug->raycastTarget = false;
    self->GO_Container = box->gameObject();
    return self;
}

void DebugScreen::Show(const std::string& txt) {
    if (txt == "hide()") {
        working = false;
        if (GO_Container) GO_Container->SetActive(false);
        log.clear();
        count = 0;
        return;
    }
    working = true;
    if (GO_Container) GO_Container->SetActive(true);
    Commander::Get().allLogs += txt + "\n";
    log += txt + "\n";
    // Line ends are counted, not calls, because one message may span several lines. Seven lines
    // plus "a\nb" make nine, so the two oldest are erased.
    count = static_cast<int>(std::count(log.begin(), log.end(), '\n'));
    while (count > kLines) {
        log.erase(0, log.find('\n') + 1);
        --count;
    }
    if (TXT_Debug) TXT_Debug->text = log;
}
