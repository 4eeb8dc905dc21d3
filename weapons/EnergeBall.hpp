#pragma once
#include "engine/core/Vec2.hpp"
#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 8: the staff's energy ball. It drifts for its duration and hits everything inside
/// it again every kRehit seconds; every hit of one ball pushes as its first hit did.
class EnergeBall final : public AttackObject {
public:
    static constexpr float kRehit = 0.5f;

    EnergeBall() : AttackObject(1) {}

    engine::SpriteRenderer* sr = nullptr;

    void Awake() override;
    /// arrayNumber the owner; duration in seconds.
    void Init(float arrayNumber, engine::Vec2 vel, float power, float duration);

private:
    engine::Routine Show(float duration);
};
