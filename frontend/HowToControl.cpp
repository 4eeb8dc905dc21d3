#include "frontend/HowToControl.hpp"

#include "core/Calc.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"

HowToControl* HowToControl::Build(engine::Scene& scene, engine::ui::RectTransform& panel) {
    engine::GameObject* go = panel.gameObject();
    auto* self = go->AddComponent<HowToControl>();
    // A see-through cover that takes the closing tap.
    UiKit::Picture(*go, "panel", {0.0f, 0.0f, 0.0f, 0.25f});
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([go] { go->SetActive(false); });
    self->TF_Finger = UiKit::Element(scene, "IMG_Finger", panel.transform(), {0.5f, 0.5f}, {0, 0}, {160, 160});
    auto* finger = UiKit::Picture(*self->TF_Finger->gameObject(), "howto_finger");
    finger->raycastTarget = false;
    auto* label = UiKit::Element(scene, "TXT_HowTo", self->TF_Finger->transform(), {0.5f, 1.0f}, {0, 70}, {600, 90});
    self->TXT_HowTo = UiKit::Label(scene, label->transform(), "", 64, engine::ui::TextAnchor::MiddleCenter,
                                   engine::Color::white(), false);
    self->TXT_HowTo->raycastTarget = false;
    return self;
}

void HowToControl::ShowHowToAttack(float x, float y) {
    if (TXT_HowTo) TXT_HowTo->text = LanguageData::Txt("Attack");
    if (TF_Finger) TF_Finger->SetAnchoredPosition(Calc::WorldPosToCanvasPos({x, y}));
}

void HowToControl::ShowHowToGetWeapon(engine::Vec2 pos) {
    if (TXT_HowTo) TXT_HowTo->text = LanguageData::Txt("Get the weapon");
    if (TF_Finger) TF_Finger->SetAnchoredPosition(Calc::WorldPosToCanvasPos(pos));
}

const std::string& HowToControl::text() const {
    static const std::string kNone;
    return TXT_HowTo ? TXT_HowTo->text : kNone;
}

engine::Vec2 HowToControl::fingerPosition() const {
    return TF_Finger ? TF_Finger->anchoredPosition() : engine::Vec2{};
}
