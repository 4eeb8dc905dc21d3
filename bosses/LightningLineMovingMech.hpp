#pragma once
#include "bosses/LightningLineLook.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 117: a rolling mech shot at the ground. Off the top of the view it bounces down;
/// on the ground line it lands and slides on, raises a lightning line up to the top of the view
/// after its warning time and keeps it for its live time, then breaks apart. More than 5 units
/// past a side of the view, moving away, it breaks apart at once.
class LightningLineMovingMech final : public AttackObject {
public:
    /// The line picture's thickness as drawn; the warning and the collider are fractions of it.
    static constexpr float kLineHeight = 4.0f;

    LightningLineMovingMech() : AttackObject(3) {}

    engine::Transform* TF_Rotator = nullptr;
    engine::Transform* TF_LightningLineEffect = nullptr;
    engine::SpriteRenderer* SR_LightningLineEffect = nullptr;
    engine::Transform* TF_Anchor = nullptr;
    engine::Transform* TF_AttackZone = nullptr;
    engine::Transform* TF_AttackCol = nullptr;
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    engine::BoxCollider2D* COL_AttackCol = nullptr;
    float activeTime = 0.0f;
    /// The line's length (the top of the view) and thickness.
    engine::Vec2 size{};

    void Awake() override;
    void OnDisable() override;
    /// angle in degrees; activetime: warning seconds after landing; diactiveTimer: live seconds.
    void Init(float layer, float arrayNum, float power, float angle, float moveSpeed, float activetime,
              float diactiveTimer);
    /// More than 5 units past the left or right of the view and moving away from the camera.
    bool CheckOutOfScreen() const;
    /// Stops its routines and breaks apart.
    void DeActive() override;

private:
    LightningLineLook lineLook;
    void SizeLine(engine::Vec2 s);
    engine::Routine IE_Show(float deactiveTimer);
    engine::Routine IE_Moving();
    engine::Routine IE_Rotator(float speed);
    engine::Routine IE_DeActive();
};
