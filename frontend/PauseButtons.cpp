#include "frontend/PauseButtons.hpp"

#include "core/GM.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/UiKit.hpp"

namespace {

engine::GameObject* IconButton(engine::Scene& scene, engine::Transform* canvas, const char* name, engine::Vec2 anchor,
                               engine::Vec2 pos, float size, bool accent, const char* icon, void (GM::*action)()) {
    auto* b =
        UiKit::MakeButton(scene, name, canvas, anchor, pos, {size, size}, accent, [action] { (GM::Get().*action)(); });
    UiKit::Icon(scene, b->transform(), icon, size * 0.55f, {0.0f, 0.0f},
                accent ? UiKit::kAccentText : engine::Color::white());
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

}  // namespace

void PauseButtons::Build(engine::Scene& scene, engine::Transform* canvas, GM& gm) {
    gm.GO_BTN_Pause = IconButton(scene, canvas, "BTN_Pause", {1.0f, 1.0f}, {-70.0f, -70.0f}, 96.0f, false, "icon_pause",
                                 &GM::PauseGame);
    gm.GO_BTN_Resume = IconButton(scene, canvas, "BTN_Resume", {0.5f, 0.5f}, {-130.0f, 0.0f}, 200.0f, true, "ui_play",
                                  &GM::ResumeGame);
    gm.GO_BTN_ReturnToTheTitle = IconButton(scene, canvas, "BTN_ReturnToTheTitle", {0.5f, 0.5f}, {130.0f, 0.0f}, 200.0f,
                                            false, "icon_home", &GM::ReturnToTheTitle);
}
