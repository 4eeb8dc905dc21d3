#pragma once
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 57: an arrow stuck in the ground where one came down, for kShows seconds. It hits
/// nothing.
class Arrow2 final : public AttackObject {
public:
    static constexpr float kShows = 1.0f;

    Arrow2() : AttackObject(1) {}

    engine::SpriteRenderer* sr = nullptr;

    void Awake() override;
    /// angle: the arrow's rotation about z, degrees.
    void Init(float angle);
    void DeActive() override;

private:
    engine::Routine IE_DeActiveTimer();
};
