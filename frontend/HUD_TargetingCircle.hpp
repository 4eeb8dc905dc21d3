#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

class WeaponAbility;
namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

/// Pool kind 24: a circle that follows a target (kind 0 a character, kind 1 a weapon on the
/// floor) until the target is gone, disabled or held.
class HUD_TargetingCircle final : public engine::Behaviour {
public:
    /// Adds the behaviour and the circle's picture to a pool template.
    static void Dress(engine::GameObject& root);

    void Awake() override;
    /// TF_Target: for a character its centre bone, for a weapon a part of it; the followed
    /// object is its parent.
    void Init(engine::Transform* TF_Target, int kind);

    engine::GameObject* go = nullptr;
    engine::Transform* tf = nullptr;
    engine::Animator* AT_Character = nullptr;
    engine::GameObject* GO_Target = nullptr;
    WeaponAbility* SCRT_WeaponAbility = nullptr;

private:
    engine::Routine IE_Follow(engine::Transform* target, int kind);
    void End();
};
