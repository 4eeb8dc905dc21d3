/*
 * Assembles the charge gauge in code: a root element anchored to the HUD's top-left corner carries
 * the frame picture, the controller and the animator, and a child element carries the fill. The
 * controller receives the pictures and the animator as pointers, so these are created before they
 * are handed over. The gauge starts empty.
 */
#include "frontend/ChargeGauge.hpp"

#include "characters/ChargingGageController.hpp"
#include "characters/FighterContent.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/UiKit.hpp"

void ChargeGauge::Build(engine::Scene& scene, engine::Transform* hud) {
    engine::ui::RectTransform* root =
        UiKit::Element(scene, "ChargingGageController", hud, {0.0f, 1.0f}, {186.0f, -72.0f}, {312.0f, 26.0f});
    engine::ui::Image* frame = UiKit::Picture(*root->gameObject(), "charge_gauge_frame");
    frame->raycastTarget = false;
    // The fill sits right of the bolt.
    auto* fillRect = UiKit::Element(scene, "IMG_Fill", root->transform(), {0.5f, 0.5f}, {30.0f, 0.0f}, {208.0f, 14.0f});
    engine::ui::Image* fill = UiKit::Picture(*fillRect->gameObject(), "charge_gauge_fill");
    fill->raycastTarget = false;
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0.0f);
    auto* gauge = root->gameObject()->AddComponent<ChargingGageController>();
    // The order matters to whoever indexes the list: the frame is 0 and the fill is 1.
    gauge->IMG_ChargingGageList = {frame, fill};
    gauge->at = root->gameObject()->AddComponent<engine::Animator>();
    gauge->at->SetController(FighterContent::Library().FindController("ChargingGage"));
}
