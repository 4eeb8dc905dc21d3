#pragma once
#include "bosses/LightningLineMech.hpp"

/// Pool kind 117: a rolling mech shot at the ground. Off the top of the view it bounces down;
/// on the ground line it lands and slides on, raises a lightning line up to the top of the view
/// after its warning time and keeps it for its live time, then breaks apart. More than 5 units
/// past a side of the view, moving away, it breaks apart at once.
class LightningLineMovingMech final : public LightningLineMech {
public:
    /// The line picture's thickness as drawn; the warning and the collider are fractions of it.
    static constexpr float kLineHeight = 4.0f;

    LightningLineMovingMech() : LightningLineMech(3) {}

    engine::Transform* TF_Rotator = nullptr;
    /// The line's length (the top of the view) and thickness.
    engine::Vec2 size{};

    /// angle in degrees; activetime: warning seconds after landing; diactiveTimer: live seconds.
    void Init(float layer, float arrayNum, float power, float angle, float moveSpeed, float activetime,
              float diactiveTimer);
    /// More than 5 units past the left or right of the view and moving away from the camera.
    bool CheckOutOfScreen() const;
    /// Stops its routines and breaks apart.
    void DeActive() override;

private:
    void Build() override;
    engine::Routine IE_Show(float deactiveTimer);
    engine::Routine IE_Moving();
    engine::Routine IE_Rotator(float speed);
    engine::Routine IE_DeActive();
};
