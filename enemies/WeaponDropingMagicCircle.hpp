#pragma once
#include <vector>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/routine/Routine.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 96: a magic circle on the floor that, once its warning has faded, strikes the player
/// standing on it (or gives up after deActiveTime) and knocks the weapon out of the player's hands.
/// Its attack clip calls Attack and DeActive.
class WeaponDropingMagicCircle final : public AttackObject, public engine::AnimEventReceiver {
public:
    /// Knock-back of the strike, away from a point just below the circle.
    static constexpr float kPush = 50.0f;
    /// The strike's point sits this far below the circle.
    static constexpr float kPushFromBelow = 1.0f;

    /// The warning image, faded out before the circle turns.
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    /// The circle itself, driven by the clips.
    engine::SpriteRenderer* SR_Circle = nullptr;
    engine::ParticleSystem* ps = nullptr;
    engine::Animator* at = nullptr;
    /// Reach beyond the player's hit size.
    float attackRange = 2.0f;
    /// Seconds the circle waits for the player before it gives up.
    float deActiveTime = 1.0f;
    /// Distance to the player's centre bone at the last measure.
    float dist = 0.0f;

    WeaponDropingMagicCircle() : AttackObject(1) {}

    /// Adds the record, the pictures, the burst and the animator to a pool template.
    static void Dress(engine::GameObject& root);
    void Awake() override;

    /// data: [0] layer (13 the player's side, else hostile), [1] owner, [2] power.
    void Init(std::vector<float> data);
    /// Restarts the show.
    void Show();

    // Events of the attack clip.
    void Attack();
    void DeActive() override;

    const engine::AnimEventTable& animEventTable() const override;
    static const engine::AnimEventTable& Table();

private:
    engine::Routine IE_Show();
    /// Measures dist; true when the live player's centre bone lies within its hit size + reach.
    bool PlayerInReach();
};
