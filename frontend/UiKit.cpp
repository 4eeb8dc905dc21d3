/*
 * Assembles canvas elements in layers: Element and Fill create the rectangle, Picture puts an
 * image on an object, and Label, MakeButton, Icon and Decor combine these into finished pieces.
 * The builders return a pointer to what they added, so a caller can adjust it further. Label may
 * also attach components that choose the font and translate the text in their own Start.
 */
#include "frontend/UiKit.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/text/FontChanger.hpp"
#include "frontend/text/OnlyTextChangeForLanguage.hpp"

namespace UiKit {

engine::ui::RectTransform* Element(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                   engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, bool active,
                                   engine::Vec2 pivot) {
    auto* rt = engine::ui::RectTransform::Create(scene, name, parent, active);
    // With both anchors at one point the size delta is the element's full size, whatever the
    // parent measures.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::ui::RectTransform* Fill(engine::Scene& scene, const std::string& name, engine::Transform* parent, bool active) {
    auto* rt = engine::ui::RectTransform::Create(scene, name, parent, active);
    // The anchors sit on opposite corners of the parent, so a zero size delta means exactly the
    // parent's size, and the element follows when the parent resizes.
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

engine::ui::Image* Picture(engine::GameObject& go, std::string_view sprite, engine::Color tint) {
    auto* img = go.AddComponent<engine::ui::Image>();
    img->sprite = engine::SpriteLibrary::Get(sprite);
    // A sprite that was not found, or one without a border, keeps the image's default type.
    if (img->sprite && img->sprite->border.any()) img->type = engine::ui::ImageType::Sliced;
    img->color = tint;
    return img;
}

engine::ui::Text* Label(engine::Scene& scene, engine::Transform* parent, const std::string& text, float size,
                        engine::ui::TextAnchor align, engine::Color color, bool translate, bool bold) {
    auto* rt = Fill(scene, "TXT", parent);
    auto* t = rt->gameObject()->AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    // A bold label gets no FontChanger, since that would replace the Bold face when the language
    // is Korean or Japanese.
    if (bold)
        t->font = kBoldFont;
    else
        rt->gameObject()->AddComponent<FontChanger>();
    // The lookup uses the text found at Start as its key, so a translated label must be given the
    // English text here.
    if (translate) rt->gameObject()->AddComponent<OnlyTextChangeForLanguage>();
    return t;
}

engine::ui::Button* MakeButton(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, bool accent,
                               std::function<void()> onClick) {
    auto* rt = Element(scene, name, parent, anchor, pos, size);
    Picture(*rt->gameObject(), accent ? "ui_button" : "panel", accent ? kAccent : engine::Color::white());
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    // An empty function is not registered, as calling one would throw; such a button can get its
    // listener later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::ui::Image* Icon(engine::Scene& scene, engine::Transform* parent, std::string_view sprite, float size,
                        engine::Vec2 offset, engine::Color tint) {
    auto* rt = Element(scene, std::string(sprite), parent, {0.5f, 0.5f}, offset, {size, size});
    auto* img = Picture(*rt->gameObject(), sprite, tint);
    img->preserveAspect = true;
    // The icon lies over the button's face, so it must not catch the tap meant for the button.
    img->raycastTarget = false;
    return img;
}

engine::ui::Image* Decor(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                         std::string_view sprite, float size, engine::Vec2 pos) {
    // Created inactive, unlike Icon, so the caller has to activate the object to show it.
    auto* rt = Element(scene, name, parent, {0.5f, 0.5f}, pos, {size, size}, false);
    auto* img = Picture(*rt->gameObject(), sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

}  // namespace UiKit

// Recolours the image on the icon's parent, not the icon itself. A null icon, a missing parent or
// a parent without an image changes nothing. Unlocking sets kAccent rather than the earlier tint,
// so a button built with accent false would turn from white to yellow.
void UiKit::ShowLocked(engine::ui::Image* icon, bool locked) {
    engine::Transform* parent = icon ? icon->gameObject()->transform()->parent() : nullptr;
    if (auto* face = parent ? parent->gameObject()->GetComponent<engine::ui::Image>() : nullptr) {
        face->color = locked ? kLocked : kAccent;
    }
}
