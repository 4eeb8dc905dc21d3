// The demonstration's overlay: its texts, the virtual finger and the exit button.
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/FingerControllerForTutorial.hpp"
#include "frontend/Tutorial.hpp"
#include "frontend/UiKit.hpp"

// The root is created inactive, so the overlay stays hidden until the returned object is
// activated. The same object is stored in GO_Container, and the text and finger pointers are
// filled in here, so tutorial can use them once this returns.
engine::GameObject* Tutorial::BuildOverlay(engine::Scene& scene, engine::Transform* canvas, Tutorial& tutorial) {
    engine::ui::RectTransform* root = UiKit::Fill(scene, "TutorialOverlay", canvas, false);
    auto* title = UiKit::Element(scene, "Title", root->transform(), {0.5f, 1.0f}, {0.0f, -90.0f}, {1400.0f, 90.0f});
    // Both labels start empty and skip the start-time translation, so whatever is written to them
    // later shows as given.
    tutorial.TXT_Title = UiKit::Label(scene, title->transform(), "", 56, engine::ui::TextAnchor::MiddleCenter,
                                      UiKit::kAccent, false, true);
    auto* text =
        UiKit::Element(scene, "Description", root->transform(), {0.5f, 1.0f}, {0.0f, -200.0f}, {1500.0f, 150.0f});
    tutorial.TXT_Description = UiKit::Label(scene, text->transform(), "", 32, engine::ui::TextAnchor::UpperCenter,
                                            engine::Color::white(), false);
    // Anchored to the top right corner with a centred pivot: 70 units in less half of 96 leaves a
    // 22 unit margin. The callback looks the tutorial up at the tap instead of capturing the
    // reference.
    auto* exit = UiKit::MakeButton(scene, "BTN_ExitTutorial", root->transform(), {1.0f, 1.0f}, {-70.0f, -70.0f},
                                   {96.0f, 96.0f}, false, [] { Tutorial::Get().ExitTutorial(); });
    UiKit::Icon(scene, exit->transform(), "icon_close", 52.0f);
    tutorial.SCRT_FingerController = FingerControllerForTutorial::Build(scene, *root);
    tutorial.GO_Container = root->gameObject();
    return root->gameObject();
}
