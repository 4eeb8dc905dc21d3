#pragma once
#include <array>

#include "engine/anim/AnimEventTable.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
}
class Enemy108;

/// Pool kind 103: the shield-orb boss's spinning shield, pinned to the boss's first hand for the
/// whole fight. Its centre spins fast while the boss dives and after every normal attack and
/// eases down to an idle turn; on the boss's order it fires a half fan of five shield pieces
/// from the ground. The boss plays its states; it never ends itself.
class MechShield final : public AttackObject, public engine::AnimEventReceiver {
public:
    /// Centre spin in degrees per second (negative: clockwise).
    static constexpr float kFastSpin = -4000.0f;
    static constexpr float kIdleSpin = -200.0f;
    /// How fast the spin eases toward the idle turn, degrees per second per second.
    static constexpr float kSpinEase = 2000.0f;
    /// Angle of the orb in the hand, degrees.
    static constexpr float kPinRotation = 80.0f;
    /// Height the pieces leave from.
    static constexpr float kShootY = 1.0f;
    static constexpr std::array<float, 5> angleList{0.0f, 45.0f, 90.0f, 135.0f, 180.0f};

    MechShield() : AttackObject(1) {}

    engine::Transform* TF_CenterOrb = nullptr;
    engine::Animator* at = nullptr;
    /// The hand it is pinned to and its owner; null until Init. Not owned.
    engine::Transform* TF_Pin = nullptr;
    Enemy108* SCRT_Parent = nullptr;
    float rotationSpeed = kFastSpin;

    void Awake() override;
    void OnDisable() override;

    /// Links itself into the shield-orb boss at that character number and pins itself to its
    /// first hand. Throws when that number holds no such boss.
    void Init(float parentArrayNumber);
    /// The five pieces, from the ground under the orb.
    void Shoot();

    // Events of its own clips.
    void AttackingNowOFF();
    void PlaySoundMechShield();
    void PlaySound(int num);
    const engine::AnimEventTable& animEventTable() const override;
    static const engine::AnimEventTable& Table();

private:
    engine::Routine IE_RotateCenterOrb();

    /// Where the copy lives while it is in no hand: the pool's group.
    engine::Transform* home_ = nullptr;
};
