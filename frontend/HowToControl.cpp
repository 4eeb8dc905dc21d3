/*
 * Places a finger and a caption over a point in the world and turns a press on the finger into a
 * player move. The Show methods pass a caption key and a world position to Point, which stores the
 * position and moves the finger. PushedFingerImage later feeds that stored position to the touch
 * handling, so a Show call has to come before the press. Both ways of closing deactivate the
 * panel, which can therefore be shown again.
 */
#include "frontend/HowToControl.hpp"

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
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
    // A see-through cover that takes a tap beside the finger too: it only closes the hint.
    UiKit::Picture(*go, "panel", {0.0f, 0.0f, 0.0f, 0.25f});
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([go] { go->SetActive(false); });
    auto* finger = UiKit::MakeButton(scene, "IMG_Finger", panel.transform(), {0.5f, 0.5f}, {0, 0}, {160, 160}, false,
                                     [self] { self->PushedFingerImage(); });
    // The button's own rounded plate would hide the ring: the finger picture alone shows.
    if (auto* plate = finger->gameObject()->GetComponent<engine::ui::Image>()) plate->color.a = 0.0f;
    // The icon ignores taps so that they reach the button it lies on.
    UiKit::Icon(scene, finger->transform(), "howto_finger", 160)->raycastTarget = false;
    self->TF_FingerPositionController = finger->gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* label = UiKit::Element(scene, "TXT_HowTo", finger->transform(), {0.5f, 1.0f}, {0, 70}, {600, 90});
    self->TXT_HowToControl = UiKit::Label(scene, label->transform(), "", 64, engine::ui::TextAnchor::MiddleCenter,
                                          engine::Color::white(), false);
    self->TXT_HowToControl->raycastTarget = false;
    return self;
}

// Keeps the target in world units for the later press and converts it to canvas units for the
// finger. The conversion is done once, so the finger does not follow if the camera moves
// afterwards.
void HowToControl::Point(const char* caption, engine::Vec2 target) {
    if (TXT_HowToControl) TXT_HowToControl->text = LanguageData::Txt(caption);
    targetPosition = target;
    if (TF_FingerPositionController)
        TF_FingerPositionController->SetAnchoredPosition(Calc::WorldPosToCanvasPos(target));
}

void HowToControl::ShowHowToAttack(float x, float y) { Point("Attack", {x, y}); }

void HowToControl::ShowHowToAvoid() {
    // Has to run before Point, which takes the position computed here as its argument.
    SetAvoidPosition();
    Point("Avoid", targetPosition);
}

void HowToControl::ShowHowToGetWeapon(engine::Vec2 pos) { Point("Get the weapon", pos); }

// Picks a point on the far side of the camera from the player. With the camera at 0 and a width of
// 20 the offset is 15: a player at -3 gives x = 15, a player at 3 gives -15. A player exactly at
// the camera's x is sent left.
void HowToControl::SetAvoidPosition() {
    const Cam& cam = Cam::Get();
    float camX = cam.tf ? cam.tf->position().x : 0.0f;
    float half = cam.screenSize.x * 0.75f;
    float playerX = Player::Get().transform()->position().x;
    targetPosition = {playerX < camX ? camX + half : camX - half, 10.0f};
}

void HowToControl::PushedFingerImage() {
    TouchEvent& t = TouchEvent::Get();
    // The position is stored first because the next call takes no argument and works from the
    // touch object's state.
    t.releaseWorldPos = targetPosition;
    t.SetKindOfMotionFromRelreaseWorldPosition();
    gameObject()->SetActive(false);
}

const std::string& HowToControl::text() const {
    // The method returns a reference, so the empty fallback must outlive the call; hence the
    // static.
    static const std::string kNone;
    return TXT_HowToControl ? TXT_HowToControl->text : kNone;
}

// In canvas units, unlike targetPosition; a zero vector if the finger was not built.
engine::Vec2 HowToControl::fingerPosition() const {
    return TF_FingerPositionController ? TF_FingerPositionController->anchoredPosition() : engine::Vec2{};
}
