#pragma once
#include "bosses/LightningLineLook.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class AttackInfo;

/// What the two lightning-line machines share: the line they raise, its warning and its stun
/// trigger, built once on first wake, and the way a shot arms them.
class LightningLineMech : public AttackObject {
public:
    using AttackObject::AttackObject;

    engine::Transform* TF_LightningLineEffect = nullptr;
    engine::SpriteRenderer* SR_LightningLineEffect = nullptr;
    engine::Transform* TF_Anchor = nullptr;
    engine::Transform* TF_AttackZone = nullptr;
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    engine::Transform* TF_AttackCol = nullptr;
    engine::BoxCollider2D* COL_AttackCol = nullptr;
    /// Warning seconds before the line goes live.
    float activeTime = 0.0f;

    void Awake() override;
    void OnDisable() override;

protected:
    LightningLineLook lineLook;
    /// Builds the machine's own parts and, among them in its own order, the line (BuildLine).
    virtual void Build() = 0;
    void BuildLine();
    void SizeLine(engine::Vec2 s);
    /// Hides the line and its warning until the machine is in place.
    void HideLine();
    /// The shot's side, owner, power, stun seconds and warning seconds; its record for the rest.
    AttackInfo& Arm(float layer, float arrayNum, float power, float stunTime, float activetime);
};
