#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

/// A screen health bar: the front fill jumps to the new value, the back fill shows the lost part
/// for half a second and fades; a loss shakes the frame, a heal climbs and a full bar fades out.
/// The fills move in real time (through slow motion and pause); the shake follows physics steps.
class HPcontroller : public engine::Behaviour {
public:
    void Awake() override;

    void ShowHP(float lastHP, float hp, float maxHP);
    /// Both fills empty; the colours are left as they are.
    void ResetGage();

    // Scene references, not owned.
    engine::ui::RectTransform* tf = nullptr;
    engine::ui::Image* IMG_HP = nullptr;
    engine::ui::Image* IMG_HP_BG = nullptr;
    /// The trough behind the fills; shown only while the front fill shows, so a bar that has
    /// faded out at full health, or an emptied one, leaves nothing on the screen. May be null.
    engine::ui::Image* IMG_Frame = nullptr;
    engine::Vec2 orgPos{};
    /// The front fill's colour; the shake puts it back on the image.
    engine::Color Color_IMG_HP = engine::Color::white();
    engine::Coroutine co;

protected:
    /// The player's bar never shakes upward, off the top of the screen.
    bool shakesUpward_ = true;

private:
    void FrameFollowsFront();
    engine::Routine IE_Drop(float lastHP, float hp, float maxHP);
    engine::Routine IE_Climb(float lastHP, float hp, float maxHP);
    engine::Routine IE_Shake();
};
