/*
 * Assembles the root canvases: one for the main scene, whose contents come from further builder
 * functions, and one for the intro, built here in full. Both pass through one helper for scaling
 * and sorting, and their scalers are handed to the GM or the Title. Later code reaches the built
 * objects through pointers stored on CanvasList or Title, so those are filled in during building.
 */
#include "frontend/CanvasBuilder.hpp"

#include "core/GM.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/Title.hpp"
#include "frontend/UiKit.hpp"

namespace CanvasBuilder {

namespace {
// Returns the scaler, not the canvas, because both callers store it in a list. With orders 0 and
// 100 the intro sorts above the main canvas.
engine::ui::CanvasScaler* ScreenCanvas(engine::ui::RectTransform* rt, int order) {
    auto* scaler = rt->gameObject()->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetMatchWidthOrHeight(1.0f);
    auto* canvas = rt->gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = order;
    return scaler;
}
}  // namespace

CanvasList* BuildCanvas(engine::Scene& scene, GM& gm) {
    // Reuses an event system that is already current, so building again does not add a second one.
    if (!engine::ui::EventSystem::current())
        scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto* rt = engine::ui::RectTransform::Create(scene, "Canvas");
    gm.canvasScalerList.push_back(ScreenCanvas(rt, 0));
    // The list has to exist before the three builders run, since each receives it by reference.
    auto* list = rt->gameObject()->AddComponent<CanvasList>();
    list->TF_CanvasList = {{0, 0, 1920, 1080}};
    BuildTitleProps(scene, *list, rt->transform());
    BuildPanels(scene, *list, rt->transform());
    BuildMenu(scene, *list, rt->transform());
    return list;
}

void BuildIntroCanvas(engine::Scene& scene, Title& title) {
    auto* rt = engine::ui::RectTransform::Create(scene, "IntroCanvas", title.transform(), false);
    title.canvasScalerList.push_back(ScreenCanvas(rt, 100));
    auto* backdrop = UiKit::Fill(scene, "IMG_Backdrop", rt->transform());
    backdrop->gameObject()->AddComponent<engine::ui::Image>()->color = {0.06f, 0.06f, 0.09f, 1.0f};
    auto* name = UiKit::Element(scene, "TXT_Name", rt->transform(), {0.5f, 0.5f}, {0, 90}, {1400, 90});
    UiKit::Label(scene, name->transform(), "FIGGAN", 72, engine::ui::TextAnchor::MiddleCenter, UiKit::kMuted, false)
        ->characterSpacing = 40.0f;
    auto* logo = UiKit::Element(scene, "TXT_Logo", rt->transform(), {0.5f, 0.5f}, {0, -40}, {1400, 200});
    UiKit::Label(scene, logo->transform(), "QUENDRIL", 150, engine::ui::TextAnchor::MiddleCenter,
                 engine::Color::white(), true, true)
        ->characterSpacing = 8.0f;
    title.AT_Intro = rt->gameObject();
    auto* label = UiKit::Element(scene, "JustTXT_TestDevice", rt->transform(), {0.5f, 0.0f}, {0, 60}, {800, 50}, false);
    UiKit::Label(scene, label->transform(), "TEST DEVICE", 32, engine::ui::TextAnchor::MiddleCenter, UiKit::kAccent,
                 false);
    // The label starts inactive; Title gets the handle needed to show it.
    title.GO_JustTXT_TestDevice = label->gameObject();
}

}  // namespace CanvasBuilder
