/*
 * Assembles the player's and the boss's health bar from the same parts: a frame, a fill for lost
 * health and a front fill. BuildBar creates the pictures, adds the matching controller to the
 * frame and hands it the pointers, start position and colour it works with. Both fills start empty
 * and the frame transparent, so a new bar shows nothing yet.
 */
#include "frontend/HealthBars.hpp"

#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/UiKit.hpp"

namespace {

using engine::Vec2;

// The lost part shows in a warm red behind the front fill.
constexpr engine::Color kLost{0.93f, 0.32f, 0.25f, 1.0f};
// Used for the boss's front fill; the player's front fill is white, which leaves the picture's own
// colours unchanged.
constexpr engine::Color kBossFill{0.88f, 0.2f, 0.22f, 1.0f};

engine::ui::Image* FillImage(engine::Scene& scene, const char* name, engine::Transform* parent, engine::Color c) {
    auto* rt = UiKit::Fill(scene, name, parent);
    // The negative size makes the fill smaller than its parent by 12 units each way: a frame of
    // 340 by 30 holds a fill of 328 by 18.
    rt->SetSizeDelta({-12.0f, -12.0f});
    engine::ui::Image* img = UiKit::Picture(*rt->gameObject(), "hp_bar_fill", c);
    img->type = engine::ui::ImageType::Filled;
    img->fillMethod = engine::ui::FillMethod::Horizontal;
    img->fillOrigin = 0;
    img->raycastTarget = false;
    img->SetFillAmount(0.0f);
    return img;
}

// Works for any controller type that has the fields assigned below. Renaming one of them in a
// single controller breaks the build for that bar.
template <class Bar>
void BuildBar(engine::Scene& scene, engine::Transform* hud, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
              engine::Color front) {
    engine::ui::RectTransform* frame = UiKit::Element(scene, name, hud, anchor, pos, size);
    engine::ui::Image* trough = UiKit::Picture(*frame->gameObject(), "hp_bar_frame");
    trough->raycastTarget = false;
    trough->color.a = 0.0f;
    // The back fill is created before the front one, because later siblings are drawn on top.
    // Swapped, the red would cover the remaining health.
    engine::ui::Image* back = FillImage(scene, "IMG_HP_BG", frame->transform(), kLost);
    engine::ui::Image* fill = FillImage(scene, "IMG_HP", frame->transform(), front);
    auto* bar = frame->gameObject()->AddComponent<Bar>();
    bar->tf = frame;
    bar->IMG_HP = fill;
    bar->IMG_HP_BG = back;
    bar->IMG_Frame = trough;
    // Read after the frame has been placed, so the controller knows the bar's resting position.
    bar->orgPos = frame->anchoredPosition();
    bar->Color_IMG_HP = front;
}

}  // namespace

// Positions are offsets from the anchor: the player's -34 goes down from the top edge, the boss's
// 44 up from the bottom edge.
void HealthBars::Build(engine::Scene& scene, engine::Transform* hud) {
    BuildBar<HPcontrollerForPlayer>(scene, hud, "HPcontrollerForPlayer", {0.0f, 1.0f}, {200.0f, -34.0f},
                                    {340.0f, 30.0f}, engine::Color::white());
    BuildBar<HPcontrollerForEnemy>(scene, hud, "HPcontrollerForEnemy", {0.5f, 0.0f}, {0.0f, 44.0f}, {560.0f, 30.0f},
                                   kBossFill);
}
