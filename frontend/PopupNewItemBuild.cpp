// The new-item popup's scene: a full-screen tinted button with a fog band, the item and its texts.
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/UiKit.hpp"

// Creates the popup's objects under the given parent and keeps pointers to its widgets in the
// popup's members. The returned object is the one stored in GO_Container, and it carries both the
// tint image and the button.
engine::GameObject* PopupNewItem::BuildContainer(engine::Scene& scene, engine::Transform* parent) {
    namespace ui = engine::ui;
    auto* container = UiKit::Fill(scene, "PopupNewItemContainer", parent, false);
    engine::GameObject* go = container->gameObject();
    IMG_Background = go->AddComponent<ui::Image>();
    IMG_Background->color = backgroundColor;
    btn = go->AddComponent<ui::Button>();
    // The button starts non-interactable, so a tap cannot reach BTN_TouchedScreen until the button
    // is switched on.
    btn->SetInteractable(false);
    // The listener captures this, so the popup has to outlive the button.
    btn->onClick.AddListener([this] { BTN_TouchedScreen(); });
    Rect_Fog = UiKit::Element(scene, "Rect_Fog", container->transform(), {0.5f, 0.5f}, {0, 60}, {1700, 560});
    IMG_Fog = UiKit::Picture(*Rect_Fog->gameObject(), "reward_fog");
    // The fog and the item image give up raycasts so that a tap on them counts for the full-screen
    // button behind.
    IMG_Fog->raycastTarget = false;
    auto* item = UiKit::Element(scene, "IMG_Item", container->transform(), {0.5f, 0.5f}, {0, 70}, {320, 320});
    IMG_Item = item->gameObject()->AddComponent<ui::Image>();
    IMG_Item->preserveAspect = true;
    IMG_Item->raycastTarget = false;
    struct Line {
        const char* name;
        float y, height, size;
        engine::Color color;
    };
    // The row order fixes the TXT_List indices: 0 title, 1 name, 2 description. Each y is an
    // offset from the container's centre.
    const Line lines[3] = {{"TXT_Title", 360, 130, 110, UiKit::kAccent},
                           {"TXT_Name", -170, 90, 66, engine::Color::white()},
                           {"TXT_Description", -260, 70, 40, UiKit::kMuted}};
    for (size_t i = 0; i < 3; ++i) {
        auto* rt = UiKit::Element(scene, lines[i].name, container->transform(), {0.5f, 0.5f}, {0, lines[i].y},
                                  {1500, lines[i].height});
        TXT_List[i] = UiKit::Label(scene, rt->transform(), "", lines[i].size, ui::TextAnchor::MiddleCenter,
                                   lines[i].color, false, i < 2);
    }
    GO_Container = go;
    return go;
}
